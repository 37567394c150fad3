// The finish: the transfer into the project and the reset. (not built yet)
#include "wizard/RouteWizard.h"

namespace brenvoll::wizard {

void RouteWizard::declareFinishControls() {}
void RouteWizard::BeginFinish(const project::ProjectLists&) {}
bool RouteWizard::But_Yes1Click() { return true; }
bool RouteWizard::But_No1Click() { return true; }
bool RouteWizard::But_Yes2Click() { return true; }
void RouteWizard::FinishClosedByFrame() {}
bool RouteWizard::EndFinish(project::ProjectLists&) { return false; }

}  // namespace brenvoll::wizard
