// Step 2: accessories and their connectors.
#include <algorithm>

#include "core/store/CatalogStore.h"
#include "core/text/Cp1251.h"
#include "core/text/Errors.h"
#include "core/text/Fields.h"
#include "core/text/Quantity.h"
#include "core/wizard/KitFiles.h"
#include "core/wizard/Lines.h"
#include "core/wizard/RouteWizard.h"

namespace brenvoll::wizard {

using controls::ControlState;
using store::List;

namespace {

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

constexpr const char* kMetreControls[] = {"NumerEd_21_LM", "Label53", "Label54", "NumerEd_21_M", "Label2_M"};

void showMetreControls(controls::ControlStates& controls, bool shown) {
    for (const char* name : kMetreControls) controls.setVisible(name, shown);
}

// The number of a virtual corner's pick line (its trimmed characters 1–7): 1, 2, 3; 0 for any other line.
int virtualCornerNumber(const std::string& pickLine) {
    const std::string head = text::fixedField(pickLine, 1, 7);
    for (int k = 1; k <= 3; ++k)
        if (head == "virt_0" + std::to_string(k)) return k;
    return 0;
}

bool isVirtual(const std::string& pickLine) {
    return text::fixedField(pickLine, 1, 4) == "virt";
}

bool emptyOrZeroCount(const std::string& count) {
    return count.empty() || text::readCount(count) == 0;
}

bool emptyOrZeroMetres(const std::string& metres) {
    return text::trimBlanks(metres).empty() || text::Decimal::parse(metres).isZero();
}

void GroupSnapshot(RouteWizard& w) {
    w.TV_Virt_Speka_21D.copyRowsFrom(w.TV_Virt_Speka_21);
    w.TV_Virt_Speka_22D.copyRowsFrom(w.TV_Virt_Speka_22);
}

void GroupRestore(RouteWizard& w) {
    w.TV_Virt_Speka_21.copyRowsFrom(w.TV_Virt_Speka_21D);
    w.TV_Virt_Speka_22.copyRowsFrom(w.TV_Virt_Speka_22D);
}

// The state "accessory added": the next accessory, undo, step 3 and step 1 are open.
void accessoryAdded(controls::ControlStates& controls) {
    for (const char* name : {"But_Gotovo_2", "But_Nazad_2", "RzToolButton67", "Otmena_21"})
        controls.enable(name);
    controls.disable("But_OK_22");
}

// A wire tray's corner is no catalog product: it is counted as double connectors KVD20.
void addVirtualCorner(RouteWizard& w, std::int64_t count) {
    const Words& k = words();
    const std::int64_t connectors = count * (virtualCornerNumber(w.Label_Akses) == 1 ? 3 : 2);
    const bool appended =
        GroupAddOrMerge(w.TV_Virt_Speka_21, w.Akses_Code, w.Akses_Name, k.pieces, "99", "9999", count);
    Group& group = w.TV_Virt_Speka_21;
    bool found = false;
    for (size_t i = 0; i < group.size(); ++i) {
        if (group.codes[i] != "KVD20") continue;
        group.quantities[i] = text::addToWholeText(group.quantities[i], connectors);
        group.lines[i] = MakeRowLine(RowForm::Two, "KVD20", k.kvdName, group.quantities[i], k.pieces);
        found = true;
    }
    if (!found && appended) {
        const std::string quantity = text::formatWhole(connectors);
        GroupAppend(group, {MakeRowLine(RowForm::Two, "KVD20", k.kvdName, quantity, k.pieces), "KVD20",
                            "517302", k.kvdName, quantity, k.pieces, "9999"});
    }
    accessoryAdded(w.controls);
}

}  // namespace

void RouteWizard::declareStepTwoControls() {
    const ControlState hidden{.visible = false};
    const ControlState disabled{.enabled = false};
    controls.declare("Pan_Akses");
    controls.declare("NumerEd_21", {.text = "0"});
    controls.declare("NumerEd_21_LM", {.visible = false, .text = ""});
    controls.declare("Label53", hidden);
    controls.declare("Label54", hidden);
    controls.declare("NumerEd_21_M", {.visible = false, .text = ""});
    controls.declare("Label2_M", hidden);
    controls.declare("Pan_Akses_Soed", disabled);
    controls.declare("But_OK_22");
    controls.declare("RzToolButton67", disabled);
    controls.declare("Otmena_21", disabled);
    controls.declare("But_Nazad_2");
    controls.declare("But_Gotovo_2");
    controls.declare("TV_Pict21");
    controls.declare("TV_Pict22", hidden);
}

void RouteWizard::PickAccessory(std::optional<size_t> row) {
    TV_Norm_Soed2.clear();
    if (!row || *row >= TV_Pict21.size() || !controls.enabled("Pan_Akses")) return;
    Label_Akses = TV_Pict21[*row];
    const std::string code = text::fixedField(Label_Akses, 1, 20);
    if (const int corner = virtualCornerNumber(Label_Akses)) {
        loadRequiredList(virtualCornerKitPath(corner), TV_Norm_Soed2);
        Akses_Unit = words().pieces;
        showMetreControls(controls, false);
        showPicture(Image_21, VirtualCornerPicturePath(code));
        return;
    }
    if (isVirtual(Label_Akses)) return;
    const auto idx = FindProductByCode(code);
    if (!idx) throw AppError(text::w("В каталоге нет продукта с кодом ") + code);
    Akses_AI = *idx;
    Akses_Unit = store_->Entry(List::TV_Izm, *idx);
    showMetreControls(controls, Akses_Unit == words().metres);
    showPicture(Image_21, ProductPicturePath(*idx));
}

void RouteWizard::FilterCount(std::string_view typed) {
    std::string count;
    for (char c : typed)
        if (c >= '0' && c <= '9') count += c;
    controls.setText("NumerEd_21", count);
    if (Label_Akses == nothingChosen().accessory || Akses_Unit != words().metres || count.empty()) return;
    const std::string code = text::fixedField(Label_Akses, 1, 20);
    const auto idx = FindProductByCode(code);
    const auto length = idx ? pieceLength(*idx) : std::nullopt;
    if (!length) {
        controls.setText("NumerEd_21_M", "");
        return refuseUncountable(code);
    }
    controls.setText("NumerEd_21_M", (*length * text::readCount(count)).format());
}

void RouteWizard::StepAccessoryCount(int steps) {
    const std::int64_t count = std::clamp<std::int64_t>(text::readCount(controls.text("NumerEd_21")) + steps,
                                                        0, kAccessoryCountMaximum);
    const std::string stepped = text::formatWhole(count);
    if (stepped == controls.text("NumerEd_21")) return;  // at the end of the range the arrows change nothing
    FilterCount(stepped);
}

void RouteWizard::EnterMetres(std::string_view typed) {
    controls.setText("NumerEd_21_LM", std::string(typed));
    if (emptyOrZeroMetres(std::string(typed))) {
        controls.setText("NumerEd_21_M", "");
        prompter_->message(text::w("Задайте  отличное от нуля количество!"));
        return;
    }
    const text::Decimal wanted = text::Decimal::parse(typed);
    const auto length = pieceLength(Akses_AI);
    if (!length) {
        controls.setText("NumerEd_21_M", "");
        return refuseUncountable(store_->Entry(List::TV_Cod, Akses_AI));
    }
    const std::int64_t pieces = text::piecesToCover(wanted, *length);
    controls.setText("NumerEd_21_M", (*length * pieces).format());
    FilterCount(text::formatWhole(pieces));
}

void RouteWizard::ConfirmAccessory() {
    const Words& k = words();
    if (Label_Akses == nothingChosen().accessory) {
        prompter_->message(text::w("Выберите Аксессуар"));
        return;
    }
    const bool metreProduct = Akses_Unit == k.metres;
    const std::string count = controls.text("NumerEd_21");
    if (metreProduct) {
        const std::string code = text::fixedField(Label_Akses, 1, 20);
        if (const auto idx = FindProductByCode(code); idx && !pieceLength(*idx))
            return refuseUncountable(code);
    }
    if (metreProduct ? emptyOrZeroMetres(controls.text("NumerEd_21_M")) : emptyOrZeroCount(count)) {
        prompter_->message(text::w("Задайте отличное от нуля количество"));
        return;
    }

    allOrNothing([&] {
        GroupSnapshot(*this);
        controls.enable("Pan_Akses_Soed");
        if (Label_Product != Remembered_Line) Label_Akses_Soed = nothingChosen().connector;
        const PickLine accessory = ReadPickLine(Label_Akses);
        Akses_Code = accessory.code;
        Akses_Name = accessory.name;
        const std::int64_t pieces = text::readCount(count);

        if (isVirtual(Label_Akses)) {
            addVirtualCorner(*this, pieces);
        } else {
            const auto idx = FindProductByCode(Akses_Code);
            if (!idx) throw AppError(text::w("В каталоге нет продукта с кодом ") + Akses_Code);
            Akses_Kind = logicField(*idx, 21, 20);
            const std::string fastening = logicField(*idx, 61, 20);
            const bool cornerOrTransition = Akses_Kind == k.corner || Akses_Kind == k.transition;
            if (cornerOrTransition) Akses_Kit_Key = logicField(*idx, 81, 5);
            const std::string unit(store_->Entry(List::TV_Izm, *idx));

            if (Akses_Kind == k.accessory) expandAccessoryKit(pieces, metreProduct);
            if (cornerOrTransition && fastening != k.noFastening)
                offerAccessoryConnectors(*idx, unit, pieces);
            // An accessory's kit already holds the accessory itself.
            if (Akses_Kind == k.cover || (fastening == k.noFastening && Akses_Kind != k.accessory)) {
                GroupAddOrMerge(TV_Virt_Speka_21, Akses_Code, Akses_Name, unit,
                                store_->Entry(List::TV_Cod1, *idx), std::to_string(*idx), pieces);
                controls.disable("Pan_Akses");
                accessoryAdded(controls);
            }
        }
        controls.disable("Pan_Akses");
    });
}

void RouteWizard::expandAccessoryKit(std::int64_t count, bool metreAccessory) {
    const Words& k = words();
    const std::string kitPath = accessoryKitPath(Akses_Code);
    loadRequiredList(kitPath, TV_Stok2);
    forEachKitEntry(TV_Stok2, store_->CatalogPath(kitPath), [&](const std::string& entry) {
        const std::string code = KitEntryCode(entry);
        if (code.empty()) return;
        const auto part = kitProduct(code);
        if (!part) return;
        Group& target = part->kind == k.fastener ? TV_Virt_Speka_22 : TV_Virt_Speka_21;
        const std::string absIndex = std::to_string(part->absIndex);
        if (part->unit == k.pieces) {
            const std::int64_t quantity = count * KitEntryQty(entry);
            if (quantity == 0) return;
            GroupAddOrMerge(target, code, part->name, part->unit, part->code1, absIndex, quantity);
        } else {
            // A metre accessory's parts in other units take its real metre quantity; a piece accessory has
            // none, so its count times the per-unit quantity is used instead of a stale metre field.
            const text::Decimal quantity = metreAccessory
                                               ? text::Decimal::parse(controls.text("NumerEd_21_M"))
                                               : text::Decimal::fromWhole(count * KitEntryQty(entry));
            if (quantity.isZero()) return;
            GroupAddOrMerge(target, code, part->name, part->unit, part->code1, absIndex, quantity);
        }
    });
    controls.disable("Pan_Akses");
    accessoryAdded(controls);
}

void RouteWizard::offerAccessoryConnectors(int absIndex, const std::string& unit, std::int64_t count) {
    loadRequiredList(compatibilityListPath(Akses_Code), TV_Stok2);
    TV_Pict22.clear();
    for (const std::string& entry : TV_Stok2) {
        const auto idx = logicProduct(KitEntryCode(entry));
        if (idx && logicField(*idx, 21, 20) == words().connector)
            TV_Pict22.push_back(
                MakePickLine(store_->Entry(List::TV_Cod, *idx), store_->Entry(List::TV_Name, *idx)));
    }
    GroupAddOrMerge(TV_Virt_Speka_21, Akses_Code, Akses_Name, unit, store_->Entry(List::TV_Cod1, absIndex),
                    std::to_string(absIndex), count);
    controls.hide("TV_Pict21");
    controls.show("TV_Pict22");
    controls.disable("RzToolButton67");
    // Leaving the step now would keep the corner without its connector kit.
    controls.disable("But_Gotovo_2");
    controls.disable("But_Nazad_2");
    controls.enable("But_OK_22");
}

std::string RouteWizard::accessoryConnectionKitPath() const {
    if (Akses_Kind == words().transition && usesTransitionKit(AkSoed_Code))
        return transitionKitPath(Akses_Code);
    return connectionKitPath(AkSoed_Code, Akses_Kit_Key);
}

void RouteWizard::PickAccessoryConnector(std::optional<size_t> row) {
    if (!row || *row >= TV_Pict22.size() || !controls.enabled("Pan_Akses_Soed")) return;
    Label_Akses_Soed = TV_Pict22[*row];
    const std::string code = text::fixedField(Label_Akses_Soed, 1, 20);
    const auto idx = findByLogicCode(code);
    if (!idx) throw AppError(text::w("В каталоге нет продукта с кодом ") + code);
    Akses_Unit = store_->Entry(List::TV_Izm, *idx);
    // Only the Latin letter shows them, which no catalog unit carries.
    controls.setVisible("NumerEd_21_M", Akses_Unit == "M");
    controls.setVisible("Label2_M", Akses_Unit == "M");
    showPicture(Image_21, ProductPicturePath(*idx));
    const PickLine connector = ReadPickLine(Label_Akses_Soed);
    AkSoed_Code = connector.code;
    AkSoed_Name = connector.name;
    Akses_Count = text::readCount(controls.text("NumerEd_21"));
    loadConnectionKit(accessoryConnectionKitPath(), TV_Norm_Soed2);
}

void RouteWizard::ConfirmAccessoryConnector() {
    if (Label_Akses_Soed == nothingChosen().connector) {
        prompter_->message(text::w("Выберите соединитель"));
        return;
    }
    allOrNothing([&] {
        TV_Pict22.clear();
        TV_Norm_Soed2.clear();
        controls.enable("RzToolButton67");
        const PickLine connector = ReadPickLine(Label_Akses_Soed);
        AkSoed_Code = connector.code;
        AkSoed_Name = connector.name;
        Akses_Count = text::readCount(controls.text("NumerEd_21"));
        const std::string kitPath = accessoryConnectionKitPath();
        loadConnectionKit(kitPath, TV_Kmpl_Soed3);
        expandKitStepTwo(TV_Kmpl_Soed3, store_->CatalogPath(kitPath), Akses_Count);
        accessoryAdded(controls);
    });
}

void RouteWizard::expandKitStepTwo(const StringList& kit, std::string_view kitName, std::int64_t multiplier) {
    forEachKitEntry(kit, kitName, [&](const std::string& entry) {
        const std::string code = KitEntryCode(entry);
        if (code.empty()) return;
        const std::int64_t quantity = KitEntryQty(entry) * multiplier;
        if (quantity == 0) return;
        const auto part = kitProduct(code);
        if (!part) return;
        GroupAddOrMerge(part->kind == words().fastener ? TV_Virt_Speka_22 : TV_Virt_Speka_21, code,
                        part->name, part->unit, part->code1, std::to_string(part->absIndex), quantity);
    });
}

void RouteWizard::AddNextAccessory() {
    Remembered_Line = Label_Akses;
    controls.enable("Pan_Akses");
    controls.disable("Pan_Akses_Soed");
    controls.show("TV_Pict21");
    controls.hide("TV_Pict22");
    for (const char* name : {"But_Gotovo_2", "But_Nazad_2", "Otmena_21"}) controls.disable(name);
}

void RouteWizard::UndoAccessory() {
    GroupRestore(*this);
    TV_Norm_Soed2.clear();
    controls.disable("Otmena_21");
}

void RouteWizard::BackToStep1() {
    controls.hide("TV_Pict22");
    controls.show("TV_Pict21");
    controls.hide("Tab2");
    controls.show("Tab1");
    controls.select("PageContr_Helper", 0);
}

void RouteWizard::GoToStep3() {
    controls.hide("Tab2");
    controls.show("Tab3");
    controls.select("PageContr_Helper", 2);
    controls.enable("But_Gotovo_3");
    if (controls.enabled("Pan_Podves") && controls.enabled("MaskEd_31")) controls.focus("MaskEd_31");
    if (Wizard_Done != "1") return;
    for (const char* name :
         {"ComBox_Vid_Podves", "Label_Vid_Podves", "ComBox_Kons_Sp", "Label_Konsol", "ComBox_Shp_L",
          "Label_Shp_L", "Label43", "ComBox_Profil", "Label_Profil", "ComBox_Prof_L", "Label48"})
        controls.hide(name);
    for (const char* combo : {"ComBox_Vid_Podves", "ComBox_Kons_Sp", "ComBox_Profil", "ComBox_Prof_L"})
        controls.setItems(combo, {});
    TV_Norm_Soed3.clear();
    TV_Pict33.clear();
    for (const char* name : {"Otmena_31", "But_Verch_31", "OK_31"}) controls.disable(name);
    controls.disable("Pan_Anker");
    controls.enable("Pan_Podves");
    Wizard_Done = "0";
}

}  // namespace brenvoll::wizard
