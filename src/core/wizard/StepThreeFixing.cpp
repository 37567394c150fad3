// Step 3 after the hanger is confirmed: the fixing with its kit, taking the fixing back, and discarding the
// whole hanger choice.
#include "core/wizard/StepThree.h"

#include <algorithm>

#include "core/store/CatalogStore.h"
#include "core/text/Cp1251.h"
#include "core/text/Quantity.h"
#include "core/wizard/KitFiles.h"
#include "core/wizard/Lines.h"
#include "core/wizard/StepThreeBoxes.h"

namespace brenvoll::wizard {

using namespace stepthree;
using store::List;
using text::w;

namespace {

// These anchors are counted as hanger parts, whatever their kind.
bool isHangerPartAnchor(std::string_view code) {
    // Exact match on the whole code: any other anchor code, even one that begins with ZARN, goes
    // to the fastener group in OK_33Click.
    return code == "ZARN" || code == "ZARN V-8";
}

}  // namespace

// Ignores a missing row, a row past the list, or a click while the fixing panel is closed.
// Otherwise it records the pick line and its catalog index, shows the product picture and loads
// the fixing's kit into the TV_Norm_Soed3 view. A missing kit only prompts and the choice stays.
void StepThree::TV_Pict32Click(std::optional<size_t> row) {
    if (!row || *row >= state_.TV_Pict32.size() || !controls_.enabled("Pan_Anker")) return;
    controls_.select("TV_Pict32", static_cast<int>(*row));
    state_.Label_Anker = state_.TV_Pict32[*row];
    state_.Label_AI_Anker = state_.TV_Pict32_AI.at(*row);
    // The index text was pushed by listFixings next to the pick line, so the same row of
    // TV_Pict32_AI belongs to this fixing.
    const int fixing = static_cast<int>(text::parseWhole(state_.Label_AI_Anker));
    catalog_.showPicture(state_.Image_31, catalog_.ProductPicturePath(fixing));
    if (!catalog_.LoadCatalogList(fixingKitPath(store_.Entry(List::TV_Cod, fixing), state_.Fixing_Suffix),
                                  state_.TV_Norm_Soed3))
        prompter_.message(w("Коплект деталей для подвеса не найден!"));
}

void StepThree::OK_33Click() {
    // The placeholder text means no fixing row has been clicked since the choice was last reset.
    if (state_.Label_Anker == nothingChosen().anchor) {
        prompter_.message(w("Выберите крепёж !"));
        return;
    }
    const int fixing = static_cast<int>(text::parseWhole(state_.Label_AI_Anker));
    const std::string kitPath = fixingKitPath(store_.Entry(List::TV_Cod, fixing), state_.Fixing_Suffix);
    catalog_.loadRequiredList(kitPath, state_.TV_Anker);

    // Merged into copies first: a bad entry or quantity leaves both groups as they were, so confirming again
    // after the error cannot add the first entries twice.
    catalog_.forgetMissingCodes();
    Group parts = state_.TV_Virt_Speka_31, fasteners = state_.TV_Virt_Speka_32;
    try {
        catalog_.forEachKitEntry(state_.TV_Anker, store_.CatalogPath(kitPath), [&](const std::string& entry) {
            const std::string code = KitEntryCode(entry);
            if (code.empty()) return;  // blank lines and entries that begin with "_" name no part
            // Each per-hanger quantity scales with the hanger count: an entry of 2 with 10 hangers
            // gives 20.
            const std::int64_t quantity = KitEntryQty(entry) * state_.Hanger_Count;
            const auto part = catalog_.kitProduct(code);
            if (!part) return;
            Group& target = isHangerPartAnchor(code) ? parts : fasteners;
            // A hanger kit may list a code twice; the fixing's quantity goes to its first row only.
            const auto row = std::find(target.codes.begin(), target.codes.end(), code);
            if (row != target.codes.end()) {
                const size_t i = static_cast<size_t>(row - target.codes.begin());
                // Sums are kept as text. A row holding 8 plus 20 becomes 28, and its line is
                // rebuilt so the shown line agrees with the quantity.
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
        catalog_.forgetMissingCodes();
        throw;
    }
    // Only after every entry succeeds are the copies moved into the step's groups.
    state_.TV_Virt_Speka_31 = std::move(parts);
    state_.TV_Virt_Speka_32 = std::move(fasteners);
    state_.Route_Fixing = store_.Entry(List::TV_Cod, fixing);
    // After a confirmed fixing, finishing, going back, discarding and take-back open, and OK_33
    // closes so the fixing cannot be added twice.
    controls_.enable("But_Gotovo_3");
    controls_.enable("But_Nazad_3");
    controls_.enable("But_Verch_31");
    controls_.disable("OK_33");
    controls_.enable("Otmena_31");
    catalog_.reportMissingCodes();
}

// Takes back the fixing by replaying the hanger confirmation from the kit view saved before it,
// which rebuilds both groups without the fixing. It runs inside allOrNothing, which
// confirmHanger's catch relies on to put the step back when it throws.
void StepThree::Otmena_31Click() {
    catalog_.allOrNothing(state_, [&] {
        controls_.disable("But_Verch_31");
        controls_.disable("But_Gotovo_3");
        state_.TV_Norm_Soed3.clear();
        confirmHanger(true);
        if (!state_.TV_Pict32.empty()) controls_.enable("OK_33");
    });
}

// Discards the hanger choice. It empties both groups, the kit view, every pick list with its index
// list and the route fixing, and resets the boxes and the fixing label. The panel returns to
// hanger picking with every leaving and confirming button closed.
void StepThree::But_Verch_31Click() {
    GroupClear(state_.TV_Virt_Speka_31);
    GroupClear(state_.TV_Virt_Speka_32);
    state_.TV_Norm_Soed3.clear();
    state_.TV_Pict33.clear();
    state_.TV_Pict32.clear();
    state_.TV_Pict32_AI.clear();
    state_.TV_Pict31.clear();
    state_.TV_Pict31_AI.clear();
    controls_.select("TV_Pict31", -1);
    controls_.select("TV_Pict32", -1);
    state_.Route_Fixing.clear();

    controls_.select("ComBox_Vid_Krep", -1);
    controls_.setItems("ComBox_31", {});
    controls_.hide("ComBox_31");
    for (const ChoiceBox* box : {&kVariantBox, &kConsoleBox, &kProfileBox, &kProfileLengthBox})
        closeBox(controls_, *box);
    hideBox(controls_, kLengthBox);
    // The placeholder makes OK_33Click refuse until a new fixing is clicked.
    state_.Label_Anker = nothingChosen().anchor;

    controls_.enable("Pan_Podves");
    controls_.disable("Pan_Anker");
    controls_.show("TV_Pict31");
    controls_.hide("TV_Pict32");
    for (const char* button : {"But_Gotovo_3", "But_Nazad_3", "OK_31", "Otmena_31", "But_Verch_31"})
        controls_.disable(button);
}

}  // namespace brenvoll::wizard
