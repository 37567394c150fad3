#pragma once
#include <QWidget>
#include <array>
#include <functional>
#include <memory>

#include "core/excel/SaveAsFile.h"
#include "core/project/ProjectFiles.h"
#include "core/project/ProjectLists.h"
#include "core/project/RecentProjects.h"
#include "core/project/RowEditing.h"
#include "core/project/SpecMesDialog.h"
#include "core/store/CatalogStore.h"
#include "gui/common/ControlSync.h"
#include "gui/common/Dialogs.h"
#include "gui/common/WindowPorts.h"
#include "gui/excel/ProjectPrint.h"

class QAction;
class QLabel;
class QLineEdit;
class QTableView;
class QGroupBox;
class QPushButton;

namespace brenvoll::ui {

class ProjectTableModel;
class RoutePanel;

// The program state the project tab shows and changes.
struct ProjectTabState {
    project::ProjectLists& project;
    project::ProjectFiles& projectFiles;
    project::RecentProjects& recent;  // the file menu's last projects
    project::EditingState& editing;
    project::SpecMesDialog& specMes;
    const store::CatalogStore& store;  // the figures of the rows and the totals
    const std::filesystem::path& cwd;  // where the exported files are offered
};

// The tab's commands that the main window's menu shows as well.
enum class ProjectCommand { Undo, Redo, DeleteRow, OpenFile, SaveToFile, SaveXlsx, SavePdf, Print, Count };

// The tab "Проект": the project list, row editing, project files, summing and the export.
class ProjectTab : public QWidget {
    Q_OBJECT
  public:
    // dialogs: the project dialog TSpecMesForm, created after the tab.
    ProjectTab(WindowPorts& ports, const Dialogs& dialogs, ProjectTabState state, QWidget* sheet);

    // Asked when the main window closes: true when it may close.
    bool confirmLeaving();
    // "Открыть файл…" for a file already chosen (given on the command line): the file's project comes in
    // and the name question follows.
    void openFile(const std::filesystem::path& file);
    // Copies the project and the editing state onto the tab, also after a change made elsewhere (the card,
    // the route wizard).
    void sync();
    void projectChanged() { sync(); }

    QAction* action(ProjectCommand command) const { return actions_[static_cast<size_t>(command)]; }
    // Ctrl+S: saved under its name at once; without one, the save dialog.
    void saveUnderName();
    // A project of the recent list, after the question over unsaved changes.
    void openRecent(const std::string& name);

  signals:
    // "Найти в Кат": the main window shows the current row's product on the catalog tab.
    void findInCatalogRequested();
    // "Изменить" of the route list: the main window plays the route into the wizard.
    void editRouteRequested(std::size_t route);
    // After every sync: the project's name and whether it changed since it was saved, for the window title.
    void projectShown(const QString& name, bool modified);
    // A project was opened or saved under a name: the recent list changed.
    void recentChanged();

  private:
    void buildProjectGroup(QWidget* parent);
    void buildRowGroup(QWidget* parent);
    void buildPanels(QWidget* parent);
    void buildTable();
    // A quantity or note typed into the table's cell: the same operation as the dialog's or the panel's.
    void cellTyped(int row, int column, std::string text);
    void registerNamedState();
    // Runs an operation; an error it throws is shown in the error box. The tab shows the new state after.
    void run(const std::function<void()>& operation);
    void undo();
    void redo();

    // The dialog's three file modes and the quantity change: the mode is begun in the logic (a name list that
    // cannot be read throws before the dialog shows), then the dialog runs until the logic closes it.
    // The question before the project in memory is thrown away (Да saves it first); true to go on.
    bool mayDiscardProject();
    void closeProject();
    void openProject();
    void saveProject();  // also asked for before the program ends; shows the tab afterwards
    // The dialog in save mode, begun by the caller, until OK saves or Отмена closes it.
    void runSaveDialog();
    void deleteProjects();
    void changeQuantity();
    void exportProject();
    // The project kept as one file: the open dialog, then the file's project and the name question; the save
    // dialog, then the file.
    void openProjectFile();
    void openProjectFile(const std::filesystem::path& file);
    void saveProjectFile();
    // The context menu of the project list: the project as one file, as an .xlsx file, as a PDF file, on
    // paper.
    void buildListMenu();
    // The save dialog for a file of this kind, then write (the export's rows into the chosen file).
    void saveAs(const excel::FileKind& kind,
                const std::function<void(const excel::ExportRows&, const std::filesystem::path&)>& write);
    void saveXlsx();
    void savePdf();
    void print();
    PrintTitle printTitle() const;
    // The project just opened or saved heads the recent list.
    void noteRecent();
    // Label_Totals and its tooltip from the project as it stands.
    void showTotals();

    WindowPorts& ports_;
    const Dialogs& dialogs_;
    ProjectTabState state_;
    ProjectTableModel* model_ = nullptr;
    RoutePanel* routePanel_ = nullptr;
    std::unique_ptr<ControlSync> panelsSync_;

    QLabel* Label36 = nullptr;
    QLabel* Label_Changed = nullptr;
    std::array<QAction*, static_cast<size_t>(ProjectCommand::Count)> actions_{};
    QPushButton* deleteRowButton_ = nullptr;  // RzToolButton38
    QTableView* TVWirt = nullptr;
    QLabel* Label_Totals = nullptr;
    QGroupBox* Panel_Input_Koment = nullptr;
    QLineEdit* EdKoment = nullptr;
    QLabel* Kol_Simv = nullptr;
    QGroupBox* Panel_Input_Prim = nullptr;
    QLineEdit* EdPrim = nullptr;
    bool syncing_ = false;
};

}  // namespace brenvoll::ui
