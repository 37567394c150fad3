#include "core/wizard/RouteWizard.h"

#include <utility>

#include "core/text/Cp1251.h"
#include "core/text/Quantity.h"

namespace brenvoll::wizard {

const NothingChosen& nothingChosen() {
    static const NothingChosen texts{text::w("Лоток"),  text::w("Соединитель"), text::w("Аксессуар"),
                                     text::w("Подвес"), text::w("Анкер"),       text::w("Выберите лоток")};
    return texts;
}

RouteWizard::RouteWizard(const store::CatalogStore& store, Prompter& prompter, PictureProbe& pictures)
    : store_(&store), prompter_(&prompter), pictures_(&pictures) {
    declareControls();
}

void RouteWizard::declareControls() {
    declareStepOneControls();
    declareStepTwoControls();
    declareStepThreeControls();
    declareFinishControls();
    declareLoadCheckControls();
}

namespace {

std::vector<std::pair<const char*, const StringList*>> listTable(const RouteWizard& s) {
    return {
        {"TV_Pict11", &s.TV_Pict11},
        {"TV_Pict12", &s.TV_Pict12},
        {"TV_Pict13", &s.TV_Pict13},
        {"TV_Pict14", &s.TV_Pict14},
        {"TV_Pict15", &s.TV_Pict15},
        {"TV_Pict16", &s.TV_Pict16},
        {"TV_Pict21", &s.TV_Pict21},
        {"TV_Pict22", &s.TV_Pict22},
        {"TV_Stok", &s.TV_Stok},
        {"TV_Stok2", &s.TV_Stok2},
        {"TV_Kmpl_Soed", &s.TV_Kmpl_Soed},
        {"TV_Kmpl_Soed3", &s.TV_Kmpl_Soed3},
        {"TV_Norm_Soed", &s.TV_Norm_Soed},
        {"TV_Norm_Soed2", &s.TV_Norm_Soed2},
        {"TV_Podves", &s.TV_Podves},
        {"TV_Podves_AI", &s.TV_Podves_AI},
        {"TV_Stena_U", &s.TV_Stena_U},
        {"TV_Stena_U_AI", &s.TV_Stena_U_AI},
        {"TV_Ptl_U", &s.TV_Ptl_U},
        {"TV_Ptl_U_AI", &s.TV_Ptl_U_AI},
        {"TV_Pol_U", &s.TV_Pol_U},
        {"TV_Pol_U_AI", &s.TV_Pol_U_AI},
        {"TV_Stena_Sb", &s.TV_Stena_Sb},
        {"TV_Stena_Sb_AI", &s.TV_Stena_Sb_AI},
        {"TV_Ptl_Sb", &s.TV_Ptl_Sb},
        {"TV_Ptl_Sb_AI", &s.TV_Ptl_Sb_AI},
        {"TV_Pol_Sb", &s.TV_Pol_Sb},
        {"TV_Pol_Sb_AI", &s.TV_Pol_Sb_AI},
        {"TV_Pict31", &s.TV_Pict31},
        {"TV_Pict31_AI", &s.TV_Pict31_AI},
        {"TV_Pict32", &s.TV_Pict32},
        {"TV_Pict32_AI", &s.TV_Pict32_AI},
        {"TV_Pict33", &s.TV_Pict33},
        {"TV_Norm_Soed3", &s.TV_Norm_Soed3},
        {"TV_Norm_Soed3D", &s.TV_Norm_Soed3D},
        {"TV_Podv_Sb", &s.TV_Podv_Sb},
        {"TV_ComBox_Kons_AI", &s.TV_ComBox_Kons_AI},
        {"TV_Kmpl_Podves", &s.TV_Kmpl_Podves},
        {"TV_Stok_3", &s.TV_Stok_3},
        {"TV_Anker", &s.TV_Anker},
        {"TV_ShowSpec", &s.TV_ShowSpec},
    };
}

std::vector<const Group*> groupTable(const RouteWizard& s) {
    return {
        &s.TV_Virt_Speka,     &s.TV_Virt_Speka1,
        &s.TV_Metiz_11,       &s.TV_Virt_Speka_21,
        &s.TV_Virt_Speka_22,  &s.TV_Virt_Speka_21D,
        &s.TV_Virt_Speka_22D, &s.TV_Virt_Speka_31,
        &s.TV_Virt_Speka_32,  &s.TV_Out,
        &s.TV_Out1,
    };
}

using Value = std::pair<const char*, std::string>;

std::vector<Value> valueTable(const RouteWizard& s) {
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
        {"Step1_Cancelled", s.Step1_Cancelled},
        {"Wizard_Done", s.Wizard_Done},
        {"Hanger_Key", s.Hanger_Key},
        {"Fixing_Suffix", s.Fixing_Suffix},
        {"Prj_Row_Count", whole(s.Prj_Row_Count)},
        {"Answer_Transfer", s.Answer_Transfer},
        {"Answer_Delete", s.Answer_Delete},
    };
}

}  // namespace

const StringList* RouteWizard::listByName(std::string_view name) const {
    for (const auto& [listName, list] : listTable(*this))
        if (name == listName) return list;
    for (const Group* group : groupTable(*this))
        if (const StringList* list = group->listByName(name)) return list;
    return nullptr;
}

std::optional<std::string> RouteWizard::valueByName(std::string_view name) const {
    for (auto& [valueName, value] : valueTable(*this))
        if (name == valueName) return std::move(value);
    return std::nullopt;
}

std::vector<std::string> RouteWizard::listNames() const {
    std::vector<std::string> names;
    for (const auto& entry : listTable(*this)) names.emplace_back(entry.first);
    for (const Group* group : groupTable(*this))
        for (auto& name : group->listNames()) names.push_back(std::move(name));
    return names;
}

std::vector<std::string> RouteWizard::valueNames() const {
    std::vector<std::string> names;
    for (const auto& entry : valueTable(*this)) names.emplace_back(entry.first);
    return names;
}

}  // namespace brenvoll::wizard
