#pragma once
// The wizard's state by the names users and scenario scripts know it by: every list and group column
// (TV_Virt_Speka_21, TV_Virt_Speka_21_Kol), every chosen-line label and variable (Label_Pdv, Tray_Count).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/wizard/WizardState.h"

namespace brenvoll::wizard {

// The list or group column called name; nullptr for another name.
const StringList* listByName(const WizardState& state, std::string_view name);
// The chosen-line label or variable called name as text (numbers in the quantity text, flags as the
// program has always shown them: Wizard_Done 0 or 1, the others Yes or No); none for another name.
std::optional<std::string> valueByName(const WizardState& state, std::string_view name);

// Every name listByName and valueByName know.
std::vector<std::string> listNames();
std::vector<std::string> valueNames();

}  // namespace brenvoll::wizard
