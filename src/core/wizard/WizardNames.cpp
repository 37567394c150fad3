/*
 * Maps the names that users and scripts know onto a WizardState. Lists and group columns are found
 * through kWizardLists and kWizardGroups and returned as pointers into the given state. Values are
 * rendered as text by valueTable, which is built anew for each lookup and searched in order.
 * listNames and valueNames build the same names from a default WizardState, so the group list
 * names they give come from a default state's group names and suffixes.
 */
#include "core/wizard/WizardNames.h"

#include <utility>

#include "core/text/Quantity.h"

namespace brenvoll::wizard {

namespace {

using Value = std::pair<const char*, std::string>;

std::string yesNo(bool yes) {
    return yes ? "Yes" : "No";
}

// An answer not given yet shows nothing.
std::string yesNo(const std::optional<bool>& answer) {
    return answer ? yesNo(*answer) : std::string();
}

std::vector<Value> valueTable(const WizardState& s) {
    // Counts go through formatWhole and lengths through Decimal::format, the same quantity texts
    // GroupAddOrMerge writes.
    auto whole = [](std::int64_t n) { return text::formatWhole(n); };
    return {
        {"Label_Product", s.Label_Product},
        {"Label_Soed", s.Label_Soed},
        {"Label_Akses", s.Label_Akses},
        {"Label_Akses_Soed", s.Label_Akses_Soed},
        {"Label_Pdv", s.Label_Pdv},
        {"Label_AI_Podves", s.Label_AI_Podves},
        {"Label_Anker", s.Label_Anker},
        {"Label_AI_Anker", s.Label_AI_Anker},
        {"Tray_Type", s.Tray_Type},
        {"Tray_Code", s.Tray_Code},
        {"Tray_Name", s.Tray_Name},
        {"Tray_Kit_Key", s.Tray_Kit_Key},
        {"Tray_Hanger_Key", s.Tray_Hanger_Key},
        {"Tray_Unit", s.Tray_Unit},
        {"Tray_Length", s.Tray_Length.format()},
        {"Tray_Count", whole(s.Tray_Count)},
        {"Tray_Total", s.Tray_Total.format()},
        {"Joint_Count", whole(s.Joint_Count)},
        {"Hanger_Count", whole(s.Hanger_Count)},
        {"Conn_Code", s.Conn_Code},
        {"Akses_Code", s.Akses_Code},
        {"Akses_Name", s.Akses_Name},
        {"Akses_Kind", s.Akses_Kind},
        {"Akses_Kit_Key", s.Akses_Kit_Key},
        {"Akses_Unit", s.Akses_Unit},
        {"Akses_AI", whole(s.Akses_AI)},
        {"AkSoed_Code", s.AkSoed_Code},
        {"AkSoed_Name", s.AkSoed_Name},
        {"Akses_Count", whole(s.Akses_Count)},
        {"Remembered_Line", s.Remembered_Line},
        {"Remembered_Length", s.Remembered_Length},
        {"Step1_Cancelled", yesNo(s.Step1_Cancelled)},
        {"Wizard_Done", s.Wizard_Done ? "1" : "0"},
        {"Hanger_Key", s.Hanger_Key},
        {"Fixing_Suffix", s.Fixing_Suffix},
        {"Prj_Row_Count", whole(s.Prj_Row_Count)},
        {"Answer_Transfer", yesNo(s.Answer_Transfer)},
        {"Answer_Delete", yesNo(s.Answer_Delete)},
    };
}

}  // namespace

const StringList* listByName(const WizardState& state, std::string_view name) {
    // Plain lists are searched before groups, and the first name that matches wins.
    for (const ListEntry& entry : kWizardLists)
        if (name == entry.name) return &(state.*entry.list);
    for (const GroupEntry& entry : kWizardGroups)
        if (const StringList* list = (state.*entry.group).listByName(name)) return list;
    return nullptr;
}

std::optional<std::string> valueByName(const WizardState& state, std::string_view name) {
    for (auto& [valueName, value] : valueTable(state))
        if (name == valueName) return std::move(value);
    return std::nullopt;
}

std::vector<std::string> listNames() {
    // A default state supplies each group's name and suffix, and these make up the group's list
    // names.
    const WizardState state;
    std::vector<std::string> names;
    for (const ListEntry& entry : kWizardLists) names.emplace_back(entry.name);
    for (const GroupEntry& entry : kWizardGroups)
        for (auto& name : (state.*entry.group).listNames()) names.push_back(std::move(name));
    return names;
}

std::vector<std::string> valueNames() {
    std::vector<std::string> names;
    // Only the names are kept; the values of the default state are rendered and thrown away.
    for (const auto& entry : valueTable(WizardState())) names.emplace_back(entry.first);
    return names;
}

}  // namespace brenvoll::wizard
