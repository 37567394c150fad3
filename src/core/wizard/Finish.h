#pragma once
// The route wizard's finish: the answers of the dialog TForm_Fnish, the seven result groups merged into the
// project, and the reset to an empty step 1.
#include <optional>
#include <string>

#include "core/project/ProjectRoutes.h"
#include "core/wizard/WizardCatalog.h"
#include "core/wizard/WizardState.h"

namespace brenvoll::project {
class ProjectLists;
}

namespace brenvoll::wizard {

class Finish {
  public:
    Finish(WizardState& state, WizardCatalog& catalog);

    // "Готово" of step 3 in three parts, since the dialog is modal: the window calls BeginFinish, shows
    // TForm_Fnish until it closes (its buttons call the three handlers, which say whether the dialog closes),
    // then calls EndFinish with the project.
    void BeginFinish(const project::ProjectLists& project);
    bool But_Yes1Click();
    bool But_No1Click();
    bool But_Yes2Click();
    void FinishClosedByFrame();
    // True when the rows were transferred (the main window then shows the project). The route is kept in
    // the project as a new record.
    bool EndFinish(project::ProjectLists& project);

    // The choices of the route under way, as its record keeps them.
    project::RouteChoices currentChoices() const;
    // The name of the record a replayed route came from, while the project still keeps it: its finish then
    // asks whether to replace it.
    std::optional<std::string> replacedRouteName(const project::ProjectLists& project) const;
    // The question of the finish of a replayed route whose record the project still keeps: true when the
    // user answers that it replaces the record; false at once for a new route.
    bool AskReplace(const project::ProjectLists& project);
    // The route's rows take the place of the record's rows in the project and the record takes the new
    // choices, as one undo step. When the project no longer holds the record's rows, the user is told which
    // and nothing changes: false.
    bool ReplaceRoute(project::ProjectLists& project);

  private:
    // The seven result groups merged as the project receives them.
    Group mergedRows() const;
    // Empties every list and choice of the three steps after the rows went into the project.
    void resetAfterTransfer(bool projectEmptied);

    WizardState& state_;
    controls::ControlStates& controls_;
    WizardCatalog& catalog_;
};

}  // namespace brenvoll::wizard
