#pragma once
// The product card "Результат выбора": codes, name, unit and the quantity input that fits the unit.
#include <string>

#include "core/controls/ControlStates.h"

namespace brenvoll::browser {

enum class AddButtonPicture { Normal, Added };

inline constexpr int kCountMaxLength = 6;  // characters of Edit_Kol
inline constexpr int kMetreMaxLength = 8;  // characters of Ed_Input_Db

// The card's shown controls are states by control name (texts Windows-1251): Label_Cod1, Label_Cod,
// Label_Name and Label_EdIzm show texts; Label2 "Количество", Edit_Kol with its spinner UpD and Ed_Input_Db
// come and go with the unit; But_ToPrj is enabled with a quantity input.
struct ProductCard {
    ProductCard();

    controls::ControlStates controls;
    std::string Label_AbsIndex;  // not shown
    std::string Ed_Izm;          // not shown; its changes switch the quantity input
    AddButtonPicture addPicture = AddButtonPicture::Normal;

    const std::string& text(std::string_view control) const { return controls.text(control); }

    // Sets Ed_Izm; only a text different from the one it holds switches the quantity input.
    void setUnitField(const std::string& unit);
    void SwitchQuantityInput(const std::string& unit);

    // True when the typed character (Windows-1251) may go into Ed_Input_Db holding `current`; a refused one
    // is not inserted and the caller beeps.
    static bool FilterMetreKey(char key, const std::string& current);
    // Any change of the metre text, typed or not.
    void setMetres(const std::string& text);
    // Typing into Edit_Kol keeps the add button's picture.
    void setCount(const std::string& text) { controls.setText("Edit_Kol", text); }
    // The spinner: steps the count shown in Edit_Kol by delta within 0 … 32000 and writes it with digit
    // grouping.
    void stepCount(int delta);

    // After the project took the card's product: added-state picture, count emptied.
    void markAdded();

  private:
    void showQuantityInput(bool count, bool metres);
};

// The spinner's reading of Edit_Kol: its digits, held within 0 … 32000.
int spinnerPosition(const std::string& countText);
// 32000 → "32 000": groups of three digits separated by a blank.
std::string groupDigits(int value);

}  // namespace brenvoll::browser
