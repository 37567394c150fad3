/*
 * Carries out step 1 of the route wizard. Choosing a tray type fills that type's tray list from
 * the catalog's logic list, and picking a tray shows its picture. Confirming the tray works out
 * the piece count, the joints and the hanger count, writes the tray and cover rows into the spec,
 * and loads the tray's compatibility list; from that list come the connector list, the step-2
 * accessory list and the hanger candidates sorted by place and build. With joints, a connector
 * must then be picked and confirmed, which expands its kit into the connection groups. CancelStep1
 * reopens the tray panel and remembers the tray line and length, so the next ConfirmTray discards
 * only what depends on what changed.
 */
#include "core/wizard/StepOne.h"

#include <array>
#include <stdexcept>

#include "core/store/CatalogStore.h"
#include "core/text/Cp1251.h"
#include "core/text/Errors.h"
#include "core/text/Fields.h"
#include "core/text/Quantity.h"
#include "core/wizard/KitFiles.h"
#include "core/wizard/Lines.h"

namespace brenvoll::wizard {

using store::List;

namespace {

// The catalog words that the fixed-width logic fields are compared with, built once on the first
// call of words().
struct Words {
    std::string rolled = text::w("Прокатный"), wire = text::w("Проволочный"), ladder = text::w("Лестничный");
    std::string tray = text::w("Лоток"), cover = text::w("Крышка"), connector = text::w("Соединитель");
    std::string accessory = text::w("Аксессуар"), transition = text::w("Переход"), corner = text::w("Угол");
    std::string hanger = text::w("Подвес"), rolledCorner = text::w("Угол прокат"), yes = text::w("Да");
    std::string unitary = text::w("Унитарный"), assembled = text::w("Сборный"), base = text::w("Основа");
    std::string wall = text::w("Настенный"), ceiling = text::w("Потолочный"), floor = text::w("Напольный");
    std::string wallFloor = text::w("Настенно-напольный");
};
const Words& words() {
    static const Words k;
    return k;
}

// Positions 0 to 2 are the tray lists of the three types and 3 to 5 their connector lists;
// choiceLists must return the lists in this same order.
constexpr std::array kChoiceLists = {"TV_Pict11", "TV_Pict12", "TV_Pict13",
                                     "TV_Pict14", "TV_Pict15", "TV_Pict16"};
// Codes of the three corners added to the accessory list for wire trays.
constexpr std::array kVirtualCorners = {"virt_01", "virt_02", "virt_03"};

// 0, 1, 2 for the three tray types; none for another text.
std::optional<size_t> typeIndex(const std::string& type) {
    const Words& k = words();
    if (type == k.rolled) return 0;
    if (type == k.wire) return 1;
    if (type == k.ladder) return 2;
    return std::nullopt;
}

std::array<StringList*, 6> choiceLists(WizardState& w) {
    return {&w.TV_Pict11, &w.TV_Pict12, &w.TV_Pict13, &w.TV_Pict14, &w.TV_Pict15, &w.TV_Pict16};
}

// Shows the one choice list at position `shown` (none: hides all six).
void showOnlyChoiceList(controls::ControlStates& controls, std::optional<size_t> shown) {
    // Comparing with an empty optional is false for every k, so none hides all six lists.
    for (size_t k = 0; k < kChoiceLists.size(); ++k) controls.setVisible(kChoiceLists[k], shown == k);
}

// Only the three lists from `first` are searched: 0 for the tray lists, 3 for the connector lists.
// Any other name, a list of the other kind included, throws logic_error.
StringList& listNamed(WizardState& w, std::string_view name, size_t first) {
    const auto lists = choiceLists(w);
    for (size_t k = first; k < first + 3; ++k)
        if (name == kChoiceLists[k]) return *lists[k];
    throw std::logic_error("not a step-1 choice list: " + std::string(name));
}

// The hanger candidates and their place-and-build lists, each together with its _AI list of
// catalog indexes.
void clearHangerLists(WizardState& w) {
    for (StringList* list : {&w.TV_Podves, &w.TV_Podves_AI, &w.TV_Stena_U, &w.TV_Stena_U_AI, &w.TV_Ptl_U,
                             &w.TV_Ptl_U_AI, &w.TV_Pol_U, &w.TV_Pol_U_AI, &w.TV_Stena_Sb, &w.TV_Stena_Sb_AI,
                             &w.TV_Ptl_Sb, &w.TV_Ptl_Sb_AI, &w.TV_Pol_Sb, &w.TV_Pol_Sb_AI})
        list->clear();
}

// Keeps the two lists row for row: a pick line's catalog index sits at the same row, and
// splitHangers reads it back from there.
void addCandidate(StringList& list, StringList& indexes, const std::string& pickLine,
                  const std::string& index) {
    list.push_back(pickLine);
    indexes.push_back(index);
}

// The zero test of the route length: an empty text counts as zero; a text that is no number stops the
// operation.
bool isZeroLength(const std::string& typed) {
    return text::trimBlanks(typed).empty() || text::Decimal::parse(typed).isZero();
}

}  // namespace

StepOne::StepOne(WizardState& state, WizardCatalog& catalog) : StepParts(state, catalog) {}

void StepOne::ChooseTrayType() {
    for (StringList* list : choiceLists(state_)) list->clear();
    // The list the tray was picked from is gone: OK must not confirm a tray the user no longer sees.
    state_.Label_Product = nothingChosen().tray;
    const std::string type = controls_.chosenItem("ComBox_11");
    const auto shown = typeIndex(type);
    // A text that is none of the three types leaves all lists empty, and leaves Tray_Type, the
    // shown list and the cover controls as they were.
    if (!shown) return;
    state_.Tray_Type = type;
    showOnlyChoiceList(controls_, shown);

    StringList& trays = *choiceLists(state_)[*shown];
    const auto& logic = store_.list(List::TV_Logik1);
    const std::string& trayKind = words().tray;
    // Row i of TV_Logik1 matches row i of TV_Cod and TV_Name. A row is a tray of this type when
    // its 20-character fields at 21 and 41 hold the tray kind and the type.
    for (size_t i = 0; i < logic.size(); ++i) {
        if (text::fixedField(logic[i], 21, 20) != trayKind || text::fixedField(logic[i], 41, 20) != type)
            continue;
        const int idx = static_cast<int>(i);
        trays.push_back(MakePickLine(store_.Entry(List::TV_Cod, idx), store_.Entry(List::TV_Name, idx)));
    }

    // The answer stays as it was: a "Да" given for a rolled tray still counts for another type.
    const bool rolled = type == words().rolled;
    controls_.setVisible("Label_Cover", rolled);
    controls_.setVisible("ComBox_Cover", rolled);
    controls_.focus("MaskEd_Dlina");
}

void StepOne::PickTray(std::string_view listName, std::optional<size_t> row) {
    const StringList& list = listNamed(state_, listName, 0);
    // Ignored without a row, past the list's end, or once a confirmed tray has disabled the tray
    // panel.
    if (!row || *row >= list.size() || !controls_.enabled("Pan_Lot")) return;
    state_.Label_Product = list[*row];
    const auto idx = catalog_.FindProductByCode(ReadPickLine(state_.Label_Product).code);
    // A code that is not in the catalog gives an empty picture path.
    catalog_.showPicture(state_.Image_11, idx ? catalog_.ProductPicturePath(*idx) : std::string());
}

void StepOne::AnswerCover() {
    controls_.focus("MaskEd_Dlina");
}

void StepOne::ConfirmTray() {
    const std::string& lengthText = controls_.text("MaskEd_Dlina");
    const bool zeroLength = isZeroLength(lengthText);
    const bool noTray = state_.Label_Product == nothingChosen().tray;
    // Both messages can show before the return, so the user learns of a zero length and of a
    // missing tray at once.
    if (zeroLength) prompter_.message(text::w("Введите отличную от нуля длину трассы!"));
    if (noTray) prompter_.message(text::w("Выберите лоток"));
    if (zeroLength || noTray) return;

    // Checked before anything changes: a tray without a usable piece length cannot be counted.
    const PickLine tray = ReadPickLine(state_.Label_Product);
    const auto idx = catalog_.FindProductByCode(tray.code);
    // A tray line whose code is not in the catalog raises AppError before any state changes.
    if (!idx) throw AppError(text::w("В каталоге нет лотка с кодом ") + tray.code);
    const auto trayLength = catalog_.pieceLength(*idx);
    // A tray with no usable piece length is refused through the catalog, and nothing changes.
    if (!trayLength) return catalog_.refuseUncountable(tray.code);
    const text::Decimal routeLength = text::Decimal::parse(lengthText);
    const std::int64_t trayCount = text::piecesToCover(routeLength, *trayLength);
    // Only whole pieces are laid: 4 pieces of 3 m give a total of 12 m and, below, 3 joints.
    const text::Decimal trayTotal = *trayLength * trayCount;
    const auto hangerCount = hangersAlong(trayTotal);

    // All the changes run inside this call, after every check above has passed.
    catalog_.reportingMissingCodes([&] {
        // A disabled tray panel marks the tray as confirmed: PickTray ignores clicks from then on,
        // and the replay and mayReplay read it.
        controls_.disable("Pan_Lot");
        controls_.enable("Otmena_11");

        // After a cancel, another tray line discards everything built on the tray; the same tray
        // with another length text discards step 3 only; the same line and length keep everything.
        // This runs before the new figures are written and the spec is rebuilt.
        if (state_.Step1_Cancelled) {
            if (state_.Label_Product != state_.Remembered_Line)
                discardAfterTrayChoice();
            else if (lengthText != state_.Remembered_Length)
                discardStepThree();
        }

        state_.Tray_Code = tray.code;
        state_.Tray_Name = tray.name;
        state_.Tray_Length = *trayLength;
        // The type, the kit key and the hanger key come from the tray's logic line (fields at 41,
        // 81 and 86), so Tray_Type now follows the catalog rather than the combo box.
        state_.Tray_Type = catalog_.logicField(*idx, 41, 20);
        state_.Tray_Kit_Key = catalog_.logicField(*idx, 81, 5);
        state_.Tray_Hanger_Key = catalog_.logicField(*idx, 86, 5);
        state_.Tray_Unit = store_.Entry(List::TV_Izm, *idx);

        state_.Tray_Count = trayCount;
        state_.Tray_Total = trayTotal;
        state_.Joint_Count = state_.Tray_Count - 1;
        // Without a usable spacing, Hanger_Count and Ed_Kol_Podves keep their earlier values.
        if (hangerCount) {
            state_.Hanger_Count = *hangerCount;
            controls_.setText("Ed_Kol_Podves", text::formatWhole(state_.Hanger_Count));
        }

        if (state_.Joint_Count < 1) {
            controls_.enable("But_Next");
            // A single piece has no joint: connector rows of an earlier, longer route would be counted
            // wrongly.
            GroupClear(state_.TV_Virt_Speka1);
            GroupClear(state_.TV_Metiz_11);
        }

        const std::string total = state_.Tray_Total.format();
        // The spec is rebuilt from the tray row: one group entry holds the row line, then the
        // code, the TV_Cod1 entry, the name, the total, the unit and the catalog index. Cover rows
        // follow in the same form.
        GroupClear(state_.TV_Virt_Speka);
        GroupAppend(state_.TV_Virt_Speka,
                    {MakeRowLine(RowForm::One, state_.Tray_Code, state_.Tray_Name, total, state_.Tray_Unit),
                     state_.Tray_Code, std::string(store_.Entry(List::TV_Cod1, *idx)), state_.Tray_Name,
                     total, state_.Tray_Unit, std::to_string(*idx)});

        const auto typeList = typeIndex(state_.Tray_Type);
        if (state_.Joint_Count > 0) {
            // With joints, only the type's connector list (position type + 3) is shown; an unknown
            // type hides all six lists.
            showOnlyChoiceList(controls_, typeList ? std::optional<size_t>(*typeList + 3) : std::nullopt);
            if (typeList) controls_.focus(kChoiceLists[*typeList + 3]);
            controls_.setText("Label_Lot", text::w("Выберите соединитель"));
        }

        // The hanger and accessory lists are emptied first because the calls below only append to
        // them. splitHangers must run after listCompatibleProducts, which fills TV_Podves.
        clearHangerLists(state_);
        catalog_.loadRequiredList(compatibilityListPath(state_.Tray_Code), state_.TV_Stok);
        state_.TV_Pict21.clear();
        state_.TV_Pict22.clear();
        listCompatibleProducts();
        splitHangers();

        const Words& k = words();
        // Only places that have at least one unitary or assembled candidate are offered.
        controls_.setItems("ComBox_Vid_Krep", {});
        controls_.setItems("ComBox_31", {});
        if (!state_.TV_Stena_Sb.empty() || !state_.TV_Stena_U.empty())
            controls_.addItem("ComBox_Vid_Krep", k.wall);
        if (!state_.TV_Ptl_Sb.empty() || !state_.TV_Ptl_U.empty())
            controls_.addItem("ComBox_Vid_Krep", k.ceiling);
        if (!state_.TV_Pol_Sb.empty() || !state_.TV_Pol_U.empty())
            controls_.addItem("ComBox_Vid_Krep", k.floor);

        // A single piece leads straight to step 2; otherwise the connector panel opens.
        controls_.enable(state_.Joint_Count < 1 ? "But_Next" : "Pan_Soed");
        controls_.enable("Otmena_11");
    });
}

std::optional<std::int64_t> StepOne::hangersAlong(text::Decimal total) const {
    // A spacing of 0 or one that is no number leaves the count as it was; a count too large to be one is
    // refused here, before anything changes, so that no earlier route's count stays behind unsaid.
    std::optional<text::Decimal> spacing;
    try {
        spacing = text::Decimal::parse(controls_.text("MaskEd_31"));
    } catch (const ConversionError&) {
    }
    if (!spacing || *spacing <= text::Decimal()) return std::nullopt;
    return text::supportsAlong(total, *spacing);
}

// Undoes step 3: its spec groups and lists, the hanger boxes and labels, and the anchor choice; it
// then reopens the hanger panel and closes the anchor panel.
void StepOne::discardStepThree() {
    GroupClear(state_.TV_Virt_Speka_31);
    GroupClear(state_.TV_Virt_Speka_32);
    for (StringList* list : {&state_.TV_Norm_Soed3, &state_.TV_Pict31, &state_.TV_Pict32, &state_.TV_Pict33})
        list->clear();
    controls_.setText("ComBox_Vid_Krep", "");
    controls_.select("ComBox_Vid_Krep", -1);
    for (const char* combo :
         {"ComBox_31", "ComBox_Vid_Podves", "ComBox_Kons_Sp", "ComBox_Profil", "ComBox_Prof_L"})
        controls_.setItems(combo, {});
    for (const char* name :
         {"ComBox_Vid_Podves", "ComBox_Kons_Sp", "ComBox_Shp_L", "ComBox_Profil", "ComBox_Prof_L",
          "Label_Vid_Podves", "Label_Konsol", "Label_Shp_L", "Label43", "Label48", "Label_Profil"})
        controls_.hide(name);
    controls_.disable("But_Gotovo_3");
    state_.Label_Anker = nothingChosen().anchor;
    controls_.enable("Pan_Podves");
    controls_.disable("Pan_Anker");
}

// Undoes everything built on the confirmed tray: the spec groups of all three steps, the connector
// and accessory lists, the route's accessories, the chosen labels and the pictures, then step 3.
void StepOne::discardAfterTrayChoice() {
    for (Group* group :
         {&state_.TV_Virt_Speka, &state_.TV_Virt_Speka1, &state_.TV_Metiz_11, &state_.TV_Virt_Speka_21,
          &state_.TV_Virt_Speka_22, &state_.TV_Virt_Speka_31, &state_.TV_Virt_Speka_32})
        GroupClear(*group);
    for (StringList* list :
         {&state_.TV_Pict14, &state_.TV_Pict15, &state_.TV_Pict16, &state_.TV_Pict21, &state_.TV_Pict22,
          &state_.TV_Norm_Soed, &state_.TV_Norm_Soed2, &state_.TV_Pict31, &state_.TV_Pict31_AI,
          &state_.TV_Pict32, &state_.TV_Pict32_AI, &state_.TV_Norm_Soed3})
        list->clear();
    state_.Route_Accessories.clear();
    state_.Route_AccessoriesD.clear();
    clearHangerLists(state_);
    const NothingChosen& none = nothingChosen();
    state_.Label_Soed = none.connector;
    state_.Label_Akses_Soed = none.connector;
    state_.Label_Akses = none.accessory;
    state_.Label_Pdv = none.hanger;
    state_.Label_Anker = none.anchor;
    controls_.show("TV_Pict31");
    controls_.hide("TV_Pict32");
    controls_.hide("TV_Pict33");
    catalog_.showBlankPictures(state_);
    discardStepThree();
}

void StepOne::listCompatibleProducts() {
    const Words& k = words();
    const auto typeList = typeIndex(state_.Tray_Type);
    // No connector list when the tray type is none of the three; connectors are then skipped.
    StringList* connectors = typeList ? choiceLists(state_)[*typeList + 3] : nullptr;
    const bool withCover = controls_.chosenItem("ComBox_Cover") == k.yes;
    const std::string total = state_.Tray_Total.format();
    // Each entry's code is looked up in the logic list; a code that is not there is skipped.
    for (const std::string& entry : state_.TV_Stok) {
        const std::string code = KitEntryCode(entry);
        const auto idx = catalog_.logicProduct(code);
        if (!idx) continue;
        const std::string kind = catalog_.logicField(*idx, 21, 20);
        const std::string type = catalog_.logicField(*idx, 41, 20);
        const std::string name(store_.Entry(List::TV_Name, *idx));
        const std::string pickLine = MakePickLine(store_.Entry(List::TV_Cod, *idx), name);
        // A cover not of the rolled-corner type is not offered as a choice: with "Да" chosen it
        // goes straight into the spec at the tray's total length and unit. A cover of that type
        // falls through to the accessory list below.
        if (kind == k.cover && type != k.rolledCorner) {
            if (!withCover) continue;
            const auto cover = catalog_.kitProduct(code);
            if (!cover) continue;
            GroupAppend(state_.TV_Virt_Speka,
                        {MakeRowLine(RowForm::One, code, name, total, state_.Tray_Unit), code, cover->code1,
                         name, total, state_.Tray_Unit, std::to_string(cover->absIndex)});
        } else if (kind == k.connector) {
            if (connectors) connectors->push_back(pickLine);
        } else if (kind == k.accessory || kind == k.transition || kind == k.corner || kind == k.cover) {
            state_.TV_Pict21.push_back(pickLine);
        } else if (kind == k.hanger) {
            // Each hanger candidate keeps its catalog index, as text, beside it for splitHangers.
            addCandidate(state_.TV_Podves, state_.TV_Podves_AI, pickLine, std::to_string(*idx));
        }
    }
    // Wire trays get the three corners after the catalog's products.
    if (state_.Tray_Type == k.wire) {
        state_.TV_Pict21.push_back(MakePickLine(kVirtualCorners[0], text::w("Т-образный угол")));
        state_.TV_Pict21.push_back(MakePickLine(kVirtualCorners[1], text::w("Горизонтальный угол")));
        state_.TV_Pict21.push_back(MakePickLine(kVirtualCorners[2], text::w("Внешний угол")));
    }
}

void StepOne::splitHangers() {
    const Words& k = words();
    for (size_t i = 0; i < state_.TV_Podves.size(); ++i) {
        const std::string& pickLine = state_.TV_Podves[i];
        const std::string& index = state_.TV_Podves_AI[i];
        // The index that addCandidate stored is read back as a number to reach the logic fields:
        // place at 41, build at 61.
        const int idx = static_cast<int>(text::parseWhole(index));
        const std::string place = catalog_.logicField(idx, 41, 20);
        const std::string build = catalog_.logicField(idx, 61, 20);
        const bool wall = place == k.wall, ceiling = place == k.ceiling, floor = place == k.floor;
        const bool wallFloor = place == k.wallFloor;
        if (build == k.unitary) {
            // A unitary floor-only hanger is no candidate.
            if (wall || wallFloor) addCandidate(state_.TV_Stena_U, state_.TV_Stena_U_AI, pickLine, index);
            if (ceiling) addCandidate(state_.TV_Ptl_U, state_.TV_Ptl_U_AI, pickLine, index);
            if (wallFloor) addCandidate(state_.TV_Pol_U, state_.TV_Pol_U_AI, pickLine, index);
        } else if (build == k.assembled && catalog_.logicField(idx, 81, 20) == k.base) {
            if (wall || wallFloor) addCandidate(state_.TV_Stena_Sb, state_.TV_Stena_Sb_AI, pickLine, index);
            if (ceiling) addCandidate(state_.TV_Ptl_Sb, state_.TV_Ptl_Sb_AI, pickLine, index);
            if (floor || wallFloor) addCandidate(state_.TV_Pol_Sb, state_.TV_Pol_Sb_AI, pickLine, index);
        }
    }
}

void StepOne::PickConnector(std::string_view listName, std::optional<size_t> row, bool byClick) {
    const StringList& list = listNamed(state_, listName, 3);
    // Connector lists only; the pick is ignored unless the connector panel is open.
    if (!row || *row >= list.size() || !controls_.enabled("Pan_Soed")) return;
    // A click disables But_Next, so a newly picked connector must be confirmed again, and loads
    // its kit into TV_Norm_Soed, where ShowSpec can show it.
    if (byClick) controls_.disable("But_Next");
    state_.Label_Soed = list[*row];
    const std::string code = ReadPickLine(state_.Label_Soed).code;
    const auto idx = catalog_.FindProductByCode(code);
    catalog_.showPicture(state_.Image_11, idx ? catalog_.ProductPicturePath(*idx) : std::string());
    if (byClick)
        catalog_.loadConnectionKit(connectionKitPath(code, state_.Tray_Kit_Key), state_.TV_Norm_Soed);
}

void StepOne::ConfirmConnector() {
    // A single piece has no joint and nothing to confirm.
    if (state_.Joint_Count < 1) return;
    if (state_.Label_Soed == nothingChosen().connector) {
        prompter_.message(text::w("Выберите соединитель"));
        return;
    }
    catalog_.allOrNothing(state_, [&] {
        state_.Conn_Code = ReadPickLine(state_.Label_Soed).code;
        const std::string kitPath = connectionKitPath(state_.Conn_Code, state_.Tray_Kit_Key);
        // The kit path joins the connector's code with the tray's kit key. The kit is expanded for
        // Joint_Count joints into the connector groups, which are cleared just before.
        catalog_.loadConnectionKit(kitPath, state_.TV_Kmpl_Soed);
        GroupClear(state_.TV_Virt_Speka1);
        GroupClear(state_.TV_Metiz_11);
        catalog_.expandKitStepOne(state_.TV_Kmpl_Soed, store_.CatalogPath(kitPath), state_.Joint_Count,
                                  state_.TV_Virt_Speka1, state_.TV_Metiz_11);
        controls_.enable("But_Next");
        // A completed connector confirm ends the cancelled state, so the next ConfirmTray compares
        // nothing with the remembered line and length.
        state_.Step1_Cancelled = false;
    });
}

void StepOne::CancelStep1() {
    state_.Step1_Cancelled = true;
    const auto shown = typeIndex(controls_.chosenItem("ComBox_11"));
    const auto lists = choiceLists(state_);
    // The shown type's tray list stays, so the same tray can be picked again; the other two tray
    // lists and all connector lists are emptied.
    for (size_t k = 0; k < 3; ++k)
        if (shown && k != *shown) lists[k]->clear();
    showOnlyChoiceList(controls_, shown);
    // Remembered for ConfirmTray, which compares them to decide how much to discard.
    state_.Remembered_Line = state_.Label_Product;
    state_.Remembered_Length = controls_.text("MaskEd_Dlina");
    controls_.setText("Label_Lot", nothingChosen().trayPrompt);
    controls_.enable("Pan_Lot");
    controls_.disable("Pan_Soed");
    for (size_t k = 3; k < 6; ++k) lists[k]->clear();
    controls_.disable("But_Next");
}

void StepOne::GoToStep2() {
    controls_.show("TV_Pict21");
    controls_.hide("TV_Pict22");
    controls_.hide("Tab1");
    controls_.show("Tab2");
    controls_.select("PageContr_Helper", 1);
    controls_.enable("But_Gotovo_2");
    // Otmena_21 stays disabled while step 2 has no rows to cancel.
    if (state_.TV_Virt_Speka_21.empty()) controls_.disable("Otmena_21");
}

}  // namespace brenvoll::wizard
