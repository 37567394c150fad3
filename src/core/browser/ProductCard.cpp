/*
 * Keeps the product card's control states. The constructor declares every control, and the unit
 * shown then drives which quantity input is visible. setUnitField passes only a changed unit on to
 * SwitchQuantityInput, which picks the count or metre input; showQuantityInput then sets
 * visibility and the add button. The spinner reads the count with spinnerPosition and writes it
 * back with groupDigits.
 */
#include "core/browser/ProductCard.h"

#include <algorithm>

#include "core/store/Units.h"
#include "core/text/Quantity.h"

namespace brenvoll::browser {

using store::unitMetres;
using store::unitPieces;
using store::unitRolls;
using text::kCountMaximum;
using text::kCountMinimum;

ProductCard::ProductCard() {
    // At start no product is shown: empty texts, no quantity input, the button disabled.
    for (const char* label : {"Label_Cod1", "Label_Cod", "Label_Name", "Label_EdIzm"})
        controls.declare(label, {.text = std::string()});
    controls.declare("Label2", {.visible = false});
    controls.declare("Edit_Kol", {.visible = false, .text = std::string()});
    controls.declare("UpD", {.visible = false});
    controls.declare("Ed_Input_Db", {.visible = false, .text = std::string()});
    controls.declare("But_ToPrj", {.enabled = false});
}

void ProductCard::setUnitField(const std::string& unit) {
    // The same unit again keeps what was typed into the input.
    if (unit == Ed_Izm) return;
    Ed_Izm = unit;
    SwitchQuantityInput(unit);
}

void ProductCard::SwitchQuantityInput(const std::string& unit) {
    if (unit == unitPieces() || unit == unitRolls()) {
        controls.setText("Edit_Kol", "");
        showQuantityInput(true, false);
    } else if (unit == unitMetres()) {
        // setMetres also resets the add button's picture.
        setMetres("");
        showQuantityInput(false, true);
    } else if (unit.empty()) {
        showQuantityInput(false, false);
    }
    // Any other unit keeps the input of the unit shown before.
}

void ProductCard::showQuantityInput(bool count, bool metres) {
    controls.setVisible("Edit_Kol", count);
    controls.setVisible("UpD", count);
    controls.setVisible("Ed_Input_Db", metres);
    controls.setVisible("Label2", count || metres);
    controls.setEnabled("But_ToPrj", count || metres);
}

bool ProductCard::FilterMetreKey(char key, const std::string& current) {
    // Digits and backspace are always accepted.
    if ((key >= '0' && key <= '9') || key == '\b') return true;
    // A comma only when the text has none yet, so a metre value holds one decimal comma.
    return key == ',' && current.find(',') == std::string::npos;
}

void ProductCard::setMetres(const std::string& text) {
    controls.setText("Ed_Input_Db", text);
    addPicture = AddButtonPicture::Normal;
}

void ProductCard::stepCount(int delta) {
    // The group blanks are skipped by spinnerPosition: "32 000" reads 32000, plus 1 clamps back to
    // 32000 and shows "32 000".
    const long long next = static_cast<long long>(spinnerPosition(text("Edit_Kol"))) + delta;
    setCount(groupDigits(static_cast<int>(std::clamp<long long>(next, kCountMinimum, kCountMaximum))));
}

void ProductCard::markAdded() {
    addPicture = AddButtonPicture::Added;
    controls.setText("Edit_Kol", "");
}

int spinnerPosition(const std::string& countText) {
    long long value = 0;
    for (char c : countText) {
        if (c < '0' || c > '9') continue;
        // The cap at one past the maximum keeps a long run of digits from overflowing before the
        // clamp.
        value = std::min<long long>(value * 10 + (c - '0'), kCountMaximum + 1LL);
    }
    return static_cast<int>(std::clamp<long long>(value, kCountMinimum, kCountMaximum));
}

std::string groupDigits(int value) {
    std::string digits = std::to_string(value);
    std::string out;
    for (size_t i = 0; i < digits.size(); ++i) {
        // A blank goes before a digit whenever the digits left are a multiple of three: 1234567
        // gives "1 234 567".
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ' ';
        out += digits[i];
    }
    return out;
}

}  // namespace brenvoll::browser
