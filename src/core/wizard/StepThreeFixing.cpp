// Step 3 after the hanger is confirmed: the fixing with its kit, taking the fixing back, and discarding the
// whole hanger choice.
#include <algorithm>

#include "core/store/CatalogStore.h"
#include "core/text/Cp1251.h"
#include "core/text/Quantity.h"
#include "core/wizard/KitFiles.h"
#include "core/wizard/Lines.h"
#include "core/wizard/RouteWizard.h"
#include "core/wizard/StepThreeBoxes.h"

namespace brenvoll::wizard {

using namespace stepthree;
using store::List;
using text::w;

namespace {

// These anchors are counted as hanger parts, whatever their kind.
bool isHangerPartAnchor(std::string_view code) {
    return code == "ZARN" || code == "ZARN V-8";
}

}  // namespace

void RouteWizard::TV_Pict32Click(std::optional<size_t> row) {
    if (!row || *row >= TV_Pict32.size() || !controls.enabled("Pan_Anker")) return;
    controls.select("TV_Pict32", static_cast<int>(*row));
    Label_Anker = TV_Pict32[*row];
    Label_AI_Anker = TV_Pict32_AI.at(*row);
    const int fixing = static_cast<int>(text::parseWhole(Label_AI_Anker));
    showPicture(Image_31, ProductPicturePath(fixing));
    if (!LoadCatalogList(fixingKitPath(store_->Entry(List::TV_Cod, fixing), Fixing_Suffix), TV_Norm_Soed3))
        prompter_->message(w("Коплект деталей для подвеса не найден!"));
}

void RouteWizard::OK_33Click() {
    if (Label_Anker == nothingChosen().anchor) {
        prompter_->message(w("Выберите крепёж !"));
        return;
    }
    const int fixing = static_cast<int>(text::parseWhole(Label_AI_Anker));
    const std::string kitPath = fixingKitPath(store_->Entry(List::TV_Cod, fixing), Fixing_Suffix);
    loadRequiredList(kitPath, TV_Anker);

    // Merged into copies first: a bad entry or quantity leaves both groups as they were, so confirming again
    // after the error cannot add the first entries twice.
    missingCodes_.clear();
    Group parts = TV_Virt_Speka_31, fasteners = TV_Virt_Speka_32;
    try {
        forEachKitEntry(TV_Anker, store_->CatalogPath(kitPath), [&](const std::string& entry) {
            const std::string code = KitEntryCode(entry);
            if (code.empty()) return;  // blank lines and entries that begin with "_" name no part
            const std::int64_t quantity = KitEntryQty(entry) * Hanger_Count;
            const auto part = kitProduct(code);
            if (!part) return;
            Group& target = isHangerPartAnchor(code) ? parts : fasteners;
            // A hanger kit may list a code twice; the fixing's quantity goes to its first row only.
            const auto row = std::find(target.codes.begin(), target.codes.end(), code);
            if (row != target.codes.end()) {
                const size_t i = static_cast<size_t>(row - target.codes.begin());
                const std::string sum = text::addToWholeText(target.quantities[i], quantity);
                target.lines[i] = MakeRowLine(RowForm::One, code, part->name, sum, part->unit);
                target.quantities[i] = sum;
                return;
            }
            const std::string count = text::formatWhole(quantity);
            GroupAppend(target, {MakeRowLine(RowForm::One, code, part->name, count, part->unit), code,
                                 part->code1, part->name, count, part->unit, std::to_string(part->absIndex)});
        });
    } catch (...) {
        missingCodes_.clear();
        throw;
    }
    TV_Virt_Speka_31 = std::move(parts);
    TV_Virt_Speka_32 = std::move(fasteners);
    controls.enable("But_Gotovo_3");
    controls.enable("But_Nazad_3");
    controls.enable("But_Verch_31");
    controls.disable("OK_33");
    controls.enable("Otmena_31");
    reportMissingCodes();
}

void RouteWizard::Otmena_31Click() {
    allOrNothing([&] {
        controls.disable("But_Verch_31");
        controls.disable("But_Gotovo_3");
        TV_Norm_Soed3.clear();
        confirmHanger(true);
        if (!TV_Pict32.empty()) controls.enable("OK_33");
    });
}

void RouteWizard::But_Verch_31Click() {
    GroupClear(TV_Virt_Speka_31);
    GroupClear(TV_Virt_Speka_32);
    TV_Norm_Soed3.clear();
    TV_Pict33.clear();
    TV_Pict32.clear();
    TV_Pict32_AI.clear();
    TV_Pict31.clear();
    TV_Pict31_AI.clear();
    controls.select("TV_Pict31", -1);
    controls.select("TV_Pict32", -1);

    controls.select("ComBox_Vid_Krep", -1);
    controls.setItems("ComBox_31", {});
    controls.hide("ComBox_31");
    for (const ChoiceBox* box : {&kVariantBox, &kConsoleBox, &kProfileBox, &kProfileLengthBox})
        closeBox(controls, *box);
    hideBox(controls, kLengthBox);
    Label_Anker = nothingChosen().anchor;

    controls.enable("Pan_Podves");
    controls.disable("Pan_Anker");
    controls.show("TV_Pict31");
    controls.hide("TV_Pict32");
    for (const char* button : {"But_Gotovo_3", "But_Nazad_3", "OK_31", "Otmena_31", "But_Verch_31"})
        controls.disable(button);
}

}  // namespace brenvoll::wizard
