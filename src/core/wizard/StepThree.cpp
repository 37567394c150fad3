// Step 3's controls working on the wizard's state, and the way back to step 2. The other operations are in
// StepThreeChoice.cpp, StepThreeHanger.cpp, StepThreeFixing.cpp and StepThreeLoad.cpp.
#include "core/wizard/StepThree.h"

namespace brenvoll::wizard {

StepThree::StepThree(WizardState& state, WizardCatalog& catalog) : StepParts(state, catalog) {}

void StepThree::But_Nazad_3Click() {
    // Back to step 2 without touching any data: step 3's lists and choices wait as they are.
    controls_.hide("Tab3");
    controls_.show("Tab2");
    controls_.select("PageContr_Helper", 1);
}

}  // namespace brenvoll::wizard
