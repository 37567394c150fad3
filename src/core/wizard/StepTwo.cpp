/*
 * Adds accessories to the route in step 2. A pick from TV_Pict21 sets the accessory and its unit,
 * and the count or metre fields size it. ConfirmAccessory then writes it into Route_Accessories
 * and into two groups: TV_Virt_Speka_21 for parts and TV_Virt_Speka_22 for fasteners. Corners and
 * transitions that need fastening open a second pick in TV_Pict22, and confirming that pick
 * expands the connector kit for the accessory's count. ConfirmAccessory first copies both groups
 * and the route list into their D copies, which UndoAccessory puts back. Panels and buttons are
 * opened and closed so that the steps run in order: pick, confirm, connector, then the next
 * accessory or leaving the step.
 */
#include "core/wizard/StepTwo.h"

#include <algorithm>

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

// Catalog words compared with kinds, fastening fields and units, converted once through text::w on
// the first call to words().
struct Words {
    std::string accessory = text::w("Аксессуар"), connector = text::w("Соединитель");
    std::string corner = text::w("Угол"), transition = text::w("Переход"), cover = text::w("Крышка");
    std::string fastener = text::w("Метиз"), noFastening = text::w("Без крепежа");
    std::string pieces = text::w("Шт"), metres = text::w("М");
    std::string kvdName = text::w("Соединитель проволочного лотка двойной 20 (крепежный комплект )");
};
const Words& words() {
    static const Words k;
    return k;
}

// The metre length entry and the covered-metres display, shown only while the accessory is sold by
// the metre.
constexpr const char* kMetreControls[] = {"NumerEd_21_LM", "Label53", "Label54", "NumerEd_21_M", "Label2_M"};

void showMetreControls(controls::ControlStates& controls, bool shown) {
    for (const char* name : kMetreControls) controls.setVisible(name, shown);
}

// The number of a virtual corner's pick line (its trimmed characters 1–7): 1, 2, 3; 0 for any other line.
int virtualCornerNumber(const std::string& pickLine) {
    const std::string head = text::fixedField(pickLine, 1, 7);
    for (int k = 1; k <= 3; ++k)
        if (head == "virt_0" + std::to_string(k)) return k;
    // A line such as virt_04 gives 0 here but still counts as virtual in isVirtual, so
    // PickAccessory stops without setting a unit or picture.
    return 0;
}

bool isVirtual(const std::string& pickLine) {
    return text::fixedField(pickLine, 1, 4) == "virt";
}

bool emptyOrZeroCount(const std::string& count) {
    return count.empty() || text::readCount(count) == 0;
}

bool emptyOrZeroMetres(const std::string& metres) {
    // A field of blanks counts as empty before any parse is tried.
    return text::trimBlanks(metres).empty() || text::Decimal::parse(metres).isZero();
}

// Taken at the start of each accessory confirmation. Connector confirmation takes none, so one
// restore removes the accessory together with its connector kit rows.
void GroupSnapshot(WizardState& w) {
    w.TV_Virt_Speka_21D.copyRowsFrom(w.TV_Virt_Speka_21);
    w.TV_Virt_Speka_22D.copyRowsFrom(w.TV_Virt_Speka_22);
    w.Route_AccessoriesD = w.Route_Accessories;
}

void GroupRestore(WizardState& w) {
    w.TV_Virt_Speka_21.copyRowsFrom(w.TV_Virt_Speka_21D);
    w.TV_Virt_Speka_22.copyRowsFrom(w.TV_Virt_Speka_22D);
    w.Route_Accessories = w.Route_AccessoriesD;
}

// The state "accessory added": the next accessory, undo, step 3 and step 1 are open.
void accessoryAdded(controls::ControlStates& controls) {
    for (const char* name : {"But_Gotovo_2", "But_Nazad_2", "RzToolButton67", "Otmena_21"})
        controls.enable(name);
    controls.disable("But_OK_22");
}

