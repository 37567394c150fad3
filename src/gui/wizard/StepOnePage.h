#pragma once
#include <QWidget>

#include "core/wizard/StepOne.h"

namespace brenvoll::ui {

class WizardView;

// Step 1 of the route wizard: tray type, tray, cover, route length, connector.
class StepOnePage : public QWidget {
    Q_OBJECT
  public:
    StepOnePage(WizardView& view, wizard::StepOne& step, QWidget* sheet);

  private:
    QWidget* buildChoices();
    QWidget* buildResults();

    WizardView& view_;
    wizard::StepOne& step_;
};

}  // namespace brenvoll::ui
