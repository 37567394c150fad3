/*
 * Builds the main window: a scroll area holds a content panel with a logo band above a tab widget
 * of four sheets, and each sheet is filled by a tab that is handed its parts of the shared
 * workspace in the AppContext. The constructor then connects the tabs' signals, so that a request
 * from one tab runs an operation through runOperation and then resyncs the affected tabs or
 * switches to another page. The menu bar is built last, from the finished tabs. Loading the
 * catalog, opening a project file and keeping user settings are separate calls made after
 * construction. Closing the window asks the project tab whether the open project may be left.
 */
#include "gui/main/TMainForm.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/app/AddCardToProject.h"
#include "core/app/FindRowInCatalog.h"
#include "core/app/LoadCatalog.h"
#include "gui/browser/CatalogTab.h"
#include "gui/common/Qt1251.h"
#include "gui/common/RunOperation.h"
#include "gui/common/UserSettings.h"
#include "gui/common/WindowPlacement.h"
#include "gui/excel/ReferenceTab.h"
#include "gui/main/MainMenu.h"
#include "gui/project/ProjectTab.h"
#include "gui/wizard/HelperTab.h"

namespace brenvoll::ui {

namespace {
// The designed client size: it is the content panel's minimum, the window's initial size and the
// value designedSize returns.
constexpr int kClientWidth = 1002;
constexpr int kClientHeight = 696;
// The logo band keeps this height however the window is resized; the tab widget takes the rest.
constexpr int kLogoHeight = 29;

// A tab's content fills its sheet.
template <typename Tab>
Tab* fillSheet(QWidget* sheet, Tab* tab) {
    // Zero margins let the tab cover its whole sheet. The tab is returned so that the caller can
    // store it in the same expression that places it.
    auto* layout = new QVBoxLayout(sheet);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(tab);
    return tab;
}

// Makes an empty page and appends it as the last tab, so the call order fixes the tab order. The
// object name lets the page be found by name.
QWidget* addSheet(QTabWidget* pages, const char* name, const char* caption) {
    auto* sheet = new QWidget;
    sheet->setObjectName(name);
    pages->addTab(sheet, QString::fromUtf8(caption));
    return sheet;
}
}  // namespace

// context_ is a reference, so the AppContext must outlive the window. Its prompter is dereferenced
// throughout and must be set before construction.
TMainForm::TMainForm(AppContext& context, QWidget* parent) : QWidget(parent), context_(context) {
    setObjectName("TMainForm");
    setWindowTitle(QString::fromUtf8("     Brenvoll"));

    // The window grows with the lists, the page and the pictures in it; on a screen too small for the
    // designed size the content keeps that size and scrolls, so that every control stays reachable.
    auto* windowLayout = new QVBoxLayout(this);
    windowLayout->setContentsMargins(0, 0, 0, 0);
    windowLayout->setSpacing(0);
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName("Scroll_Main");
    scroll->setFrameShape(QFrame::NoFrame);
    // The content follows the viewport when the viewport is larger than the content's minimum;
    // below that minimum the scroll bars appear.
    scroll->setWidgetResizable(true);
    windowLayout->addWidget(scroll);
    auto* content = new QWidget;
    content->setObjectName("Pan_Main");
    content->setMinimumSize(kClientWidth, kClientHeight);
    scroll->setWidget(content);
    // Only the starting size: the window can later be made larger or smaller, and the scroll area
    // absorbs the difference.
    resize(kClientWidth, kClientHeight);

    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    logo_ = new QLabel(content);
    logo_->setObjectName("Image_Logo");
    logo_->setFixedHeight(kLogoHeight);
    logo_->setText(QString::fromUtf8("  BRENVOLL   ·   кабеленесущие системы"));
    logo_->setStyleSheet("background-color: #1f3c78; color: white; font-weight: bold; font-size: 15px;");
    layout->addWidget(logo_);

    pageControlMain_ = new QTabWidget(content);
    pageControlMain_->setObjectName("PageControlMain");
    layout->addWidget(pageControlMain_);

    QWidget* helper = addSheet(pageControlMain_, "Helper", "    Расчёт  трассы    ");
    QWidget* project = addSheet(pageControlMain_, "Project", "        Проект     ");
    QWidget* catalog = addSheet(pageControlMain_, "Catalog", "           Каталог        ");
    QWidget* reference = addSheet(pageControlMain_, "TabSheet1", "      Справочник      ");

    // Each tab is given the part of the program it shows.
    app::Workspace& ws = context_.workspace;
    // Each tab receives references into the workspace rather than copies, so all four tabs work on
    // the same project, store and current folder.
    helperTab_ = fillSheet(helper, new HelperTab({.wizard = ws.wizard,
                                                  .catalog = ws.store,
                                                  .project = ws.project,
                                                  .prompter = *context_.prompter,
                                                  .named = context_.named},
                                                 helper));
    projectTab_ = fillSheet(project, new ProjectTab(context_, context_.dialogs,
                                                    {ws.project, ws.projectFiles, ws.recent, ws.editing,
                                                     ws.specMes, ws.store, ws.cwd},
                                                    project));
    catalogTab_ = fillSheet(catalog, new CatalogTab(context_, context_.dialogs,
                                                    {ws.store, ws.browser, ws.search, ws.pickers}, catalog));
    referenceTab_ = fillSheet(reference, new ReferenceTab(context_, ws.cwd, reference));

    // The title names the open project and marks it while it has unsaved changes.
    connect(projectTab_, &ProjectTab::projectShown, this, [this](const QString& name, bool modified) {
        QString title = QString::fromUtf8("     Brenvoll");
        // For a project named P with unsaved changes, the title becomes the base title, then " —
        // P", then " *". An empty name leaves the base title alone.
        if (!name.isEmpty()) title += QString::fromUtf8(" — ") + name;
        if (modified) title += " *";
        setWindowTitle(title);
    });
    connect(catalogTab_, &CatalogTab::addToProjectRequested, this, [this] {
        runOperation(
            *context_.prompter, [this] { app::addCardToProject(context_.workspace, *context_.prompter); },
            [this] {
                // Both tabs are synced because adding a card works on the whole workspace, not
                // only on the project.
                catalogTab_->sync();
                projectTab_->sync();
            });
    });
    connect(projectTab_, &ProjectTab::findInCatalogRequested, this, [this, catalog] {
        // found stays false unless findRowInCatalog returns true inside the operation, so the
        // catalog page is shown only for a row that was found.
        bool found = false;
        runOperation(
            *context_.prompter, [&] { found = app::findRowInCatalog(context_.workspace); },
            [this] { catalogTab_->sync(); });
        if (found) pageControlMain_->setCurrentWidget(catalog);
    });
    connect(projectTab_, &ProjectTab::editRouteRequested, this, [this, helper](std::size_t route) {
        const auto& routes = context_.workspace.project.routes();
        // An index past the end is ignored instead of reaching routes[route].
        if (route >= routes.size()) return;
        // The record is copied so that it does not depend on the route list staying unchanged
        // while the helper replays it.
        const project::RouteRecord record = routes[route];
        pageControlMain_->setCurrentWidget(helper);
        helperTab_->replayRoute(record);
    });
    connect(helperTab_, &HelperTab::routeTransferred, this, [this, project] {
        // The project tab is told first, so that it is already up to date when its page is shown.
        projectTab_->projectChanged();
        pageControlMain_->setCurrentWidget(project);
    });
    pageControlMain_->setCurrentIndex(0);
    // The menu bar shows the tabs' commands, so it comes after them.
    windowLayout->setMenuBar(
        buildMainMenu(context_, {.window = this, .pages = pageControlMain_, .project = projectTab_}));
}

TMainForm::~TMainForm() = default;

void TMainForm::openProjectFile(const std::filesystem::path& file) {
    // The tab's parent is its sheet, because fillSheet placed the tab in the sheet's layout.
    // Showing that page first puts the name question over the project.
    pageControlMain_->setCurrentWidget(projectTab_->parentWidget());
    projectTab_->openFile(file);
}

bool TMainForm::loadCatalog(ProgressSink& progress, app::StartUpFiles& begun) {
    // complete becomes true only when LoadCatalog returns normally; on a failure the function
    // returns false.
    bool complete = false;
    app::Workspace& workspace = context_.workspace;
    runOperation(*context_.prompter, [&] {
        app::LoadCatalog(workspace.store, workspace.pickers, progress, *context_.pause, begun);
        complete = true;
    });
    // What was read before a failing file is shown, the picture tabs' setting included.
    catalogTab_->catalogLoaded(workspace.store.initialPictureTabs());
    return complete;
}

void TMainForm::keepUserSettings() {
    // closeEvent reads this flag to decide whether to remember the window's placement.
    keepsUserSettings_ = true;
    // The kept list replaces the recent list before the connection is made, so this replacement
    // itself is not written back.
    context_.workspace.recent = project::RecentProjects(keptRecentProjects());
    // From now on, every change to the recent list is written back to the kept settings.
    connect(projectTab_, &ProjectTab::recentChanged, this,
            [this] { keepRecentProjects(context_.workspace.recent.names()); });
}

QSize TMainForm::designedSize() {
    return {kClientWidth, kClientHeight};
}

void TMainForm::closeEvent(QCloseEvent* event) {
    bool leave = false;
    // leave stays false when confirmLeaving does not return, and the window then stays open.
    runOperation(*context_.prompter, [&] { leave = projectTab_->confirmLeaving(); });
    event->setAccepted(leave);
    // The placement is saved only when the window really closes and user settings are kept.
    if (leave && keepsUserSettings_) rememberPlacement(this);
}

}  // namespace brenvoll::ui