// A wire tray's corner is no catalog product: it is counted as double connectors KVD20.
void addVirtualCorner(WizardState& w, std::int64_t count) {
    const Words& k = words();
    // Corner number 1 takes 3 connectors per corner and the others take 2, so 4 corners of virt_01
    // add 12 KVD20.
    const std::int64_t connectors = count * (virtualCornerNumber(w.Label_Akses) == 1 ? 3 : 2);
    const bool appended =
        GroupAddOrMerge(w.TV_Virt_Speka_21, w.Akses_Code, w.Akses_Name, k.pieces, "99", "9999", count);
    Group& group = w.TV_Virt_Speka_21;
    bool found = false;
    for (size_t i = 0; i < group.size(); ++i) {
        if (group.codes[i] != "KVD20") continue;
        // Every KVD20 row present receives the connectors, not only the first.
        group.quantities[i] = text::addToWholeText(group.quantities[i], connectors);
        group.lines[i] = MakeRowLine(RowForm::Two, "KVD20", k.kvdName, group.quantities[i], k.pieces);
        found = true;
    }
    // A KVD20 row is appended only when none was found and the corner's own row came out as
    // appended.
    if (!found && appended) {
        const std::string quantity = text::formatWhole(connectors);
        GroupAppend(group, {MakeRowLine(RowForm::Two, "KVD20", k.kvdName, quantity, k.pieces), "KVD20",
                            "517302", k.kvdName, quantity, k.pieces, "9999"});
    }
    accessoryAdded(w.controls);
}

}  // namespace

StepTwo::StepTwo(WizardState& state, WizardCatalog& catalog) : StepParts(state, catalog) {}

// The kit view is cleared before the guards, so even an ignored click empties it. A numbered
// virtual corner loads its corner kit and forces pieces. A catalog product sets Akses_AI and the
// unit, shows the metre controls only for metres, and throws AppError for a code not in the
// catalog.
void StepTwo::PickAccessory(std::optional<size_t> row) {
    state_.TV_Norm_Soed2.clear();
    if (!row || *row >= state_.TV_Pict21.size() || !controls_.enabled("Pan_Akses")) return;
    state_.Label_Akses = state_.TV_Pict21[*row];
    const std::string code = text::fixedField(state_.Label_Akses, 1, 20);
    if (const int corner = virtualCornerNumber(state_.Label_Akses)) {
        catalog_.loadRequiredList(virtualCornerKitPath(corner), state_.TV_Norm_Soed2);
        state_.Akses_Unit = words().pieces;
        showMetreControls(controls_, false);
        catalog_.showPicture(state_.Image_21, catalog_.VirtualCornerPicturePath(code));
        return;
    }
    if (isVirtual(state_.Label_Akses)) return;
    const auto idx = catalog_.FindProductByCode(code);
    if (!idx) throw AppError(text::w("В каталоге нет продукта с кодом ") + code);
    state_.Akses_AI = *idx;
    state_.Akses_Unit = store_.Entry(List::TV_Izm, *idx);
    showMetreControls(controls_, state_.Akses_Unit == words().metres);
    catalog_.showPicture(state_.Image_21, catalog_.ProductPicturePath(*idx));
}

// Keeps only digits, so 1a2 becomes 12, and writes them back. For a metre product with a piece
// length it shows the length times the count, so pieces of 3 with count 4 show 12. A product
// without a length clears the field and is refused.
void StepTwo::FilterCount(std::string_view typed) {
    std::string count;
    for (char c : typed)
        if (c >= '0' && c <= '9') count += c;
    controls_.setText("NumerEd_21", count);
    // For the placeholder, a product not sold in metres or an empty count, the metres field keeps
    // whatever it held before.
    if (state_.Label_Akses == nothingChosen().accessory || state_.Akses_Unit != words().metres ||
        count.empty())
        return;
    const std::string code = text::fixedField(state_.Label_Akses, 1, 20);
    const auto idx = catalog_.FindProductByCode(code);
    const auto length = idx ? catalog_.pieceLength(*idx) : std::nullopt;
    if (!length) {
        controls_.setText("NumerEd_21_M", "");
        return catalog_.refuseUncountable(code);
    }
    controls_.setText("NumerEd_21_M", (*length * text::readCount(count)).format());
}

