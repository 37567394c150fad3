#pragma once
// The route wizard's finish: the answers of the dialog TForm_Fnish, the seven result groups merged into the
// project, and the reset to an empty step 1.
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
    // True when the rows were transferred (the main window then shows the project).
    bool EndFinish(project::ProjectLists& project);

  private:
    // Empties every list and choice of the three steps after the rows went into the project.
    void resetAfterTransfer(bool projectEmptied);

    WizardState& state_;
    controls::ControlStates& controls_;
    WizardCatalog& catalog_;
};

}  // namespace brenvoll::wizard
