// A point typed into a decimal field is its comma, and the field's own rules still judge that comma; fields
// of whole numbers refuse both.
#include <gtest/gtest.h>

#include "TypedKeys.h"
#include "core/browser/ProductCard.h"
#include "core/project/SpecMesDialog.h"
#include "core/text/Quantity.h"

namespace brenvoll {
namespace {

using testing::FieldKind;

using Filter = std::function<bool(char, const std::string&)>;

// Each filter gets the key and the text typed before it and says whether to take the key. This one
// defers to the product card's own key filter.
const Filter metreField = [](char key, const std::string& text) {
    return browser::ProductCard::FilterMetreKey(key, text);
};
// The length mask judges the whole text the key would produce, not the key on its own.
const Filter lengthMask = [](char key, const std::string& text) {
    return project::SpecMesDialog::fitsLengthMask(text + key);
};
// A count field judges the key alone and ignores the text already typed.
const Filter countField = [](char key, const std::string&) { return text::isCountKey(key); };

TEST(DecimalFieldKeys, APointIsTheCommaAndTheFieldsRulesJudgeIt) {
    // refused counts the keys that typeKeys turned down, and text is what the field holds after
    // every key.
    struct Case {
        const char* field;
        const Filter& accepts;
        FieldKind kind;
        const char* typed;
        const char* text;
        int refused;
    };
    // "1.234" ends as "1,23" because the mask refuses a third place. In "2.x" the letter is
    // refused after the comma is taken. A whole-number field drops both the point and the comma,
    // so "2.5" and "2,5" both leave "25".
    const Case cases[] = {
        {"Ed_Input_Db", metreField, FieldKind::Decimal, "2.5", "2,5", 0},
        {"Ed_Input_Db", metreField, FieldKind::Decimal, ".5", ",5", 0},
        {"Ed_Input_Db", metreField, FieldKind::Decimal, "2.5.", "2,5", 1},
        {"Ed_Input_Db", metreField, FieldKind::Decimal, "2,5.", "2,5", 1},
        {"Ed_Input_Db", metreField, FieldKind::Decimal, "2.x", "2,", 1},
        {"Mask_IzmKol", lengthMask, FieldKind::Decimal, "12345.67", "12345,67", 0},
        {"Mask_IzmKol", lengthMask, FieldKind::Decimal, "1.234", "1,23", 1},
        {"Mask_IzmKol", lengthMask, FieldKind::Decimal, "1.2.3", "1,23", 1},
        {"Edit_Kol", countField, FieldKind::Whole, "2.5", "25", 1},
        {"Edit_Kol", countField, FieldKind::Whole, "2,5", "25", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " typed " + c.typed);
        const auto field = testing::typeKeys(c.typed, c.kind, c.accepts);
        EXPECT_EQ(field.text, c.text);
        EXPECT_EQ(field.refused, c.refused) << "beeps";
    }
}

}  // namespace
}  // namespace brenvoll
