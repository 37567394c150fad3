#pragma once
#include <QWidget>

#include "core/wizard/StepTwo.h"

namespace brenvoll::ui {

class WizardView;

// Step 2 of the route wizard: accessories, their counts or metres, and the connectors of corners and
// transitions.
class StepTwoPage : public QWidget {
    Q_OBJECT
  public:
    StepTwoPage(WizardView& view, wizard::StepTwo& step, QWidget* sheet);

  private:
    QWidget* buildChoices();
    QWidget* buildResults();

    WizardView& view_;
    wizard::StepTwo& step_;
};

}  // namespace brenvoll::ui