void StepTwo::StepAccessoryCount(int steps) {
    // The stepped count stays within 0 and kAccessoryCountMaximum, so count 0 with one step down
    // stays 0.
    const std::int64_t count = std::clamp<std::int64_t>(text::readCount(controls_.text("NumerEd_21")) + steps,
                                                        0, kAccessoryCountMaximum);
    const std::string stepped = text::formatWhole(count);
    if (stepped == controls_.text("NumerEd_21")) return;  // at the end of the range the arrows change nothing
    FilterCount(stepped);
}

// Turns a typed length into whole pieces through text::piecesToCover and shows the metres those
// pieces give. It then passes the piece count through FilterCount, which fills the count field. It
// relies on Akses_AI set by PickAccessory.
void StepTwo::EnterMetres(std::string_view typed) {
    controls_.setText("NumerEd_21_LM", std::string(typed));
    if (emptyOrZeroMetres(std::string(typed))) {
        controls_.setText("NumerEd_21_M", "");
        prompter_.message(text::w("Задайте  отличное от нуля количество!"));
        return;
    }
    const text::Decimal wanted = text::Decimal::parse(typed);
    const auto length = catalog_.pieceLength(state_.Akses_AI);
    if (!length) {
        controls_.setText("NumerEd_21_M", "");
        return catalog_.refuseUncountable(store_.Entry(List::TV_Cod, state_.Akses_AI));
    }
    const std::int64_t pieces = text::piecesToCover(wanted, *length);
    controls_.setText("NumerEd_21_M", (*length * pieces).format());
    FilterCount(text::formatWhole(pieces));
}

// Checks run in order: nothing chosen, a metre product without piece length, then a zero quantity.
// Metre products are checked on the metres field and others on the count.
void StepTwo::ConfirmAccessory() {
    const Words& k = words();
    if (state_.Label_Akses == nothingChosen().accessory) {
        prompter_.message(text::w("Выберите Аксессуар"));
        return;
    }
    const bool metreProduct = state_.Akses_Unit == k.metres;
    const std::string count = controls_.text("NumerEd_21");
    if (metreProduct) {
        const std::string code = text::fixedField(state_.Label_Akses, 1, 20);
        if (const auto idx = catalog_.FindProductByCode(code); idx && !catalog_.pieceLength(*idx))
            return catalog_.refuseUncountable(code);
    }
    if (metreProduct ? emptyOrZeroMetres(controls_.text("NumerEd_21_M")) : emptyOrZeroCount(count)) {
        prompter_.message(text::w("Задайте отличное от нуля количество"));
        return;
    }

    catalog_.allOrNothing(state_, [&] {
        GroupSnapshot(state_);
        controls_.enable("Pan_Akses_Soed");
        // The connector choice is reset unless Label_Product still equals the line that
        // AddNextAccessory remembered.
        if (state_.Label_Product != state_.Remembered_Line)
            state_.Label_Akses_Soed = nothingChosen().connector;
        const PickLine accessory = ReadPickLine(state_.Label_Akses);
        state_.Akses_Code = accessory.code;
        state_.Akses_Name = accessory.name;
        const std::int64_t pieces = text::readCount(count);
        // The route entry holds the code, the count text and, for metre products only, the typed
        // length; the connector is filled in on connector confirmation.
        state_.Route_Accessories.push_back(
            {accessory.code, count, metreProduct ? controls_.text("NumerEd_21_LM") : std::string(), {}});

        if (isVirtual(state_.Label_Akses)) {
            addVirtualCorner(state_, pieces);
        } else {
            const auto idx = catalog_.FindProductByCode(state_.Akses_Code);
            if (!idx) throw AppError(text::w("В каталоге нет продукта с кодом ") + state_.Akses_Code);
            // The kind is read from logic field 21..20 and fastening from 61..20. The kit key from
            // 81..5 is read only for corners and transitions, so for other kinds it keeps its last
            // value.
            state_.Akses_Kind = catalog_.logicField(*idx, 21, 20);
            const std::string fastening = catalog_.logicField(*idx, 61, 20);
            const bool cornerOrTransition =
                state_.Akses_Kind == k.corner || state_.Akses_Kind == k.transition;
            if (cornerOrTransition) state_.Akses_Kit_Key = catalog_.logicField(*idx, 81, 5);
            const std::string unit(store_.Entry(List::TV_Izm, *idx));

            // Accessory kinds expand their own kit. Corners and transitions that need fastening
            // add themselves in offerAccessoryConnectors and wait for a connector. Covers and
            // unfastened non-accessories are added here and close the accessory.
            if (state_.Akses_Kind == k.accessory) expandAccessoryKit(pieces, metreProduct);
            if (cornerOrTransition && fastening != k.noFastening)
                offerAccessoryConnectors(*idx, unit, pieces);
            // An accessory's kit already holds the accessory itself.
            if (state_.Akses_Kind == k.cover ||
                (fastening == k.noFastening && state_.Akses_Kind != k.accessory)) {
                GroupAddOrMerge(state_.TV_Virt_Speka_21, state_.Akses_Code, state_.Akses_Name, unit,
                                store_.Entry(List::TV_Cod1, *idx), std::to_string(*idx), pieces);
                controls_.disable("Pan_Akses");
                accessoryAdded(controls_);
            }
        }
        controls_.disable("Pan_Akses");
    });
}

