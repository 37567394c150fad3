// The finish: the transfer into the project and the reset. (not built yet)
#include "wizard/RouteWizard.h"

namespace brenvoll::wizard {

void RouteWizard::declareFinishControls() {
    // TForm_Fnish: the first panel asks whether to transfer, the second whether to delete the project's lines.
    controls.declare("Panel1");
    controls.declare("Panel2", {.visible = false});
    controls.declare("RBut_1", {.checked = false});
    controls.declare("RBut_2", {.checked = true});  // "Да" at program start; the choice stays between uses
}
void RouteWizard::BeginFinish(const project::ProjectLists&) {}
bool RouteWizard::But_Yes1Click() { return true; }
bool RouteWizard::But_No1Click() { return true; }
bool RouteWizard::But_Yes2Click() { return true; }
void RouteWizard::FinishClosedByFrame() {}
bool RouteWizard::EndFinish(project::ProjectLists&) { return false; }

}  // namespace brenvoll::wizard
