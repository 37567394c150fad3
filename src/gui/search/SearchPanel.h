#pragma once
// The group "    Панель поиска": code and name pickers, keyword, area, mode, the search buttons, and the
// place that shows either the contents tree or the result list.
#include <QGroupBox>
#include <functional>

#include "core/search/KeywordSearch.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListView;
class QRadioButton;
class QStringListModel;
class QToolButton;
class QTreeView;

namespace brenvoll::ui {

class PickerModel;

class SearchPanel : public QGroupBox {
    Q_OBJECT
  public:
    // run(operation) runs a user operation, reports its error and shows the resulting state.
    using Runner = std::function<void(const std::function<void()>&)>;
    SearchPanel(search::Pickers& pickers, search::Search& search, QTreeView* tree, Runner run,
                QWidget* parent);

    // The pickers' entries were built.
    void fillPickers();
    // Copies the search state onto the controls.
    void sync();

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    void build();
    void connectOperations();
    void placeLists();

    search::Pickers& pickers_;
    search::Search& search_;
    QTreeView* tree_;
    Runner run_;

    QComboBox* ComBoxCod = nullptr;
    QComboBox* ComBoxName = nullptr;
    PickerModel* codesModel_ = nullptr;
    PickerModel* namesModel_ = nullptr;
    QLineEdit* RedPoisk = nullptr;
    QComboBox* ComBox_Obl_Poiska = nullptr;
    QRadioButton* But_Poisk1 = nullptr;
    QRadioButton* But_Poisk2 = nullptr;
    QToolButton* RzToolButton34 = nullptr;
    QToolButton* RzToolButton33 = nullptr;
    QLabel* contentsCaption_ = nullptr;
    QListView* TV_Poisk = nullptr;
    QStringListModel* resultsModel_ = nullptr;
    unsigned shownResultsVersion_ = 0;
};

}  // namespace brenvoll::ui
