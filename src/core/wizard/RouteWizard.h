#pragma once
// The route wizard: its state (WizardState), the operations of its three steps and the finish, each in a
// class of its own, and what the steps' windows share. The windows show the state and forward the user's
// actions to the operations.
#include <string_view>

#include "core/ports/Ports.h"
#include "core/wizard/Finish.h"
#include "core/wizard/ReplayPrompter.h"
#include "core/wizard/StepOne.h"
#include "core/wizard/StepThree.h"
#include "core/wizard/StepTwo.h"
#include "core/wizard/WizardCatalog.h"
#include "core/wizard/WizardNames.h"
#include "core/wizard/WizardState.h"

namespace brenvoll::store {
class CatalogStore;
}

namespace brenvoll::wizard {

class RouteWizard : public WizardState {
    ReplayPrompter prompter_;  // what the steps tell the user goes through it
    WizardCatalog catalog_;    // made before the steps, which use it

  public:
    RouteWizard(const store::CatalogStore& store, Prompter& prompter, PictureProbe& pictures);
    // The steps work on this object's state: a copy of the state is a WizardState.
    RouteWizard(const RouteWizard&) = delete;
    RouteWizard& operator=(const RouteWizard&) = delete;

    StepOne stepOne;
    StepTwo stepTwo;
    StepThree stepThree;
    Finish finish;

    // A key typed into MaskEd_Dlina or NumerEd_21_LM (Windows-1251 character; '\b' backspace): true when it
    // may go in; a refused key beeps.
    bool FilterNumberKey(std::string_view field, char key);

    // The list window TFormShowSpec: a double-click on TV_Virt_Speka, TV_Norm_Soed, TV_Virt_Speka_21 or
    // TV_Norm_Soed2 copies that list into TV_ShowSpec; closing the view empties it.
    void ShowSpec(std::string_view listName);
    void CloseSpec();

    ReplayPrompter& replayPrompter() { return prompter_; }
};

}  // namespace brenvoll::wizard
