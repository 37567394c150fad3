// Step 3: hanger spacing and choice, hanger kit, fixings and the cancels. (not built yet)
#include "wizard/RouteWizard.h"

namespace brenvoll::wizard {

void RouteWizard::declareStepThreeControls() {}
void RouteWizard::MaskEd_31Change(std::string_view) {}
void RouteWizard::ComBox_Vid_KrepChange() {}
void RouteWizard::ComBox_31Change() {}
void RouteWizard::ComBox_Vid_PodvesClick() {}
void RouteWizard::ComBox_Vid_PodvesChange() {}
void RouteWizard::ComBox_Kons_SpClick() {}
void RouteWizard::ComBox_Kons_SpChange() {}
void RouteWizard::ComBox_Shp_LChange() {}
void RouteWizard::ComBox_ProfilChange() {}
void RouteWizard::ComBox_Prof_LClick() {}
void RouteWizard::TV_Pict31Click(std::optional<size_t>) {}
void RouteWizard::OK_31Click() {}
void RouteWizard::TV_Pict32Click(std::optional<size_t>) {}
void RouteWizard::OK_33Click() {}
void RouteWizard::Otmena_31Click() {}
void RouteWizard::But_Verch_31Click() {}
void RouteWizard::But_Nazad_3Click() {}

}  // namespace brenvoll::wizard
