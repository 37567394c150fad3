#pragma once
#include <QDialog>

#include "core/ports/Ports.h"

namespace brenvoll::wizard {
class RouteWizard;
}

namespace brenvoll::ui {

class WizardListModel;
class WizardListView;

// The list window: a wizard list copied into TV_ShowSpec, shown modally; a double-click closes it.
class TFormShowSpec : public QDialog {
    Q_OBJECT
  public:
    TFormShowSpec(wizard::RouteWizard& wizard, Prompter& prompter, QWidget* parent = nullptr);

    // Shows the wizard's TV_ShowSpec until the user closes the view; closing empties it.
    void ShowSpec();

    void done(int result) override;

  private:
    wizard::RouteWizard& wizard_;
    Prompter& prompter_;
    WizardListView* TV_ShowSpec = nullptr;
    WizardListModel* model_ = nullptr;
};

}  // namespace brenvoll::ui
