#pragma once
#include <QWidget>
#include <memory>

#include "core/ports/Ports.h"
#include "gui/wizard/WizardDialogs.h"

namespace brenvoll::project {
class ProjectLists;
struct RouteRecord;
}  // namespace brenvoll::project
namespace brenvoll::store {
class CatalogStore;
}
namespace brenvoll::wizard {
class RouteWizard;
}

namespace brenvoll::ui {

class NamedState;
class WizardView;

// What the main window gives the route wizard's tab.
struct WizardParts {
    wizard::RouteWizard& wizard;
    const store::CatalogStore& catalog;  // where the pictures the wizard names are
    project::ProjectLists& project;      // the finish puts the route here
    Prompter& prompter;
    NamedState& named;  // the wizard's lists and variables are entered here for the scenario driver
};

// The tab "Расчёт трассы": the route wizard's three steps and its finish.
class HelperTab : public QWidget {
    Q_OBJECT
  public:
    HelperTab(const WizardParts& parts, QWidget* sheet);
    ~HelperTab() override;

    // The dialogs the wizard opens, made after the main window; given before the tab is first shown.
    void useDialogs(const WizardDialogs& dialogs);
    // "Изменить" of a route the project keeps: its choices played into the wizard, shown at the step reached.
    void replayRoute(const project::RouteRecord& record);

  signals:
    // The route went into the project: the project's rows changed and the project is to be shown.
    void routeTransferred();

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void registerNamedState(NamedState& named);
    // "Готово" of step 3: the finish question, then the transfer.
    void finishRoute();

    wizard::RouteWizard& wizard_;
    project::ProjectLists& project_;
    std::unique_ptr<WizardView> view_;
    bool shown_ = false;
};

}  // namespace brenvoll::ui
