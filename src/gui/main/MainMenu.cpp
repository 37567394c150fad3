/*
 * Builds the main window's menu bar from four menus. Each item does one of three things: reuses
 * one of ProjectTab's shared actions, calls a ProjectTab method, or clicks a named button found
 * under the window when the item fires. Because buttons are looked up by object name at trigger
 * time, a renamed button turns its item into a no-op. The button's enabled state, not the item's,
 * decides whether anything happens. The recent-projects submenu is rebuilt on every opening.
 */
#include "gui/main/MainMenu.h"

#include <QAbstractButton>
#include <QAction>
#include <QMenuBar>
#include <QTabWidget>
#include <QWidget>
#include <algorithm>

#include "gui/common/Qt1251.h"
#include "gui/common/RunOperation.h"
#include "gui/main/AboutDialog.h"
#include "gui/main/AppContext.h"
#include "gui/main/HelpDialog.h"
#include "gui/project/ProjectTab.h"

namespace brenvoll::ui {

namespace {

QString u(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// The item presses the button, as the user would: a button that cannot be pressed now does nothing.
void addButtonItem(QMenu* menu, QWidget* window, const char* caption, const char* button,
                   const QKeySequence& key = {}) {
    QAction* item = menu->addAction(u(caption));
    item->setShortcut(key);
    // The window is the connection's context, so the slot goes when the window does. button is
    // captured as a raw pointer and must point to storage that lasts as long as the window, as the
    // string literals passed here do.
    QObject::connect(item, &QAction::triggered, window, [window, button] {
        auto* pressed = window->findChild<QAbstractButton*>(button);
        // findChild searches all descendants of the window; when no widget has that name, the item
        // silently does nothing.
        if (pressed && pressed->isEnabled()) pressed->click();
    });
}

void buildFileMenu(QMenuBar* bar, AppContext& context, const MainMenuParts& parts) {
    QMenu* file = bar->addMenu(u("&Файл"));
    ProjectTab* project = parts.project;
    addButtonItem(file, parts.window, "Новый проект", "But_Close_Pr", QKeySequence::New);
    addButtonItem(file, parts.window, "Открыть…", "But_Open_Pr", QKeySequence::Open);

    // The last projects, those still in the name list, read afresh each time the menu opens.
    QMenu* recent = file->addMenu(u("Последние проекты"));
    // context is captured by reference, so the AppContext must outlive this submenu.
    QObject::connect(recent, &QMenu::aboutToShow, recent, [recent, &context, project] {
        recent->clear();
        std::vector<std::string> listed;
        // When runOperation returns after a failed read, listed stays empty, every recent name is
        // skipped, and only the placeholder is shown.
        runOperation(*context.prompter, [&] { listed = context.workspace.projectFiles.readNameList(); });
        for (const std::string& name : context.workspace.recent.names()) {
            // Names no longer in the project files' list are skipped, so a deleted project never
            // appears; the order is that of recent.names().
            if (std::find(listed.begin(), listed.end(), name) == listed.end()) continue;
            QObject::connect(recent->addAction(qs(name)), &QAction::triggered, project,
                             [project, name] { project->openRecent(name); });
        }
        // A disabled placeholder keeps the submenu from opening as an empty box.
        if (recent->isEmpty()) recent->addAction(u("(нет)"))->setEnabled(false);
    });
    // Shared actions are the same QAction objects the project tab uses elsewhere, so their enabled
    // state and text stay in step with it.
    file->addAction(project->action(ProjectCommand::OpenFile));
    file->addSeparator();

    QAction* save = file->addAction(u("Сохранить"));
    save->setShortcut(QKeySequence::Save);
    // Save calls the tab directly, unlike "Сохранить как…", which presses But_Save_Pr.
    QObject::connect(save, &QAction::triggered, project, [project] { project->saveUnderName(); });
    addButtonItem(file, parts.window, "Сохранить как…", "But_Save_Pr", QKeySequence(u("Ctrl+Shift+S")));
    file->addAction(project->action(ProjectCommand::SaveToFile));
    addButtonItem(file, parts.window, "Удалить проекты…", "But_Delete_Project");
    file->addSeparator();

    addButtonItem(file, parts.window, "Перевести в Excel", "But_Pr_To_Excel");
    for (auto command : {ProjectCommand::SaveXlsx, ProjectCommand::SavePdf, ProjectCommand::Print})
        file->addAction(project->action(command));
    // The shortcut is set on the shared action itself, so Ctrl+P works through every place that
    // action is added, not only this menu.
    project->action(ProjectCommand::Print)->setShortcut(QKeySequence::Print);
    file->addSeparator();

    QAction* quit = file->addAction(u("Выход"));
    // close sends the window a close event, which its handler may still refuse.
    quit->setShortcut(QKeySequence(u("Alt+F4")));
    QObject::connect(quit, &QAction::triggered, parts.window, &QWidget::close);
}

void buildEditMenu(QMenuBar* bar, const MainMenuParts& parts) {
    QMenu* edit = bar->addMenu(u("&Правка"));
    edit->addAction(parts.project->action(ProjectCommand::Undo));
    edit->addAction(parts.project->action(ProjectCommand::Redo));
    edit->addSeparator();
    edit->addAction(parts.project->action(ProjectCommand::DeleteRow));
    addButtonItem(edit, parts.window, "Суммировать строки", "But_Sum");
}

void buildViewMenu(QMenuBar* bar, const MainMenuParts& parts) {
    QMenu* view = bar->addMenu(u("&Вид"));
    // Items follow the tabs present when the menu is built; tab k gets Ctrl+(k+1), so the first
    // three tabs get Ctrl+1, Ctrl+2 and Ctrl+3.
    for (int k = 0; k < parts.pages->count(); ++k) {
        // simplified() collapses whitespace and line breaks in a tab caption into single spaces
        // for the menu text.
        QAction* item = view->addAction(parts.pages->tabText(k).simplified());
        item->setShortcut(QKeySequence(Qt::CTRL | static_cast<Qt::Key>(Qt::Key_1 + k)));
        QObject::connect(item, &QAction::triggered, parts.pages,
                         [pages = parts.pages, k] { pages->setCurrentIndex(k); });
    }
}

void buildHelpMenu(QMenuBar* bar, const MainMenuParts& parts) {
    QMenu* help = bar->addMenu(u("&Справка"));
    QAction* guide = help->addAction(u("Справка"));
    guide->setShortcut(QKeySequence::HelpContents);
    QObject::connect(guide, &QAction::triggered, parts.window,
                     [window = parts.window] { showHelpDialog(window); });
    QObject::connect(help->addAction(u("О программе")), &QAction::triggered, parts.window,
                     [window = parts.window] { showAboutDialog(window); });
}

}  // namespace

// The bar is parented to the window, which deletes it; placing it in the window is left to the
// caller. Menus appear in the order of the calls below.
QMenuBar* buildMainMenu(AppContext& context, const MainMenuParts& parts) {
    auto* bar = new QMenuBar(parts.window);
    bar->setObjectName("MainMenu");
    buildFileMenu(bar, context, parts);
    buildEditMenu(bar, parts);
    buildViewMenu(bar, parts);
    buildHelpMenu(bar, parts);
    return bar;
}

}  // namespace brenvoll::ui
