// The wizard's start state, declared once: the windows show it at their first showing.
#include "core/wizard/WizardState.h"

#include "core/text/Cp1251.h"
#include "core/wizard/HangerVariants.h"
#include "core/wizard/LoadCheck.h"

namespace brenvoll::wizard {

using controls::ControlState;
using text::w;

// A function-local static, built at the first call and shared by every later caller. Its six
// captions are converted by w once.
const NothingChosen& nothingChosen() {
    static const NothingChosen texts{w("Лоток"),  w("Соединитель"), w("Аксессуар"),
                                     w("Подвес"), w("Анкер"),       w("Выберите лоток")};
    return texts;
}

namespace {

// A designated initializer sets only one field; every other field of ControlState keeps its
// default.
ControlState hidden() {
    return {.visible = false};
}

ControlState disabled() {
    return {.enabled = false};
}

// Gives an explicitly empty item list, so the box starts with no choices until a step fills it.
ControlState comboBox(bool visible) {
    return {.visible = visible, .items = std::vector<std::string>{}};
}

// The caption goes through w like the other fixed texts of this file.
ControlState label(bool visible, const char* caption) {
    return {.visible = visible, .text = w(caption)};
}

void declareStepOne(controls::ControlStates& controls) {
    // Step 1 starts with only its own tab shown; its connector panel and its cancel and next
    // buttons start disabled.
    controls.declare("Tab1");
    controls.declare("Tab2", hidden());
    controls.declare("Tab3", hidden());
    controls.declare("PageContr_Helper", {.selection = 0});
    controls.declare("Pan_Lot");
    const auto& types = trayTypeNames();
    // The tray type names are copied, in their order, as the items of the first combo box.
    controls.declare("ComBox_11", {.items = std::vector<std::string>(types.begin(), types.end())});
    controls.declare("Label_Cover", hidden());
    controls.declare("ComBox_Cover",
                     {.visible = false, .items = std::vector<std::string>{w("Да"), w("Нет")}});
    // The length box starts with empty text, not with a number.
    controls.declare("MaskEd_Dlina", {.text = ""});
    controls.declare("Pan_Soed", disabled());
    controls.declare("Otmena_11", disabled());
    controls.declare("But_Next", disabled());
    controls.declare("Label_Lot", {.text = w("Выберите лоток :")});
    // The trays of the first type's place; the other lists take it in turn.
    controls.declare("TV_Pict11");
    for (const char* list : {"TV_Pict12", "TV_Pict13", "TV_Pict14", "TV_Pict15", "TV_Pict16"})
        controls.declare(list, hidden());
}

void declareStepTwo(controls::ControlStates& controls) {
    controls.declare("Pan_Akses");
    // The count starts at "0", matching the low end of the up-down range. The metre inputs and
    // their labels start hidden and empty.
    controls.declare("NumerEd_21", {.text = "0"});
    controls.declare("NumerEd_21_LM", {.visible = false, .text = ""});
    controls.declare("Label53", hidden());
    controls.declare("Label54", hidden());
    controls.declare("NumerEd_21_M", {.visible = false, .text = ""});
    controls.declare("Label2_M", hidden());
    // The connector panel and two buttons start disabled, while the back and finish buttons start
    // enabled.
    controls.declare("Pan_Akses_Soed", disabled());
    controls.declare("But_OK_22");
    controls.declare("RzToolButton67", disabled());
    controls.declare("Otmena_21", disabled());
    controls.declare("But_Nazad_2");
    controls.declare("But_Gotovo_2");
    controls.declare("TV_Pict21");
    controls.declare("TV_Pict22", hidden());
}

void declareStepThree(controls::ControlStates& controls) {
    controls.declare("Pan_Podves");
    controls.declare("Pan_Anker", disabled());
    // The spacing box starts with the text "1,5 ": a comma as the decimal sign and a trailing
    // space.
    controls.declare("MaskEd_31", {.text = "1,5 "});
    controls.declare("Ed_Kol_Podves", {.text = ""});
    // Only these two combo boxes start visible; the other choices and their labels start hidden.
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

void declareFinish(controls::ControlStates& controls) {
    // TForm_Fnish: the first panel asks whether to transfer, the second whether to delete the project's
    // lines.
    controls.declare("Panel1");
    controls.declare("Panel2", hidden());
    // Only the second radio button starts checked.
    controls.declare("RBut_1", {.checked = false});
    controls.declare("RBut_2", {.checked = true});  // "Да" at program start; the choice stays between uses
}

// Step 3's load check beside the spacing: nothing typed, nothing checked.
void declareLoadCheck(controls::ControlStates& controls) {
    // The three result texts come from describeUnchecked, so they read as the load check before
    // any input.
    const LoadCheckTexts unchecked = describeUnchecked();
    controls.declare("Ed_CableLoad", {.text = ""});
    controls.declare("LoadCheck_Note", {.text = ""});
    controls.declare("LoadCheck_Tray", {.text = unchecked.tray});
    controls.declare("LoadCheck_Hanger", {.text = unchecked.hanger});
    controls.declare("LoadCheck_MaxSpacing", {.text = unchecked.maxSpacing});
}

}  // namespace

// Every WizardState declares all controls in this order: steps one to three, then the finish
// window, then the load check. This includes the default states that WizardNames builds only to
// list names.
WizardState::WizardState() {
    declareStepOne(controls);
    declareStepTwo(controls);
    declareStepThree(controls);
    declareFinish(controls);
    declareLoadCheck(controls);
}

}  // namespace brenvoll::wizard