// Reads the accessory's kit into TV_Stok2. Piece parts take count times the entry's quantity, so 5
// accessories with an entry of 2 give 10. Zero results are skipped.
void StepTwo::expandAccessoryKit(std::int64_t count, bool metreAccessory) {
    const Words& k = words();
    const std::string kitPath = accessoryKitPath(state_.Akses_Code);
    catalog_.loadRequiredList(kitPath, state_.TV_Stok2);
    catalog_.forEachKitEntry(state_.TV_Stok2, store_.CatalogPath(kitPath), [&](const std::string& entry) {
        const std::string code = KitEntryCode(entry);
        if (code.empty()) return;
        const auto part = catalog_.kitProduct(code);
        if (!part) return;
        Group& target = part->kind == k.fastener ? state_.TV_Virt_Speka_22 : state_.TV_Virt_Speka_21;
        const std::string absIndex = std::to_string(part->absIndex);
        if (part->unit == k.pieces) {
            const std::int64_t quantity = count * KitEntryQty(entry);
            if (quantity == 0) return;
            GroupAddOrMerge(target, code, part->name, part->unit, part->code1, absIndex, quantity);
        } else {
            // A metre accessory's parts in other units take its real metre quantity; a piece accessory has
            // none, so its count times the per-unit quantity is used instead of a stale metre field.
            const text::Decimal quantity = metreAccessory
                                               ? text::Decimal::parse(controls_.text("NumerEd_21_M"))
                                               : text::Decimal::fromWhole(count * KitEntryQty(entry));
            if (quantity.isZero()) return;
            GroupAddOrMerge(target, code, part->name, part->unit, part->code1, absIndex, quantity);
        }
    });
    controls_.disable("Pan_Akses");
    accessoryAdded(controls_);
}

