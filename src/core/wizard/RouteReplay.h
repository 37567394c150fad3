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

// Before a replay: a route under way in the wizard (a tray confirmed) would be lost, so the user is asked
// first. True when nothing is under way or the user lets it go.
bool mayReplay(RouteWizard& wizard, const project::RouteRecord& record);

}  // namespace brenvoll::wizard
