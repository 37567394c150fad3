#pragma once
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "core/browser/CatalogBrowser.h"
#include "core/search/KeywordSearch.h"
#include "core/search/Pickers.h"
#include "core/store/CatalogStore.h"
#include "gui/common/ControlSync.h"
#include "gui/common/Dialogs.h"
#include "gui/common/WindowPorts.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSplitter;
class QTabWidget;
class QTextEdit;
class QTreeView;

namespace brenvoll::ui {

class ContentsTreeModel;
class CountSpinner;
class PageViewLoader;
class PictureBox;
class SearchPanel;

// The program state the catalog tab shows and changes.
struct CatalogTabState {
    const store::CatalogStore& store;
    browser::Browser& browser;
    search::Search& search;
    search::Pickers& pickers;
};

// The tab "Каталог": contents tree, page text and pictures, product card, pickers and keyword search. It
// shows the browser and search state of the workspace and shows page files for the browser.
class CatalogTab : public QWidget {
    Q_OBJECT
  public:
    // dialogs: the page text enlarged (TTextForm), created after the tab.
    CatalogTab(WindowPorts& ports, const Dialogs& dialogs, CatalogTabState state, QWidget* sheet);
    ~CatalogTab() override;

    // After loading: fill the tree and pickers, set the initial picture tabs.
    void catalogLoaded(std::optional<int> initialPictureTabs);
    // Copies the browser and search state onto the tab.
    void sync();

  signals:
    // "Добавить в проект": the main window runs it, since it changes the project tab too.
    void addToProjectRequested();

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    // The text band's share of a window taller than designed, until the user moves the border.
    void shareHeightWithText();
    QSplitter* pageSplit_ = nullptr;
    bool pageSplitMoved_ = false;
    void buildCard(QGroupBox* group);
    void buildPage();
    void registerNamedState();
    void connectOperations();
    // Runs a user operation: its error goes to the error box, and the window shows the state it left.
    void run(const std::function<void()>& operation);
    void syncTree();
    void showTextWindow();

    WindowPorts& ports_;
    const Dialogs& dialogs_;
    CatalogTabState state_;

    QTreeView* TreeView1 = nullptr;
    ContentsTreeModel* treeModel_ = nullptr;
    SearchPanel* searchPanel_ = nullptr;

    QLabel* Label_Cod1 = nullptr;
    QLabel* Label_Cod = nullptr;
    QLabel* Label_Name = nullptr;
    QLabel* Label_EdIzm = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* Edit_Kol = nullptr;
    CountSpinner* UpD = nullptr;
    QLineEdit* Ed_Input_Db = nullptr;
    QPushButton* But_ToPrj = nullptr;
    QPushButton* But_ToSoderg = nullptr;

    QTabWidget* RzPageControl2 = nullptr;
    std::array<PictureBox*, 6> images_{};
    QTextEdit* REdMain = nullptr;

    std::unique_ptr<PageViewLoader> loader_;
    std::unique_ptr<ControlSync> cardSync_;
    bool highlightKept_ = false;
};

}  // namespace brenvoll::ui
