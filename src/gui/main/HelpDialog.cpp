/*
 * Shows a fixed HTML help text in a read-only browser inside a modal 640×560 dialog with a
 * "Закрыть" button. text() holds the markup and the constructor loads it into the browser.
 * showHelpDialog runs a dialog on the stack until it closes.
 */
#include "gui/main/HelpDialog.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace brenvoll::ui {

// The markup is one UTF-8 literal converted on each call. Several keys in its table are assigned
// in buildMainMenu: New, Open, Save, Ctrl+Shift+S, Print and F1. A change to one of these keys
// belongs in both places.
QString HelpDialog::text() {
    return QString::fromUtf8(
        "<h3>Brenvoll</h3>"
        "<p>Программа показывает каталог кабеленесущих "
        "систем производителя, ведёт спецификации проектов и "
        "рассчитывает кабельные трассы. У неё три части.</p>"
        "<p><b>Каталог</b> (вкладка «Каталог»). Слева дерево "
        "содержания: разделы, группы и изделия. Изделие можно "
        "найти и на панели поиска: по артикулу, по названию "
        "или по ключевому слову. У выбранного изделия видны "
        "страницы с текстом и рисунками и карточка "
        "«Результат выбора»: в ней задаётся количество (в "
        "штуках или метрах), и кнопка «Добавить в проект» "
        "переносит изделие в спецификацию.</p>"
        "<p><b>Проект</b> (вкладка «Проект»). Спецификация — "
        "список изделий с количествами; под списком масса, "
        "цена и объём. Проект открывают, сохраняют, закрывают "
        "и удаляют; строки удаляют, вырезают, копируют, "
        "вставляют, суммируют и снабжают комментарием или "
        "примечанием. Проект переводится в Excel, а контекстное "
        "меню списка сохраняет его в файл .xlsx или PDF и "
        "печатает.</p>"
        "<p><b>Расчёт трассы</b> (вкладка «Расчёт трассы»). Мастер "
        "в три шага: лоток и соединители, аксессуары, подвесы "
        "и крепёж. По кнопке «Готово» на третьем шаге "
        "подобранные изделия переходят в проект.</p>"
        "<p><b>Клавиши</b></p>"
        "<table cellspacing=\"0\" cellpadding=\"2\">"
        "<tr><td><b>Ctrl+N</b></td><td>новый проект</td></tr>"
        "<tr><td><b>Ctrl+O</b></td><td>открыть проект</td></tr>"
        "<tr><td><b>Ctrl+S</b></td><td>сохранить проект</td></tr>"
        "<tr><td><b>Ctrl+Shift+S</b></td><td>сохранить проект под другим "
        "именем</td></tr>"
        "<tr><td><b>Ctrl+P</b></td><td>напечатать проект</td></tr>"
        "<tr><td><b>Ctrl+Z</b></td><td>отменить последнее изменение "
        "проекта</td></tr>"
        "<tr><td><b>Ctrl+Y</b></td><td>повторить отменённое "
        "изменение</td></tr>"
        "<tr><td><b>Del</b></td><td>удалить выбранную строку "
        "проекта</td></tr>"
        "<tr><td><b>F1</b></td><td>эта справка</td></tr>"
        "</table>");
}

HelpDialog::HelpDialog(QWidget* parent) : QDialog(parent) {
    setObjectName("HelpDialog");
    setWindowTitle(QString::fromUtf8("Справка"));
    setModal(true);
    resize(640, 560);
    auto* layout = new QVBoxLayout(this);
    text_ = new QTextBrowser(this);
    text_->setObjectName("HelpText");
    // With link opening off, a clicked anchor only emits a signal and the browser keeps showing
    // the help page instead of navigating away.
    text_->setOpenLinks(false);
    text_->setHtml(text());
    // Stretch factor 1 gives the browser all extra height when the dialog is resized, so the
    // button row keeps its natural height.
    layout->addWidget(text_, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    close_ = new QPushButton(QString::fromUtf8("Закрыть"), this);
    close_->setObjectName("But_Close");
    // As the default button it closes the help on Enter; Escape closes it through QDialog's
    // reject.
    close_->setDefault(true);
    connect(close_, &QPushButton::clicked, this, &QDialog::accept);
    buttons->addWidget(close_);
    layout->addLayout(buttons);
}

void showHelpDialog(QWidget* parent) {
    // exec blocks in a local event loop, and the dialog is destroyed on return, so each showing
    // builds the window afresh.
    HelpDialog dialog(parent);
    dialog.exec();
}

}  // namespace brenvoll::ui
