#pragma once
#include <QWidget>
#include <filesystem>

#include "core/app/StartUpFiles.h"
#include "gui/main/AppContext.h"

class QTabWidget;
class QLabel;

namespace brenvoll::ui {

class CatalogTab;
class ProjectTab;
class HelperTab;
class ReferenceTab;

// The main window: logo band and the four tabs. It owns the tabs and routes requests between them.
class TMainForm : public QWidget {
    Q_OBJECT
  public:
    explicit TMainForm(AppContext& context, QWidget* parent = nullptr);
    ~TMainForm() override;

    // Loads the catalog from its files, read since `begun` was made, and fills the pickers; shows the error
    // box and keeps what was read when a file fails. Returns false when loading stopped.
    bool loadCatalog(ProgressSink& progress, app::StartUpFiles& begun);

    // The size the windows were laid out for; the window opens at it where the screen allows.
    static QSize designedSize();
    // The real program keeps the window's size and place and the recent projects for its next start; the
    // driver does not. Reads what was kept.
    void keepUserSettings();

    QTabWidget* pageControl() const { return pageControlMain_; }
    CatalogTab* catalogTab() const { return catalogTab_; }
    ProjectTab* projectTab() const { return projectTab_; }
    HelperTab* helperTab() const { return helperTab_; }
    // A project kept as one file, given on the command line: the project tab shows it and asks for its name.
    void openProjectFile(const std::filesystem::path& file);

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    AppContext& context_;
    QLabel* logo_ = nullptr;
    QTabWidget* pageControlMain_ = nullptr;
    HelperTab* helperTab_ = nullptr;
    ProjectTab* projectTab_ = nullptr;
    CatalogTab* catalogTab_ = nullptr;
    ReferenceTab* referenceTab_ = nullptr;
    bool keepsUserSettings_ = false;
};

}  // namespace brenvoll::ui
