/*
 * Builds the modal "О программе" window. The text from app::aboutText is split into lines and
 * HTML-escaped, then shown as one rich-text label whose first line is a bold, larger title. An OK
 * button accepts the dialog, and showAboutDialog runs one on the stack until it closes.
 */
#include "gui/main/AboutDialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>

#include "core/app/About.h"
#include "gui/common/Qt1251.h"

namespace brenvoll::ui {

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent) {
    setObjectName("AboutDialog");
    setWindowTitle(QString::fromUtf8("О программе"));
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 16);
    layout->setSpacing(16);
    // The program's name as the title, the other lines under it.
    QStringList lines = qs(app::aboutText()).split(QChar('\n'));
    // Escaping comes before the lines are wrapped in markup, so a '<' or '&' in the about text
    // shows as written instead of being read as HTML.
    for (QString& line : lines) line = line.toHtmlEscaped();
    // Split always yields at least one line, so takeFirst is safe even for empty text; the title
    // is then empty.
    const QString title = lines.takeFirst();
    text_ = new QLabel(QStringLiteral("<p style=\"font-size: large\"><b>%1</b></p><p>%2</p>")
                           .arg(title, lines.join(QStringLiteral("<br>"))),
                       this);
    text_->setObjectName("AboutText");
    text_->setTextFormat(Qt::RichText);
    text_->setWordWrap(true);
    text_->setMinimumWidth(420);
    text_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(text_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setObjectName("But_OK");
    ok_->setDefault(true);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    buttons->addWidget(ok_);
    layout->addLayout(buttons);
    // SetFixedSize keeps the window at the layout's size hint and forbids resizing; the 420-pixel
    // minimum and word wrap set its width.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void showAboutDialog(QWidget* parent) {
    AboutDialog dialog(parent);
    dialog.exec();
}

}  // namespace brenvoll::ui
