// Step 3's load check: the figures of the tray, cover and hanger chosen so far, the spacing and the typed
// cable load gathered for LoadCheck, and its texts put into the panel's labels.
#include "core/wizard/StepThree.h"

#include "core/store/CatalogStore.h"
#include "core/store/LoadFigures.h"
#include "core/store/Units.h"
#include "core/text/Cp1251.h"
#include "core/text/Errors.h"
#include "core/text/Quantity.h"
#include "core/wizard/Lines.h"
#include "core/wizard/LoadCheck.h"

namespace brenvoll::wizard {

using store::List;
using text::Decimal;

namespace {

std::optional<int> indexIn(const store::CatalogStore& store, std::string_view text) {
    try {
        const auto index = text::parseWhole(text);
        if (index >= 0 && index < store.nodeCount()) return static_cast<int>(index);
    } catch (const ConversionError&) {
    }
    return std::nullopt;
}

// The weight per metre of a product sold by the metre; none for another unit or a weight that is empty, zero
// or no number (catalogs write 0 for a weight nobody entered).
std::optional<Decimal> weightPerMetre(const store::CatalogStore& store, int absIndex) {
    if (store.Entry(List::TV_Izm, absIndex) != store::unitMetres()) return std::nullopt;
    try {
        const Decimal weight = Decimal::parse(store.Entry(List::TV_Ves, absIndex));
        if (weight > Decimal()) return weight;
    } catch (const ConversionError&) {
    }
    return std::nullopt;
}

}  // namespace

void StepThree::Ed_CableLoadChange(std::string_view typed) {
    controls_.setText("Ed_CableLoad", std::string(typed));
    LoadCheckRefresh();
}

void StepThree::LoadCheckRefresh() {
    const CableLoad cable = readCableLoad(controls_.text("Ed_CableLoad"));
    std::string note = cable.note;
    LoadCheckTexts texts = describeUnchecked();
    try {
        if (cable.value) texts = describe(checkLoads(loadCheckInput(*cable.value)));
    } catch (const AppError& e) {
        // Figures too large to compute with: said in the note, and nothing checked.
        note = e.message();
    }
    controls_.setText("LoadCheck_Note", std::move(note));
    controls_.setText("LoadCheck_Tray", std::move(texts.tray));
    controls_.setText("LoadCheck_Hanger", std::move(texts.hanger));
    controls_.setText("LoadCheck_MaxSpacing", std::move(texts.maxSpacing));
}

LoadCheckInput StepThree::loadCheckInput(Decimal cableLoad) const {
    LoadCheckInput in;
    in.cableLoad = cableLoad;
    try {
        in.spacing = Decimal::parse(controls_.text("MaskEd_31"));
    } catch (const ConversionError&) {
    }

    // The tray and its cover as step 1 put them into the route.
    in.coverWeight = Decimal();
    for (size_t i = 0; i < state_.TV_Virt_Speka.size(); ++i) {
        const auto idx = indexIn(store_, state_.TV_Virt_Speka.absIndexes[i]);
        if (!idx) continue;
        const std::string& code = state_.TV_Virt_Speka.codes[i];
        if (code == state_.Tray_Code && in.trayCode.empty()) {
            in.trayCode = code;
            in.traySpans = store::loadFigureOf(store_, *idx).spans;
            in.trayWeight = weightPerMetre(store_, *idx);
        } else if (catalog_.logicField(*idx, 21, 20) == text::w("Крышка")) {
            in.coverCode = code;
            const auto weight = weightPerMetre(store_, *idx);
            in.coverWeight =
                weight && in.coverWeight ? std::optional(*in.coverWeight + *weight) : std::nullopt;
        }
    }

    // The hanger: the current choice's kit view while the choice is open, the confirmed parts after it.
    std::vector<int> parts;
    if (controls_.enabled("Pan_Podves")) {
        if (controls_.chosenItem("ComBox_31") == text::w("Унитарный") &&
            controls_.selection("TV_Pict31") >= 0)
            if (const auto idx = indexIn(store_, state_.Label_AI_Podves)) parts.push_back(*idx);
        for (const std::string& entry : state_.TV_Norm_Soed3)
            if (const auto idx = catalog_.FindProductByCode(KitEntryCode(entry))) parts.push_back(*idx);
    } else {
        for (const std::string& absIndex : state_.TV_Virt_Speka_31.absIndexes)
            if (const auto idx = indexIn(store_, absIndex)) parts.push_back(*idx);
    }
    in.hangerChosen = !parts.empty();
    // The weakest part that has a figure carries the hanger's load.
    for (int idx : parts) {
        const auto load = store::loadFigureOf(store_, idx).load;
        if (load && (!in.hangerLoad || *load < *in.hangerLoad)) {
            in.hangerLoad = load;
            in.hangerPart = store_.Entry(List::TV_Cod, idx);
        }
    }
    return in;
}

}  // namespace brenvoll::wizard