// Keeps only the compatibility entries whose logic product is a connector and adds the accessory's
// own row now. It then switches to the connector list with only OK_22 open. TV_Stok2 is shared
// with expandAccessoryKit and is overwritten here.
void StepTwo::offerAccessoryConnectors(int absIndex, const std::string& unit, std::int64_t count) {
    catalog_.loadRequiredList(compatibilityListPath(state_.Akses_Code), state_.TV_Stok2);
    state_.TV_Pict22.clear();
    for (const std::string& entry : state_.TV_Stok2) {
        const auto idx = catalog_.logicProduct(KitEntryCode(entry));
        if (idx && catalog_.logicField(*idx, 21, 20) == words().connector)
            state_.TV_Pict22.push_back(
                MakePickLine(store_.Entry(List::TV_Cod, *idx), store_.Entry(List::TV_Name, *idx)));
    }
    GroupAddOrMerge(state_.TV_Virt_Speka_21, state_.Akses_Code, state_.Akses_Name, unit,
                    store_.Entry(List::TV_Cod1, absIndex), std::to_string(absIndex), count);
    controls_.hide("TV_Pict21");
    controls_.show("TV_Pict22");
    controls_.disable("RzToolButton67");
    // Leaving the step now would keep the corner without its connector kit.
    controls_.disable("But_Gotovo_2");
    controls_.disable("But_Nazad_2");
    controls_.enable("But_OK_22");
}

// A transition whose connector uses a transition kit takes the accessory's own transition kit. Any
// other case combines the connector code with the kit key read in ConfirmAccessory.
std::string StepTwo::accessoryConnectionKitPath() const {
    if (state_.Akses_Kind == words().transition && usesTransitionKit(state_.AkSoed_Code))
        return transitionKitPath(state_.Akses_Code);
    return connectionKitPath(state_.AkSoed_Code, state_.Akses_Kit_Key);
}

// Loads the connector kit into TV_Norm_Soed2 as a preview only; the groups change on confirmation.
// Connector codes are looked up by logic code, unlike accessories.
void StepTwo::PickAccessoryConnector(std::optional<size_t> row) {
    if (!row || *row >= state_.TV_Pict22.size() || !controls_.enabled("Pan_Akses_Soed")) return;
    state_.Label_Akses_Soed = state_.TV_Pict22[*row];
    const std::string code = text::fixedField(state_.Label_Akses_Soed, 1, 20);
    const auto idx = catalog_.findByLogicCode(code);
    if (!idx) throw AppError(text::w("В каталоге нет продукта с кодом ") + code);
    state_.Akses_Unit = store_.Entry(List::TV_Izm, *idx);
    // Only the Latin letter shows them, which no catalog unit carries.
    controls_.setVisible("NumerEd_21_M", state_.Akses_Unit == "M");
    controls_.setVisible("Label2_M", state_.Akses_Unit == "M");
    catalog_.showPicture(state_.Image_21, catalog_.ProductPicturePath(*idx));
    const PickLine connector = ReadPickLine(state_.Label_Akses_Soed);
    state_.AkSoed_Code = connector.code;
    state_.AkSoed_Name = connector.name;
    state_.Akses_Count = text::readCount(controls_.text("NumerEd_21"));
    catalog_.loadConnectionKit(accessoryConnectionKitPath(), state_.TV_Norm_Soed2);
}

void StepTwo::ConfirmAccessoryConnector() {
    if (state_.Label_Akses_Soed == nothingChosen().connector) {
        prompter_.message(text::w("Выберите соединитель"));
        return;
    }
    catalog_.allOrNothing(state_, [&] {
        state_.TV_Pict22.clear();
        state_.TV_Norm_Soed2.clear();
        controls_.enable("RzToolButton67");
        const PickLine connector = ReadPickLine(state_.Label_Akses_Soed);
        state_.AkSoed_Code = connector.code;
        state_.AkSoed_Name = connector.name;
        // The count is read again at confirmation, so a count changed after the connector pick is
        // the one used.
        state_.Akses_Count = text::readCount(controls_.text("NumerEd_21"));
        const std::string kitPath = accessoryConnectionKitPath();
        catalog_.loadConnectionKit(kitPath, state_.TV_Kmpl_Soed3);
        expandKitStepTwo(state_.TV_Kmpl_Soed3, store_.CatalogPath(kitPath), state_.Akses_Count);
        // Attaches the connector to the accessory pushed last by ConfirmAccessory; with no route
        // entry there is nothing to attach to.
        if (!state_.Route_Accessories.empty()) state_.Route_Accessories.back().connector = state_.AkSoed_Code;
        accessoryAdded(controls_);
    });
}

