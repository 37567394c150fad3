// Step 3 before the hanger is confirmed: the spacing with the hanger count, and the chain of choices from the
// mounting place down to the kit view.
#include "core/wizard/StepThree.h"

#include "core/store/CatalogStore.h"
#include "core/text/Cp1251.h"
#include "core/text/Errors.h"
#include "core/text/Quantity.h"
#include "core/wizard/HangerVariants.h"
#include "core/wizard/KitFiles.h"
#include "core/wizard/Lines.h"
#include "core/wizard/StepThreeBoxes.h"

namespace brenvoll::wizard {

using namespace stepthree;
using store::List;
using text::w;

namespace {

// Builds step 3's hanger choice up to the kit view that OK_31 confirms. A typed spacing gives the
// hanger count. The chosen mounting place (ComBox_Vid_Krep) offers an assembled or unitary
// construction, by which of that place's lists in the wizard state hold entries. A unitary
// construction fills TV_Pict31, and a row click loads that hanger's kit. An assembled one goes
// down the chain of variant, console or stud, length, profile and profile length. Each pick closes
// the boxes after it, clears TV_Pict33 and TV_Norm_Soed3 and disables OK_31, which comes back only
// when a finished kit view is built; Hanger_Key and Fixing_Suffix are set along the way.
const std::string& assembled() {
    static const std::string text = w("Сборный");
    return text;
}

// Built once by w and kept in a static, so the returned reference stays valid; ComBox_31Change
// compares the chosen construction against it.
const std::string& unitary() {
    static const std::string text = w("Унитарный");
    return text;
}

// References into the wizard state, valid only while that state lives. Each *AI list holds, at the
// same position, the catalog index as text for the entry of its item list; TV_Pict31Click relies
// on that pairing.
struct PlaceLists {
    const StringList& assembled;
    const StringList& assembledAI;
    const StringList& unitary;
    const StringList& unitaryAI;
};

// Any place text other than the three names, including an empty one when no place is chosen, gives
// none, and callers then offer nothing.
std::optional<PlaceLists> placeLists(const WizardState& s, std::string_view place) {
    if (place == w("Настенный"))
        return PlaceLists{s.TV_Stena_Sb, s.TV_Stena_Sb_AI, s.TV_Stena_U, s.TV_Stena_U_AI};
    if (place == w("Потолочный")) return PlaceLists{s.TV_Ptl_Sb, s.TV_Ptl_Sb_AI, s.TV_Ptl_U, s.TV_Ptl_U_AI};
    if (place == w("Напольный")) return PlaceLists{s.TV_Pol_Sb, s.TV_Pol_Sb_AI, s.TV_Pol_U, s.TV_Pol_U_AI};
    return std::nullopt;
}

// The AI lists keep catalog indexes as text; this parses one and narrows it to int.
int absIndexOf(std::string_view text) {
    return static_cast<int>(text::parseWhole(text));
}

// substr clamps at the text's end, so a text shorter than the prefix compares unequal instead of
// failing.
bool startsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

}  // namespace

// The order of checks decides the outcome: over 1,5 only warns and goes on; over the route length
// or not above zero stops, and Hanger_Count keeps its previous value.
void StepThree::MaskEd_31Change(std::string_view typed) {
    // The hangers are counted while the hanger choice is open; after a confirmation the rows stand as
    // computed.
    if (!controls_.enabled("Pan_Podves")) return;
    // Stored before the checks, so the field shows what was typed even when the spacing is
    // rejected.
    controls_.setText("MaskEd_31", std::string(typed));
    const text::Decimal spacing = text::Decimal::parse(typed);
    if (spacing > text::Decimal::parse("1,5"))
        prompter_.message(w("Не рекомендуется делать расстоянии между подвесами более 1,5 метра!"));
    // Tested before the zero check, so a spacing longer than the route gets only this message.
    if (spacing > state_.Tray_Total) {
        prompter_.message(w("Расстояние между подвесами не может быть больше длины трассы !"));
        return;
    }
    if (spacing <= text::Decimal()) {
        prompter_.message(w("Задайте  отличное от нуля расстояние между подвесами!"));
        return;
    }
    state_.Hanger_Count = text::supportsAlong(state_.Tray_Total, spacing);
    controls_.setText("Ed_Kol_Podves", text::formatWhole(state_.Hanger_Count));
}

// A new place starts the chain again: the back and done buttons stay disabled until a hanger is
// confirmed.
void StepThree::ComBox_Vid_KrepChange() {
    controls_.disable("But_Nazad_3");
    controls_.disable("But_Gotovo_3");
    for (const ChoiceBox* box : {&kVariantBox, &kConsoleBox, &kProfileBox, &kProfileLengthBox})
        closeBox(controls_, *box);
    // The length box is only hidden: its items are always set again before it is shown.
    hideBox(controls_, kLengthBox);
    state_.TV_Norm_Soed3.clear();
    state_.TV_Pict33.clear();
    controls_.disable("OK_31");
    // The unitary hangers of the place picked before cannot be chosen for this one.
    state_.TV_Pict31.clear();
    state_.TV_Pict31_AI.clear();
    // Index -1 leaves TV_Pict31 with no selected row.
    controls_.select("TV_Pict31", -1);

    std::vector<std::string> constructions;
    // A construction is offered only when the place's list of that kind has entries; an unknown
    // place leaves ComBox_31 empty but shown.
    if (const auto lists = placeLists(state_, controls_.chosenItem("ComBox_Vid_Krep"))) {
        if (!lists->assembled.empty()) constructions.push_back(assembled());
        if (!lists->unitary.empty()) constructions.push_back(unitary());
    }
    controls_.setItems("ComBox_31", std::move(constructions));
    // A discarded hanger choice hid the construction box; a new place opens it again.
    controls_.show("ComBox_31");
    controls_.focus("ComBox_31");
}

void StepThree::ComBox_31Change() {
    const std::string construction = controls_.chosenItem("ComBox_31");
    // An empty choice returns before anything is cleared, so the current view stays.
    if (construction.empty()) return;
    controls_.disable("But_Gotovo_3");
    showOnly(controls_, "TV_Pict31");
    state_.TV_Pict31.clear();
    state_.TV_Pict31_AI.clear();
    controls_.select("TV_Pict31", -1);
    state_.TV_Norm_Soed3.clear();
    state_.TV_Pict33.clear();
    for (const ChoiceBox* box : {&kVariantBox, &kConsoleBox, &kProfileBox, &kProfileLengthBox})
        closeBox(controls_, *box);
    hideBox(controls_, kLengthBox);
    controls_.disable("OK_31");

    const std::string place = controls_.chosenItem("ComBox_Vid_Krep");
    const auto lists = placeLists(state_, place);
    // An unknown place returns after the clearing, leaving every later box closed.
    if (!lists) return;
    // Unitary hangers are picked straight from TV_Pict31; no further box opens.
    if (construction == unitary()) {
        state_.TV_Pict31 = lists->unitary;
        state_.TV_Pict31_AI = lists->unitaryAI;
        return;
    }
    if (construction != assembled()) return;

    // Without a tray type index no variant passes the loop, so the variant box opens empty.
    const auto type = trayTypeIndex(state_.Tray_Type);
    std::vector<std::string> variants;
    for (const std::string& absIndex : lists->assembledAI) {
        // The variant's name is read from the catalog's logic field of each assembled hanger and
        // looked up among the known variants.
        const HangerVariant* variant = findHangerVariant(catalog_.logicField(absIndexOf(absIndex), 101, 50));
        // The studs with MBRX and TGZF come with the studs variant; no base part names them.
        if (!variant || variant->kind == VariantKind::StudsMbrx || variant->place != place || !type) continue;
        // A variant whose rows cannot be computed for this tray type is not offered.
        if (variantComputable(*variant, *type)) variants.push_back(variant->text);
        // When the tray's code marks it as an MBRX tray, the MBRX studs variant is offered right
        // after each studs-with-profile entry.
        if (variant->kind == VariantKind::StudsWithProfile && isMbrxTray(state_.Tray_Code))
            variants.push_back(variantOf(VariantKind::StudsMbrx).text);
    }
    controls_.setText("Label_Vid_Podves", w("Вид подвеса:"));
    controls_.setItems("ComBox_Vid_Podves", std::move(variants));
    openBox(controls_, kVariantBox);
}

void StepThree::ComBox_Vid_PodvesClick() {
    // Cleared first, so an early return or the thrown FileError leaves the later Change handlers
    // closed.
    variantLoaded_ = false;
    state_.TV_Pict31.clear();
    state_.TV_Pict31_AI.clear();
    controls_.select("TV_Pict31", -1);
    state_.TV_Pict33.clear();
    state_.TV_Podv_Sb.clear();
    state_.TV_Norm_Soed3.clear();
    showOnly(controls_, "TV_Pict33");
    for (const ChoiceBox* box : {&kConsoleBox, &kProfileBox, &kProfileLengthBox}) closeBox(controls_, *box);
    hideBox(controls_, kLengthBox);

    const HangerVariant* variant = findHangerVariant(controls_.chosenItem("ComBox_Vid_Podves"));
    const auto type = trayTypeIndex(state_.Tray_Type);
    if (!variant || !type) return;
    // Pictures, kits and fixing suffixes are indexed by the tray type, so each variant can differ
    // per type.
    const size_t t = static_cast<size_t>(*type);
    if (const std::string& picture = variant->pictures[t]; !picture.empty()) {
        // A picture the catalog cannot show stops the operation with the file's full path in the
        // error.
        if (!catalog_.canShowPicture(picture))
            throw FileError(w("Не удаётся открыть файл ") + store_.CatalogPath(picture));
        state_.Image_31 = picture;
    }
    const std::string& kit = variant->kits[t];
    if (!kit.empty()) {
        // The kit goes to TV_Podv_Sb, which showKitHeadedBy copies once a console or plank heads
        // it.
        catalog_.loadRequiredList(kit, state_.TV_Podv_Sb);
        // An empty hangerKey in the variant leaves the key from an earlier pick in place.
        if (!variant->hangerKey.empty()) state_.Hanger_Key = variant->hangerKey;
    }
    if (!variant->fixingSuffixes[t].empty()) state_.Fixing_Suffix = variant->fixingSuffixes[t];
    // For a plank on a rolled tray the kit is shown at once, before the plank search of
    // ComBox_Vid_PodvesChange.
    if (variant->kind == VariantKind::Plank && *type == kRolled) state_.TV_Pict33 = state_.TV_Podv_Sb;
    variantLoaded_ = true;
}

void StepThree::ComBox_Vid_PodvesChange() {
    controls_.disable("OK_31");
    const HangerVariant* variant = findHangerVariant(controls_.chosenItem("ComBox_Vid_Podves"));
    // Runs only after ComBox_Vid_PodvesClick loaded the same variant's picture and kit.
    if (!variant || !variantLoaded_) return;
    switch (variant->kind) {
        case VariantKind::Console: {
            std::vector<std::string> consoles;
            state_.TV_ComBox_Kons_AI.clear();
            // TV_ComBox_Kons_AI is kept in step with the console names, so ComBox_Kons_SpClick can
            // map a picked name back to its catalog index.
            for (const std::string& absIndex : state_.TV_Podves_AI) {
                const std::string_view name = store_.Entry(List::TV_Name, absIndexOf(absIndex));
                if (!startsWith(name, consoleNamePrefix())) continue;
                consoles.emplace_back(name);
                state_.TV_ComBox_Kons_AI.push_back(absIndex);
            }
            controls_.setItems("ComBox_Kons_Sp", std::move(consoles));
            controls_.setText("Label_Konsol", w("Консоль"));
            openBox(controls_, kConsoleBox);
            break;
        }
        case VariantKind::Plank: {
            std::optional<int> plank;
            // Every match overwrites plank, so the last plank in TV_Podves_AI heads the kit.
            for (const std::string& absIndex : state_.TV_Podves_AI)
                if (startsWith(store_.Entry(List::TV_Name, absIndexOf(absIndex)), plankNamePrefix()))
                    plank = absIndexOf(absIndex);
            if (!plank) {
                prompter_.message(
                    w("Среди подвесов этого лотка нет планки суппорта, поэтому суппорт рассчитать нельзя !"));
                return;
            }
            showKitHeadedBy(*plank);
            break;
        }
        case VariantKind::StudsWithProfile:
        case VariantKind::StudsMbrx: {
            std::vector<std::string> items;
            for (const Stud& stud : studs()) items.push_back(stud.item);
            controls_.setItems("ComBox_Kons_Sp", std::move(items));
            controls_.setText("Label_Konsol", w("Шпилька"));
            openBox(controls_, kConsoleBox);
            break;
        }
        // Shown without Label43 and without focus, unlike openBox; a length pick then goes to
        // ComBox_Shp_LChange.
        case VariantKind::Tape:
            controls_.setItems("ComBox_Shp_L", tapeLengths());
            controls_.show("ComBox_Shp_L");
            controls_.show("Label_Shp_L");
            break;
    }
}

void StepThree::ComBox_Kons_SpClick() {
    const HangerVariant* variant = findHangerVariant(controls_.chosenItem("ComBox_Vid_Podves"));
    if (!variant || !variant->hasConsole() || !variantLoaded_) return;
    const std::string picked = controls_.chosenItem("ComBox_Kons_Sp");
    std::optional<int> console;
    for (const std::string& absIndex : state_.TV_ComBox_Kons_AI)
        if (store_.Entry(List::TV_Name, absIndexOf(absIndex)) == picked) console = absIndexOf(absIndex);
    if (!console) return;
    showKitHeadedBy(*console);
}

// The kit view is TV_Podv_Sb with the product on top at a quantity of one piece; the normative kit
// TV_Norm_Soed3 is set to the same rows, and OK_31 opens.
void StepThree::showKitHeadedBy(int product) {
    state_.TV_Pict33 = state_.TV_Podv_Sb;
    state_.TV_Pict33.insert(state_.TV_Pict33.begin(),
                            MakeKitViewLine(store_.Entry(List::TV_Cod, product),
                                            store_.Entry(List::TV_Name, product), w("1   Шт")));
    state_.TV_Norm_Soed3 = state_.TV_Pict33;
    showOnly(controls_, "TV_Pict33");
    controls_.enable("OK_31");
}

void StepThree::ComBox_Kons_SpChange() {
    hideBox(controls_, kLengthBox);
    closeBox(controls_, kProfileBox);
    closeBox(controls_, kProfileLengthBox);
    const HangerVariant* variant = findHangerVariant(controls_.chosenItem("ComBox_Vid_Podves"));
    // Only stud variants go on to a length; for a console variant it returns after closing the
    // later boxes, keeping the view ComBox_Kons_SpClick built.
    if (!variant || !variant->hasStuds() || !variantLoaded_) return;
    controls_.setItems("ComBox_Shp_L", studLengths());
    openBox(controls_, kLengthBox);
    state_.TV_Norm_Soed3.clear();
    state_.TV_Pict33.clear();
    controls_.disable("OK_31");
}

void StepThree::ComBox_Shp_LChange() {
    closeBox(controls_, kProfileBox);
    closeBox(controls_, kProfileLengthBox);
    state_.TV_Norm_Soed3.clear();
    state_.TV_Pict33.clear();
    controls_.disable("OK_31");
    const HangerVariant* variant = findHangerVariant(controls_.chosenItem("ComBox_Vid_Podves"));
    if (!variant || !variantLoaded_) return;
    const std::string length = controls_.chosenItem("ComBox_Shp_L");
    if (variant->kind == VariantKind::StudsWithProfile) {
        std::vector<std::string> items;
        if (const auto type = trayTypeIndex(state_.Tray_Type))
            for (const Profile* profile : profilesFor(*type)) items.push_back(profile->item);
        controls_.setItems("ComBox_Profil", std::move(items));
        openBox(controls_, kProfileBox);
    } else if (variant->kind == VariantKind::StudsMbrx) {
        // An unknown stud or a length without an MBRX kit returns with OK_31 still disabled.
        const Stud* stud = findStud(controls_.chosenItem("ComBox_Kons_Sp"));
        const std::string kit = stud ? studKitMbrx(*stud, length) : std::string();
        if (kit.empty()) return;
        catalog_.loadRequiredList(kit, state_.TV_Pict33);
        state_.TV_Norm_Soed3 = state_.TV_Pict33;
        state_.Hanger_Key = stud->hangerKey;
        state_.Fixing_Suffix = stud->fixingSuffix;
        controls_.enable("OK_31");
    } else if (variant->kind == VariantKind::Tape) {
        // One kit serves every tape length: the length only decides the rolls.
        catalog_.loadRequiredList(tape().kit, state_.TV_Pict33);
        state_.TV_Norm_Soed3 = state_.TV_Pict33;
        state_.Hanger_Key = tape().hangerKey;
        state_.Fixing_Suffix = tape().fixingSuffix;
        controls_.enable("OK_31");
    }
}

// Profile lengths depend on the tray code's width key and the tray type; without a type the box
// opens with no items.
void StepThree::ComBox_ProfilChange() {
    closeBox(controls_, kProfileLengthBox);
    state_.TV_Norm_Soed3.clear();
    state_.TV_Pict33.clear();
    controls_.disable("OK_31");
    const auto type = trayTypeIndex(state_.Tray_Type);
    controls_.setItems("ComBox_Prof_L",
                       type ? profileLengths(widthKey(state_.Tray_Code), *type) : StringList{});
    openBox(controls_, kProfileLengthBox);
}

void StepThree::ComBox_Prof_LClick() {
    state_.TV_Norm_Soed3.clear();
    state_.TV_Pict33.clear();
    showOnly(controls_, "TV_Pict33");
    const Stud* stud = findStud(controls_.chosenItem("ComBox_Kons_Sp"));
    const Profile* profile = findProfile(controls_.chosenItem("ComBox_Profil"));
    const std::string pieceLength = controls_.chosenItem("ComBox_Prof_L");
    const auto type = trayTypeIndex(state_.Tray_Type);
    // Any choice missing along the chain leaves the cleared view and OK_31 disabled.
    if (!stud || !profile || pieceLength.empty() || !type) return;
    // The kit depends on the stud, tray type and stud length; the profile only adds its own line
    // on top.
    const std::string kit = studKitWithProfile(*stud, *type, controls_.chosenItem("ComBox_Shp_L"));
    if (kit.empty()) return;
    StringList view;
    catalog_.loadRequiredList(kit, view);
    state_.Hanger_Key = stud->hangerKey;
    state_.Fixing_Suffix = stud->fixingSuffix;
    // The profile's quantity is the chosen piece length followed by the metre unit.
    view.insert(view.begin(), MakeKitViewLine(profile->code, profile->item, pieceLength + w(" М")));
    // Copied first, then moved, so the view and the normative kit hold the same rows.
    state_.TV_Pict33 = view;
    state_.TV_Norm_Soed3 = std::move(view);
    controls_.enable("OK_31");
}

void StepThree::TV_Pict31Click(std::optional<size_t> row) {
    // Rows outside the list, and any click after the hanger choice was closed by disabling
    // Pan_Podves, are ignored.
    if (!row || *row >= state_.TV_Pict31.size() || !controls_.enabled("Pan_Podves")) return;
    controls_.select("TV_Pict31", static_cast<int>(*row));
    state_.Label_Pdv = state_.TV_Pict31[*row];
    // at throws when the AI list is shorter than the item list.
    state_.Label_AI_Podves = state_.TV_Pict31_AI.at(*row);
    const int hanger = absIndexOf(state_.Label_AI_Podves);
    catalog_.showPicture(state_.Image_31, catalog_.ProductPicturePath(hanger));
    state_.Hanger_Key = store_.Entry(List::TV_Cod, hanger);
    state_.TV_Kmpl_Podves.clear();
    // The kit file is found by the hanger's code and the tray's hanger key; when it is missing
    // only a message shows, and OK_31 is still enabled.
    if (!catalog_.LoadCatalogList(hangerKitPath(state_.Hanger_Key, state_.Tray_Hanger_Key),
                                  state_.TV_Norm_Soed3))
        prompter_.message(w("Коплект деталей для подвеса не найден!"));
    controls_.enable("OK_31");
}

}  // namespace brenvoll::wizard
