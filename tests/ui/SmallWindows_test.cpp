// The small things around the main window: Qt's own texts in Russian, the start-up progress window painted
// before loading, "О программе" and the help.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <QTimer>
#include <QTranslator>
#include <QWindow>

#include "gui/main/AboutDialog.h"
#include "gui/main/HelpDialog.h"
#include "gui/main/StartUp.h"
#include "gui/main/TForm1.h"

namespace brenvoll::ui {
namespace {

TEST(QtTranslations, LoadQtsOwnRussianTexts) {
    const auto translator = loadQtTranslations();
    ASSERT_NE(translator, nullptr) << "no qtbase_ru.qm (package qt6-translations-l10n)";
    EXPECT_EQ(translator->language(), QStringLiteral("ru_RU"));
    // The standard buttons of the dialogs, and the file dialog's own words.
    EXPECT_EQ(translator->translate("QPlatformTheme", "Cancel"), QString::fromUtf8("Отмена"));
    EXPECT_EQ(translator->translate("QFileDialog", "File &name:"), QString::fromUtf8("&Имя файла:"));
}

TEST(QtTranslations, InstalledTheyTranslateTheToolkitsTexts) {
    // The test's application owns the translator, as the program's does.
    ASSERT_NE(QCoreApplication::instance(), nullptr);
    auto& application = *QCoreApplication::instance();
    ASSERT_TRUE(installQtTranslations(application));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString::fromUtf8("Отмена"));
    // Removed again, so that the other tests see the toolkit as it was.
    for (auto* translator : application.findChildren<QTranslator*>(Qt::FindDirectChildrenOnly))
        delete translator;
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
}

// Counts the paint events of a window and its controls.
class PaintCounter : public QObject {
  public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
};

TEST(ProgressWindow, IsExposedAndPaintedBeforeLoadingStarts) {
    TForm1 window;
    PaintCounter counter;
    window.installEventFilter(&counter);
    for (QWidget* child : window.findChildren<QWidget*>()) child->installEventFilter(&counter);
    EXPECT_TRUE(window.showExposed(std::chrono::milliseconds(2000)));
    ASSERT_NE(window.windowHandle(), nullptr);
    EXPECT_TRUE(window.windowHandle()->isExposed());
    EXPECT_GT(counter.paints, 0);
}

// Clicks the button of the modal window named windowName once it is shown; the modal loop then ends.
void clickWhenShown(const QString& windowName, const QString& buttonName, QString* sawTitle) {
    QTimer::singleShot(0, [=] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->objectName() != windowName || !window->isVisible()) continue;
            *sawTitle = window->windowTitle();
            if (auto* button = window->findChild<QPushButton*>(buttonName)) button->click();
        }
    });
}

TEST(AboutDialog, ShowsTheProgramItsVersionAndItsLicence) {
    AboutDialog dialog;
    EXPECT_EQ(dialog.objectName(), QStringLiteral("AboutDialog"));
    EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("О программе"));
    const auto* text = dialog.findChild<QLabel*>("AboutText");
    ASSERT_NE(text, nullptr);
    for (const char* part : {"Brenvoll", "Версия ", "Apache License 2.0", "кабеленесущих систем"})
        EXPECT_TRUE(text->text().contains(QString::fromUtf8(part))) << part;
    const auto* ok = dialog.findChild<QPushButton*>("But_OK");
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->text(), QStringLiteral("OK"));
}

TEST(AboutDialog, OkClosesIt) {
    QWidget parent;
    QString title;
    clickWhenShown("AboutDialog", "But_OK", &title);
    showAboutDialog(&parent);
    EXPECT_EQ(title, QString::fromUtf8("О программе"));
    EXPECT_TRUE(parent.findChildren<AboutDialog*>().isEmpty());
}

TEST(HelpDialog, TellsOfTheThreePartsAndTheKeys) {
    HelpDialog dialog;
    const auto* box = dialog.findChild<QTextBrowser*>("HelpText");
    ASSERT_NE(box, nullptr);
    const QString text = box->toPlainText();
    for (const char* part : {"Каталог", "Проект", "Расчёт трассы", "Ctrl+N", "Ctrl+O", "Ctrl+S",
                             "Ctrl+Shift+S", "Ctrl+P", "Ctrl+Z", "Ctrl+Y", "Del", "F1"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part;
}

TEST(HelpDialog, ItsButtonClosesIt) {
    QWidget parent;
    QString title;
    clickWhenShown("HelpDialog", "But_Close", &title);
    showHelpDialog(&parent);
    EXPECT_EQ(title, QString::fromUtf8("Справка"));
    EXPECT_TRUE(parent.findChildren<HelpDialog*>().isEmpty());
}

}  // namespace
}  // namespace brenvoll::ui