// Adds each entry's quantity times the multiplier into the fastener or parts group. A zero result
// is skipped before the product is looked up.
void StepTwo::expandKitStepTwo(const StringList& kit, std::string_view kitName, std::int64_t multiplier) {
    catalog_.forEachKitEntry(kit, kitName, [&](const std::string& entry) {
        const std::string code = KitEntryCode(entry);
        if (code.empty()) return;
        const std::int64_t quantity = KitEntryQty(entry) * multiplier;
        if (quantity == 0) return;
        const auto part = catalog_.kitProduct(code);
        if (!part) return;
        GroupAddOrMerge(part->kind == words().fastener ? state_.TV_Virt_Speka_22 : state_.TV_Virt_Speka_21,
                        code, part->name, part->unit, part->code1, std::to_string(part->absIndex), quantity);
    });
}

// Remembers the accessory line for ConfirmAccessory's connector reset and reopens the accessory
// panel. Leaving and undo stay closed until the next accessory is confirmed, since there is only
// one snapshot to restore.
void StepTwo::AddNextAccessory() {
    state_.Remembered_Line = state_.Label_Akses;
    controls_.enable("Pan_Akses");
    controls_.disable("Pan_Akses_Soed");
    controls_.show("TV_Pict21");
    controls_.hide("TV_Pict22");
    for (const char* name : {"But_Gotovo_2", "But_Nazad_2", "Otmena_21"}) controls_.disable(name);
}

// Puts back the one snapshot and closes undo, since a second restore would bring back the same
// rows.
void StepTwo::UndoAccessory() {
    GroupRestore(state_);
    state_.TV_Norm_Soed2.clear();
    controls_.disable("Otmena_21");
}

void StepTwo::BackToStep1() {
    controls_.hide("TV_Pict22");
    controls_.show("TV_Pict21");
    controls_.hide("Tab2");
    controls_.show("Tab1");
    controls_.select("PageContr_Helper", 0);
}

// MaskEd_31 gets focus only while the hanger panel and the field are both open. After a finished
// wizard, the hanger choosers are hidden and emptied, the kit views cleared and the hanger panel
// reopened. The flag is then cleared, so this reset runs once per finish.
void StepTwo::GoToStep3() {
    controls_.hide("Tab2");
    controls_.show("Tab3");
    controls_.select("PageContr_Helper", 2);
    controls_.enable("But_Gotovo_3");
    if (controls_.enabled("Pan_Podves") && controls_.enabled("MaskEd_31")) controls_.focus("MaskEd_31");
    if (!state_.Wizard_Done) return;
    for (const char* name :
         {"ComBox_Vid_Podves", "Label_Vid_Podves", "ComBox_Kons_Sp", "Label_Konsol", "ComBox_Shp_L",
          "Label_Shp_L", "Label43", "ComBox_Profil", "Label_Profil", "ComBox_Prof_L", "Label48"})
        controls_.hide(name);
    for (const char* combo : {"ComBox_Vid_Podves", "ComBox_Kons_Sp", "ComBox_Profil", "ComBox_Prof_L"})
        controls_.setItems(combo, {});
    state_.TV_Norm_Soed3.clear();
    state_.TV_Pict33.clear();
    for (const char* name : {"Otmena_31", "But_Verch_31", "OK_31"}) controls_.disable(name);
    controls_.disable("Pan_Anker");
    controls_.enable("Pan_Podves");
    state_.Wizard_Done = false;
}

}  // namespace brenvoll::wizard
