// Step 3's controls with their start states, and the way back to step 2. The operations are in
// StepThreeChoice.cpp (spacing and hanger choice), StepThreeHanger.cpp (the hanger kit) and
// StepThreeFixing.cpp (fixings and the step's cancels).
#include "core/text/Cp1251.h"
#include "core/wizard/RouteWizard.h"

namespace brenvoll::wizard {

namespace {
using controls::ControlState;
ControlState hidden() {
    return {.visible = false};
}
ControlState disabled() {
    return {.enabled = false};
}
ControlState comboBox(bool visible) {
    return {.visible = visible, .items = std::vector<std::string>{}};
}
ControlState label(bool visible, const char* caption) {
    return {.visible = visible, .text = text::w(caption)};
}
}  // namespace

void RouteWizard::declareStepThreeControls() {
    controls.declare("Pan_Podves");
    controls.declare("Pan_Anker", disabled());
    controls.declare("MaskEd_31", {.text = "1,5 "});
    controls.declare("Ed_Kol_Podves", {.text = ""});
    controls.declare("ComBox_Vid_Krep", comboBox(true));
    controls.declare("ComBox_31", comboBox(true));
    controls.declare("ComBox_Vid_Podves", comboBox(false));
    controls.declare("Label_Vid_Podves", label(false, "Вид подвеса:"));
    controls.declare("ComBox_Kons_Sp", comboBox(false));
    controls.declare("Label_Konsol", label(false, "Консоль"));
    controls.declare("ComBox_Shp_L", comboBox(false));
    controls.declare("Label_Shp_L", hidden());
    controls.declare("Label43", hidden());
    controls.declare("ComBox_Profil", comboBox(false));
    controls.declare("Label_Profil", hidden());
    controls.declare("ComBox_Prof_L", comboBox(false));
    controls.declare("Label48", hidden());
    controls.declare("OK_31", disabled());
    controls.declare("OK_33", disabled());
    controls.declare("Otmena_31", disabled());
    controls.declare("But_Verch_31", disabled());
    controls.declare("But_Gotovo_3");
    controls.declare("But_Nazad_3");
    controls.declare("TV_Pict31");
    controls.declare("TV_Pict32", hidden());
    controls.declare("TV_Pict33", hidden());
}

void RouteWizard::But_Nazad_3Click() {
    // Back to step 2 without touching any data: step 3's lists and choices wait as they are.
    controls.hide("Tab3");
    controls.show("Tab2");
    controls.select("PageContr_Helper", 1);
}

}  // namespace brenvoll::wizard
