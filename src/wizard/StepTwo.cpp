// Step 2: accessories and their connectors. (not built yet)
#include "wizard/RouteWizard.h"

namespace brenvoll::wizard {

// Declares no controls, and every function below has an empty body, so none of them changes any
// state.
void RouteWizard::declareStepTwoControls() {}
void RouteWizard::PickAccessory(std::optional<size_t>) {}
void RouteWizard::FilterCount(std::string_view) {}
void RouteWizard::EnterMetres(std::string_view) {}
void RouteWizard::ConfirmAccessory() {}
void RouteWizard::PickAccessoryConnector(std::optional<size_t>) {}
void RouteWizard::ConfirmAccessoryConnector() {}
void RouteWizard::AddNextAccessory() {}
void RouteWizard::UndoAccessory() {}
void RouteWizard::BackToStep1() {}
void RouteWizard::GoToStep3() {}

}  // namespace brenvoll::wizard
