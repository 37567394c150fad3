#pragma once
#include <QWidget>

namespace brenvoll::ui {

class WizardView;

// Step 1 of the route wizard: tray type, tray, cover, route length, connector.
class StepOnePage : public QWidget {
    Q_OBJECT
  public:
    StepOnePage(WizardView& view, QWidget* sheet);

  private:
    QWidget* buildChoices();
    QWidget* buildResults();

    WizardView& view_;
};

}  // namespace brenvoll::ui
