#pragma once
#include <QWidget>

class QLineEdit;

namespace brenvoll::ui {

class WizardView;

// Step 2 of the route wizard: accessories, their counts or metres, and the connectors of corners and
// transitions.
class StepTwoPage : public QWidget {
    Q_OBJECT
  public:
    StepTwoPage(WizardView& view, QWidget* sheet);

  private:
    QWidget* buildChoices();
    QWidget* buildResults();
    // The up-down arrows beside the count: steps the count within its range.
    void stepCount(int steps);

    WizardView& view_;
    QLineEdit* NumerEd_21 = nullptr;
};

}  // namespace brenvoll::ui
