#pragma once
#include <QWidget>

#include "core/wizard/StepThree.h"

namespace brenvoll::ui {

class WizardView;

// Step 3 of the route wizard: hanger spacing, hanger choice and its kit, the fixing, and the finish.
class StepThreePage : public QWidget {
    Q_OBJECT
  public:
    StepThreePage(WizardView& view, wizard::StepThree& step, QWidget* sheet);

  signals:
    // "Готово": the route is to be transferred into the project.
    void finishRequested();

  private:
    QWidget* buildChoices();
    void buildHangerGroup(QWidget* group);
    QWidget* buildResults();

    WizardView& view_;
    wizard::StepThree& step_;
};

}  // namespace brenvoll::ui
