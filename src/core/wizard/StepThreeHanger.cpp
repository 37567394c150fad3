// Step 3's hanger confirmation: the kit of the chosen hanger expanded for the hanger count into the step's
// two groups, profile in whole bars and tape in whole rolls, then the fixings that suit the hanger.
#include "core/wizard/StepThree.h"

#include <algorithm>

#include "core/store/CatalogStore.h"
#include "core/text/Cp1251.h"
#include "core/text/Decimal.h"
#include "core/text/Quantity.h"
#include "core/wizard/HangerVariants.h"
#include "core/wizard/KitFiles.h"
#include "core/wizard/Lines.h"
#include "core/wizard/StepThreeBoxes.h"

namespace brenvoll::wizard {

using store::List;
using text::w;

namespace {

// Whole pieces of `length` in one piece of `whole` metres, cut toward zero; none for a length not above zero.
std::optional<std::int64_t> piecesIn(int whole, std::string_view length) {
    const text::Decimal piece = text::Decimal::parse(length);
    if (piece <= text::Decimal()) return std::nullopt;
    return text::Decimal::fromWhole(whole).wholeTimes(piece);
}

std::int64_t ceilDiv(std::int64_t a, std::int64_t b) {
    return a / b + (a % b != 0 ? 1 : 0);
}

}  // namespace

void StepThree::OK_31Click() {
    catalog_.allOrNothing(state_, [&] { confirmHanger(false); });
}

void StepThree::confirmHanger(bool replay) {
    catalog_.forgetMissingCodes();
    uncomputedCodes_.clear();
    state_.Route_Fixing.clear();
    // The kit view is saved after every confirmation, also one that stops: a take-back replays that copy.
    auto done = [&] {
        if (!replay) state_.TV_Norm_Soed3D = state_.TV_Norm_Soed3;
        catalog_.reportMissingCodes();
        reportUncomputed();
    };
    try {
        const std::string construction = controls_.chosenItem("ComBox_31");
        if (construction == w("Сборный")) {
            const HangerVariant* variant = findHangerVariant(controls_.chosenItem("ComBox_Vid_Podves"));
            if (!variant) return done();
            const StringList kit = replay ? state_.TV_Norm_Soed3D : state_.TV_Norm_Soed3;
            // Put together from several files: the error names the kit list the user sees.
            const std::string kitView = w("Комплект подвеса");
            GroupClear(state_.TV_Virt_Speka_31);
            GroupClear(state_.TV_Virt_Speka_32);
            switch (variant->kind) {
                case VariantKind::Console:
                case VariantKind::Plank:
                    catalog_.expandKitStepOne(kit, kitView, state_.Hanger_Count, state_.TV_Virt_Speka_31,
                                              state_.TV_Virt_Speka_32);
                    break;
                case VariantKind::StudsWithProfile:
                    expandMeasuredKit(kit, kitView, controls_.chosenItem("ComBox_Prof_L"), {});
                    break;
                case VariantKind::StudsMbrx:
                    // No piece length is asked for here, so a profile entry cannot be counted.
                    expandMeasuredKit(kit, kitView, {}, {});
                    break;
                case VariantKind::Tape:
                    expandMeasuredKit(kit, kitView, {}, controls_.chosenItem("ComBox_Shp_L"));
                    break;
            }
        } else if (construction == w("Унитарный")) {
            if (controls_.selection("TV_Pict31") < 0 || state_.Label_Pdv == nothingChosen().hanger) {
                prompter_.message(w("Выберите подвес !"));
                controls_.enable("But_Verch_31");
                return done();
            }
            const int hanger = static_cast<int>(text::parseWhole(state_.Label_AI_Podves));
            state_.Hanger_Key = store_.Entry(List::TV_Cod, hanger);
            state_.Fixing_Suffix = catalog_.logicField(hanger, 151, 5);
            state_.TV_Kmpl_Podves.clear();
            const std::string kitPath = hangerKitPath(state_.Hanger_Key, state_.Tray_Hanger_Key);
            if (!catalog_.LoadCatalogList(kitPath, state_.TV_Kmpl_Podves))
                prompter_.message(w("Коплект деталей для подвеса не найден!"));
            state_.TV_Norm_Soed3 = state_.TV_Kmpl_Podves;
            GroupClear(state_.TV_Virt_Speka_31);
            GroupClear(state_.TV_Virt_Speka_32);
            catalog_.expandKitStepOne(state_.TV_Kmpl_Podves, store_.CatalogPath(kitPath), state_.Hanger_Count,
                                      state_.TV_Virt_Speka_31, state_.TV_Virt_Speka_32);
        } else {
            return done();  // no construction chosen: nothing to confirm
        }
        listFixings();
    } catch (...) {
        // The caller puts the step back as it was: nothing was skipped.
        catalog_.forgetMissingCodes();
        uncomputedCodes_.clear();
        throw;
    }
    controls_.disable("Pan_Podves");
    controls_.enable("Pan_Anker");
    stepthree::showOnly(controls_, "TV_Pict32");
    if (!replay) controls_.enable("But_Verch_31");
    if (state_.TV_Pict32.empty()) {
        // No fixing suits this hanger: the route is complete without one, as after a confirmed fixing.
        controls_.disable("OK_33");
        controls_.enable("But_Gotovo_3");
        controls_.enable("But_Nazad_3");
        controls_.enable("But_Verch_31");
        prompter_.message(w("Для выбранного подвеса крепёж не нужен."));
    } else {
        controls_.disable("But_Nazad_3");
        controls_.enable("OK_33");
    }
    done();
}

void StepThree::expandMeasuredKit(const StringList& kit, std::string_view kitName,
                                  std::string_view profileLength, std::string_view tapeLength) {
    static const std::string pieces = w("Шт"), metres = w("М"), rolls = w("Рул"), fastener = w("Метиз");
    catalog_.forEachKitEntry(kit, kitName, [&](const std::string& entry) {
        const std::string code = KitEntryCode(entry);
        if (code.empty()) return;  // blank lines and entries that begin with "_" name no part
        const auto part = catalog_.kitProduct(code);
        if (!part) return;
        std::optional<std::int64_t> quantity;
        if (part->unit == pieces) {
            quantity = KitEntryQty(entry) * state_.Hanger_Count;
        } else if (part->unit == metres && !profileLength.empty()) {
            // Profile is sold in whole bars; each hanger takes one piece of the chosen length.
            if (const Profile* profile = profileByCode(code)) {
                const auto perBar = piecesIn(profile->barMetres, profileLength);
                if (perBar && *perBar > 0)
                    quantity = profile->barMetres * ceilDiv(state_.Hanger_Count, *perBar);
            }
        } else if (part->unit == rolls && !tapeLength.empty()) {
            // A roll is counted for the smallest number of pieces whose length exceeds it (61 of 0,5 m).
            if (const auto perRoll = piecesIn(tape().rollMetres, tapeLength))
                quantity = ceilDiv(state_.Hanger_Count, *perRoll + 1);
        }
        if (!quantity) {
            if (std::find(uncomputedCodes_.begin(), uncomputedCodes_.end(), code) == uncomputedCodes_.end())
                uncomputedCodes_.push_back(code);
            return;
        }
        const std::string count = text::formatWhole(*quantity);
        GroupAppend(part->kind == fastener ? state_.TV_Virt_Speka_32 : state_.TV_Virt_Speka_31,
                    {MakeRowLine(RowForm::One, code, part->name, count, part->unit), code, part->code1,
                     part->name, count, part->unit, std::to_string(part->absIndex)});
    });
}

void StepThree::reportUncomputed() {
    if (uncomputedCodes_.empty()) return;
    std::string list;
    for (const auto& code : uncomputedCodes_) list += (list.empty() ? "" : ", ") + code;
    uncomputedCodes_.clear();
    prompter_.message(w("Для выбранного подвеса нельзя рассчитать количество продуктов: ") + list +
                      w(". Эти строки комплекта не добавлены."));
}

void StepThree::listFixings() {
    catalog_.loadRequiredList(compatibilityListPath(state_.Hanger_Key), state_.TV_Stok_3);
    state_.TV_Pict32.clear();
    state_.TV_Pict32_AI.clear();
    controls_.select("TV_Pict32", -1);
    for (const Fixing& fixing : hangerFixings(store_, state_.TV_Stok_3)) {
        state_.TV_Pict32.push_back(MakePickLine(fixing.code, store_.Entry(List::TV_Name, fixing.absIndex)));
        state_.TV_Pict32_AI.push_back(std::to_string(fixing.absIndex));
    }
}

}  // namespace brenvoll::wizard
