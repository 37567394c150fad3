#pragma once
#include <QDialog>

namespace brenvoll::ui {

struct AppContext;
class WizardListModel;
class WizardListView;

// The list window: a wizard list copied into TV_ShowSpec, shown modally; a double-click closes it.
class TFormShowSpec : public QDialog {
    Q_OBJECT
  public:
    explicit TFormShowSpec(AppContext& context, QWidget* parent = nullptr);

    // Shows the wizard's TV_ShowSpec until the user closes the view; closing empties it.
    void ShowSpec();

    void done(int result) override;

  private:
    AppContext& context_;
    WizardListView* TV_ShowSpec = nullptr;
    WizardListModel* model_ = nullptr;
};

}  // namespace brenvoll::ui
