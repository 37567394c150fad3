#pragma once
// A route kept in the project played back into the wizard: its choices go through the operations a user's
// clicks run, from an empty wizard up to step 3 with the fixing confirmed.
#include "core/project/ProjectRoutes.h"
#include "core/wizard/RouteWizard.h"

namespace brenvoll::wizard {

// True when every choice was made. Otherwise the wizard stays at the step that could not go on, for the user
// to continue by hand, and one message names the step and the product. The finish of the replayed route
// asks whether to replace the record.
bool replayRoute(RouteWizard& wizard, const project::RouteRecord& record);

}  // namespace brenvoll::wizard
