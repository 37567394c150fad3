// Step 1: tray, cover, route length, connector. (not built yet)
#include "wizard/RouteWizard.h"

namespace brenvoll::wizard {

void RouteWizard::declareStepOneControls() {}
void RouteWizard::ChooseTrayType() {}
void RouteWizard::PickTray(std::string_view, std::optional<size_t>) {}
// Answers true for any text and key; neither parameter is named or read.
bool RouteWizard::FilterNumberKey(std::string_view, char) { return true; }
void RouteWizard::AnswerCover() {}
void RouteWizard::ConfirmTray() {}
void RouteWizard::PickConnector(std::string_view, std::optional<size_t>, bool) {}
void RouteWizard::ConfirmConnector() {}
void RouteWizard::CancelStep1() {}
void RouteWizard::GoToStep2() {}

}  // namespace brenvoll::wizard
