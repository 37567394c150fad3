// Step 3: hanger spacing and choice, hanger kit, fixings and the cancels. (not built yet)
#include "text/Cp1251.h"
#include "wizard/RouteWizard.h"

namespace brenvoll::wizard {

namespace {
using controls::ControlState;
// Each helper fills only the named fields of a ControlState and leaves the rest at their defaults.
ControlState hidden() { return {.visible = false}; }
ControlState disabled() { return {.enabled = false}; }
// Sets the item list explicitly to an empty one, whether or not the box is shown.
ControlState comboBox(bool visible) { return {.visible = visible, .items = std::vector<std::string>{}}; }
// The caption goes through text::w, as the Russian texts elsewhere in the program do.
ControlState label(bool visible, const char* caption) { return {.visible = visible, .text = text::w(caption)}; }
}  // namespace

// Sets the step's starting state. The hanger panel and the ComBox_Vid_Krep and ComBox_31 boxes are
// shown. The anchor panel and the OK_31, OK_33, Otmena_31 and But_Verch_31 buttons start disabled.
// Of the three picture trees, only TV_Pict31 is visible.
void RouteWizard::declareStepThreeControls() {
    controls.declare("Pan_Podves");
    controls.declare("Pan_Anker", disabled());
    // Starts at "1,5 ", with a comma as the decimal sign and a trailing blank.
    controls.declare("MaskEd_31", {.text = "1,5 "});
    controls.declare("Ed_Kol_Podves", {.text = ""});
    controls.declare("ComBox_Vid_Krep", comboBox(true));
    controls.declare("ComBox_31", comboBox(true));
    controls.declare("ComBox_Vid_Podves", comboBox(false));
    // The two labels given captions here start hidden along with their boxes; the other labels
    // start hidden with no caption set.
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
