#pragma once
// The main window's menu bar: the project's commands with the keys users expect (Ctrl+N/O/S/Shift+S/P,
// Ctrl+Z/Y, Del), recent projects, the tabs, and help. Each item does what its button or list-menu item does.
class QMenuBar;
class QTabWidget;
class QWidget;

namespace brenvoll::ui {

struct AppContext;
class ProjectTab;

struct MainMenuParts {
    QWidget* window = nullptr;
    QTabWidget* pages = nullptr;
    ProjectTab* project = nullptr;
};

QMenuBar* buildMainMenu(AppContext& context, const MainMenuParts& parts);

}  // namespace brenvoll::ui
