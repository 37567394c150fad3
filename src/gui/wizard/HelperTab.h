#pragma once
#include <QWidget>
#include <memory>

#include "gui/common/AppContext.h"

class QTabWidget;

namespace brenvoll::ui {

class WizardView;

// The tab "Расчёт трассы": the route wizard's three steps and its finish.
class HelperTab : public QWidget {
    Q_OBJECT
  public:
    HelperTab(AppContext& context, QWidget* sheet);
    ~HelperTab() override;

  signals:
    // The route went into the project: the project's rows changed and the project is to be shown.
    void routeTransferred();

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void registerNamedState();
    // "Готово" of step 3: the finish question, then the transfer.
    void finishRoute();

    AppContext& context_;
    std::unique_ptr<WizardView> view_;
    QTabWidget* PageContr_Helper = nullptr;
    bool shown_ = false;
};

}  // namespace brenvoll::ui
