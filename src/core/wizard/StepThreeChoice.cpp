// Step 3 before the hanger is confirmed: the spacing with the hanger count, and the chain of choices from the
// mounting place down to the kit view.
#include "core/store/CatalogStore.h"
#include "core/text/Cp1251.h"
#include "core/text/Errors.h"
#include "core/text/Quantity.h"
#include "core/wizard/HangerVariants.h"
#include "core/wizard/KitFiles.h"
#include "core/wizard/Lines.h"
#include "core/wizard/RouteWizard.h"
#include "core/wizard/StepThreeBoxes.h"

namespace brenvoll::wizard {

using namespace stepthree;
using store::List;
using text::w;

namespace {

const std::string& assembled() {
    static const std::string text = w("Сборный");
    return text;
}

const std::string& unitary() {
    static const std::string text = w("Унитарный");
    return text;
}

struct PlaceLists {
    const StringList& assembled;
    const StringList& assembledAI;
    const StringList& unitary;
    const StringList& unitaryAI;
};

std::optional<PlaceLists> placeLists(const RouteWizard& s, std::string_view place) {
    if (place == w("Настенный"))
        return PlaceLists{s.TV_Stena_Sb, s.TV_Stena_Sb_AI, s.TV_Stena_U, s.TV_Stena_U_AI};
    if (place == w("Потолочный")) return PlaceLists{s.TV_Ptl_Sb, s.TV_Ptl_Sb_AI, s.TV_Ptl_U, s.TV_Ptl_U_AI};
    if (place == w("Напольный")) return PlaceLists{s.TV_Pol_Sb, s.TV_Pol_Sb_AI, s.TV_Pol_U, s.TV_Pol_U_AI};
    return std::nullopt;
}

int absIndexOf(std::string_view text) {
    return static_cast<int>(text::parseWhole(text));
}

bool startsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

}  // namespace

void RouteWizard::MaskEd_31Change(std::string_view typed) {
    // The hangers are counted while the hanger choice is open; after a confirmation the rows stand as
    // computed.
    if (!controls.enabled("Pan_Podves")) return;
    controls.setText("MaskEd_31", std::string(typed));
    const text::Decimal spacing = text::Decimal::parse(typed);
    if (spacing > text::Decimal::parse("1,5"))
        prompter_->message(w("Не рекомендуется делать расстоянии между подвесами более 1,5 метра!"));
    if (spacing > Tray_Total) {
        prompter_->message(w("Расстояние между подвесами не может быть больше длины трассы !"));
        return;
    }
    if (spacing <= text::Decimal()) {
        prompter_->message(w("Задайте  отличное от нуля расстояние между подвесами!"));
        return;
    }
    Hanger_Count = text::supportsAlong(Tray_Total, spacing);
    controls.setText("Ed_Kol_Podves", text::formatWhole(Hanger_Count));
}

void RouteWizard::ComBox_Vid_KrepChange() {
    controls.disable("But_Nazad_3");
    controls.disable("But_Gotovo_3");
    for (const ChoiceBox* box : {&kVariantBox, &kConsoleBox, &kProfileBox, &kProfileLengthBox})
        closeBox(controls, *box);
    hideBox(controls, kLengthBox);
    TV_Norm_Soed3.clear();
    TV_Pict33.clear();
    controls.disable("OK_31");
    // The unitary hangers of the place picked before cannot be chosen for this one.
    TV_Pict31.clear();
    TV_Pict31_AI.clear();
    controls.select("TV_Pict31", -1);

    std::vector<std::string> constructions;
    if (const auto lists = placeLists(*this, controls.chosenItem("ComBox_Vid_Krep"))) {
        if (!lists->assembled.empty()) constructions.push_back(assembled());
        if (!lists->unitary.empty()) constructions.push_back(unitary());
    }
    controls.setItems("ComBox_31", std::move(constructions));
    // A discarded hanger choice hid the construction box; a new place opens it again.
    controls.show("ComBox_31");
    controls.focus("ComBox_31");
}

void RouteWizard::ComBox_31Change() {
    const std::string construction = controls.chosenItem("ComBox_31");
    if (construction.empty()) return;
    controls.disable("But_Gotovo_3");
    showOnly(controls, "TV_Pict31");
    TV_Pict31.clear();
    TV_Pict31_AI.clear();
    controls.select("TV_Pict31", -1);
    TV_Norm_Soed3.clear();
    TV_Pict33.clear();
    for (const ChoiceBox* box : {&kVariantBox, &kConsoleBox, &kProfileBox, &kProfileLengthBox})
        closeBox(controls, *box);
    hideBox(controls, kLengthBox);
    controls.disable("OK_31");

    const std::string place = controls.chosenItem("ComBox_Vid_Krep");
    const auto lists = placeLists(*this, place);
    if (!lists) return;
    if (construction == unitary()) {
        TV_Pict31 = lists->unitary;
        TV_Pict31_AI = lists->unitaryAI;
        return;
    }
    if (construction != assembled()) return;

    const auto type = trayTypeIndex(Tray_Type);
    std::vector<std::string> variants;
    for (const std::string& absIndex : lists->assembledAI) {
        const HangerVariant* variant = findHangerVariant(logicField(absIndexOf(absIndex), 101, 50));
        // The studs with MBRX and TGZF come with the studs variant; no base part names them.
        if (!variant || variant->kind == VariantKind::StudsMbrx || variant->place != place || !type) continue;
        // A variant whose rows cannot be computed for this tray type is not offered.
        if (variantComputable(*variant, *type)) variants.push_back(variant->text);
        if (variant->kind == VariantKind::StudsWithProfile && isMbrxTray(Tray_Code))
            variants.push_back(variantOf(VariantKind::StudsMbrx).text);
    }
    controls.setText("Label_Vid_Podves", w("Вид подвеса:"));
    controls.setItems("ComBox_Vid_Podves", std::move(variants));
    openBox(controls, kVariantBox);
}

void RouteWizard::ComBox_Vid_PodvesClick() {
    variantLoaded_ = false;
    TV_Pict31.clear();
    TV_Pict31_AI.clear();
    controls.select("TV_Pict31", -1);
    TV_Pict33.clear();
    TV_Podv_Sb.clear();
    TV_Norm_Soed3.clear();
    showOnly(controls, "TV_Pict33");
    for (const ChoiceBox* box : {&kConsoleBox, &kProfileBox, &kProfileLengthBox}) closeBox(controls, *box);
    hideBox(controls, kLengthBox);

    const HangerVariant* variant = findHangerVariant(controls.chosenItem("ComBox_Vid_Podves"));
    const auto type = trayTypeIndex(Tray_Type);
    if (!variant || !type) return;
    const size_t t = static_cast<size_t>(*type);
    if (const std::string& picture = variant->pictures[t]; !picture.empty()) {
        bool shown = false;
        try {
            shown = pictures_->canShow(store_->hostPath(picture));
        } catch (const AppError&) {
        }
        if (!shown) throw FileError(w("Не удаётся открыть файл ") + store_->CatalogPath(picture));
        Image_31 = picture;
    }
    const std::string& kit = variant->kits[t];
    if (!kit.empty()) {
        loadRequiredList(kit, TV_Podv_Sb);
        if (!variant->hangerKey.empty()) Hanger_Key = variant->hangerKey;
    }
    if (!variant->fixingSuffixes[t].empty()) Fixing_Suffix = variant->fixingSuffixes[t];
    if (variant->kind == VariantKind::Plank && *type == kRolled) TV_Pict33 = TV_Podv_Sb;
    variantLoaded_ = true;
}

void RouteWizard::ComBox_Vid_PodvesChange() {
    controls.disable("OK_31");
    const HangerVariant* variant = findHangerVariant(controls.chosenItem("ComBox_Vid_Podves"));
    if (!variant || !variantLoaded_) return;
    switch (variant->kind) {
        case VariantKind::Console: {
            std::vector<std::string> consoles;
            TV_ComBox_Kons_AI.clear();
            for (const std::string& absIndex : TV_Podves_AI) {
                const std::string_view name = store_->Entry(List::TV_Name, absIndexOf(absIndex));
                if (!startsWith(name, consoleNamePrefix())) continue;
                consoles.emplace_back(name);
                TV_ComBox_Kons_AI.push_back(absIndex);
            }
            controls.setItems("ComBox_Kons_Sp", std::move(consoles));
            controls.setText("Label_Konsol", w("Консоль"));
            openBox(controls, kConsoleBox);
            break;
        }
        case VariantKind::Plank: {
            std::optional<int> plank;
            for (const std::string& absIndex : TV_Podves_AI)
                if (startsWith(store_->Entry(List::TV_Name, absIndexOf(absIndex)), plankNamePrefix()))
                    plank = absIndexOf(absIndex);
            if (!plank) {
                prompter_->message(
                    w("Среди подвесов этого лотка нет планки суппорта, поэтому суппорт рассчитать нельзя !"));
                return;
            }
            TV_Pict33 = TV_Podv_Sb;
            TV_Pict33.insert(TV_Pict33.begin(),
                             MakeKitViewLine(store_->Entry(List::TV_Cod, *plank),
                                             store_->Entry(List::TV_Name, *plank), w("1   Шт")));
            TV_Norm_Soed3 = TV_Pict33;
            showOnly(controls, "TV_Pict33");
            controls.enable("OK_31");
            break;
        }
        case VariantKind::StudsWithProfile:
        case VariantKind::StudsMbrx: {
            std::vector<std::string> items;
            for (const Stud& stud : studs()) items.push_back(stud.item);
            controls.setItems("ComBox_Kons_Sp", std::move(items));
            controls.setText("Label_Konsol", w("Шпилька"));
            openBox(controls, kConsoleBox);
            break;
        }
        case VariantKind::Tape:
            controls.setItems("ComBox_Shp_L", tapeLengths());
            controls.show("ComBox_Shp_L");
            controls.show("Label_Shp_L");
            break;
    }
}

void RouteWizard::ComBox_Kons_SpClick() {
    const HangerVariant* variant = findHangerVariant(controls.chosenItem("ComBox_Vid_Podves"));
    if (!variant || !variant->hasConsole() || !variantLoaded_) return;
    const std::string picked = controls.chosenItem("ComBox_Kons_Sp");
    std::optional<int> console;
    for (const std::string& absIndex : TV_ComBox_Kons_AI)
        if (store_->Entry(List::TV_Name, absIndexOf(absIndex)) == picked) console = absIndexOf(absIndex);
    if (!console) return;
    TV_Pict33 = TV_Podv_Sb;
    TV_Pict33.insert(TV_Pict33.begin(), MakeKitViewLine(store_->Entry(List::TV_Cod, *console),
                                                        store_->Entry(List::TV_Name, *console), w("1   Шт")));
    TV_Norm_Soed3 = TV_Pict33;
    showOnly(controls, "TV_Pict33");
    controls.enable("OK_31");
}

void RouteWizard::ComBox_Kons_SpChange() {
    hideBox(controls, kLengthBox);
    closeBox(controls, kProfileBox);
    closeBox(controls, kProfileLengthBox);
    const HangerVariant* variant = findHangerVariant(controls.chosenItem("ComBox_Vid_Podves"));
    if (!variant || !variant->hasStuds() || !variantLoaded_) return;
    controls.setItems("ComBox_Shp_L", studLengths());
    openBox(controls, kLengthBox);
    TV_Norm_Soed3.clear();
    TV_Pict33.clear();
    controls.disable("OK_31");
}

void RouteWizard::ComBox_Shp_LChange() {
    closeBox(controls, kProfileBox);
    closeBox(controls, kProfileLengthBox);
    TV_Norm_Soed3.clear();
    TV_Pict33.clear();
    controls.disable("OK_31");
    const HangerVariant* variant = findHangerVariant(controls.chosenItem("ComBox_Vid_Podves"));
    if (!variant || !variantLoaded_) return;
    const std::string length = controls.chosenItem("ComBox_Shp_L");
    if (variant->kind == VariantKind::StudsWithProfile) {
        std::vector<std::string> items;
        if (const auto type = trayTypeIndex(Tray_Type))
            for (const Profile* profile : profilesFor(*type)) items.push_back(profile->item);
        controls.setItems("ComBox_Profil", std::move(items));
        openBox(controls, kProfileBox);
    } else if (variant->kind == VariantKind::StudsMbrx) {
        const Stud* stud = findStud(controls.chosenItem("ComBox_Kons_Sp"));
        const std::string kit = stud ? studKitMbrx(*stud, length) : std::string();
        if (kit.empty()) return;
        loadRequiredList(kit, TV_Pict33);
        TV_Norm_Soed3 = TV_Pict33;
        Hanger_Key = stud->hangerKey;
        Fixing_Suffix = stud->fixingSuffix;
        controls.enable("OK_31");
    } else if (variant->kind == VariantKind::Tape) {
        // One kit serves every tape length: the length only decides the rolls.
        loadRequiredList(tape().kit, TV_Pict33);
        TV_Norm_Soed3 = TV_Pict33;
        Hanger_Key = tape().hangerKey;
        Fixing_Suffix = tape().fixingSuffix;
        controls.enable("OK_31");
    }
}

void RouteWizard::ComBox_ProfilChange() {
    closeBox(controls, kProfileLengthBox);
    TV_Norm_Soed3.clear();
    TV_Pict33.clear();
    controls.disable("OK_31");
    const auto type = trayTypeIndex(Tray_Type);
    controls.setItems("ComBox_Prof_L", type ? profileLengths(widthKey(Tray_Code), *type) : StringList{});
    openBox(controls, kProfileLengthBox);
}

void RouteWizard::ComBox_Prof_LClick() {
    TV_Norm_Soed3.clear();
    TV_Pict33.clear();
    showOnly(controls, "TV_Pict33");
    const Stud* stud = findStud(controls.chosenItem("ComBox_Kons_Sp"));
    const Profile* profile = findProfile(controls.chosenItem("ComBox_Profil"));
    const std::string pieceLength = controls.chosenItem("ComBox_Prof_L");
    const auto type = trayTypeIndex(Tray_Type);
    if (!stud || !profile || pieceLength.empty() || !type) return;
    const std::string kit = studKitWithProfile(*stud, *type, controls.chosenItem("ComBox_Shp_L"));
    if (kit.empty()) return;
    StringList view;
    loadRequiredList(kit, view);
    Hanger_Key = stud->hangerKey;
    Fixing_Suffix = stud->fixingSuffix;
    view.insert(view.begin(), MakeKitViewLine(profile->code, profile->item, pieceLength + w(" М")));
    TV_Pict33 = view;
    TV_Norm_Soed3 = std::move(view);
    controls.enable("OK_31");
}

void RouteWizard::TV_Pict31Click(std::optional<size_t> row) {
    if (!row || *row >= TV_Pict31.size() || !controls.enabled("Pan_Podves")) return;
    controls.select("TV_Pict31", static_cast<int>(*row));
    Label_Pdv = TV_Pict31[*row];
    Label_AI_Podves = TV_Pict31_AI.at(*row);
    const int hanger = absIndexOf(Label_AI_Podves);
    showPicture(Image_31, ProductPicturePath(hanger));
    Hanger_Key = store_->Entry(List::TV_Cod, hanger);
    TV_Kmpl_Podves.clear();
    if (!LoadCatalogList(hangerKitPath(Hanger_Key, Tray_Hanger_Key), TV_Norm_Soed3))
        prompter_->message(w("Коплект деталей для подвеса не найден!"));
    controls.enable("OK_31");
}

}  // namespace brenvoll::wizard
