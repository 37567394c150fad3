// The wizard's shared text forms and the step-2 merge rule.
#include <gtest/gtest.h>

#include "core/text/Cp1251.h"
#include "core/text/Errors.h"
#include "core/text/Fields.h"
#include "core/wizard/Lines.h"
#include "core/wizard/WizardGroup.h"

namespace brenvoll::wizard {
namespace {

using text::w;

// MakeRowLine joins code and name with two underscores, then pads with underscores. In form 1 the
// unit ends in column 80 (4 + 4 + 66 + 6 = 80); in form 2 the quantity does (4 + 4 + 70 + 2 = 80),
// and the unit follows past it.
TEST(WizardLines, RowLinesOfBothForms) {
    struct Case {
        const char* name;
        RowForm form;
        std::string code, itemName, quantity, unit;
        std::string expected;
    };
    const std::string longName(80, 'n');
    // A name already past the run gets no underscores, and a line that lands exactly on 80 gets
    // none either.
    const Case cases[] = {
        {"form 1: the unit ends in column 80", RowForm::One, "AB", "Name", "12", "pcs",
         "AB__Name" + std::string(66, '_') + "12 pcs"},
        {"form 2: the quantity ends in column 80", RowForm::Two, "AB", "Name", "12", "pcs",
         "AB__Name" + std::string(70, '_') + "12 pcs"},
        {"too long for a run", RowForm::One, "AB", longName, "7,5", "M", "AB__" + longName + "7,5 M"},
        {"exactly 80 without a run", RowForm::Two, "AB", std::string(74, 'n'), "12", "M",
         "AB__" + std::string(74, 'n') + "12 M"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(MakeRowLine(c.form, c.code, c.itemName, c.quantity, c.unit), c.expected);
    }
}

TEST(WizardLines, PickLinesReadBackCodeAndName) {
    // The code is padded with blanks to 20 characters before the name. ReadPickLine splits the
    // line back at that width, so even a code of the full 20 reads back whole.
    EXPECT_EQ(MakePickLine("LP100", w("Лоток")), "LP100               " + w("Лоток"));
    const std::string code20 = "ABCDEFGHIJKLMNOPQRST";
    const std::string line = MakePickLine(code20, w("Лоток 100"));
    EXPECT_EQ(line, code20 + w("Лоток 100")) << "a 20-character code gets no blanks";
    EXPECT_EQ(ReadPickLine(line).code, code20);
    EXPECT_EQ(ReadPickLine(line).name, w("Лоток 100"));
    EXPECT_EQ(ReadPickLine(MakePickLine("virt_01", w("Т-образный угол"))).code, "virt_01");
}

TEST(WizardLines, KitEntryCodeAndQuantity) {
    // The code is whatever stands before the first underscore. The quantity is the three
    // characters in columns 78 to 80, read as a whole number: " 12" here and "  7" in the check
    // below.
    const std::string entry = text::padRight("BOLT__Bolt M6", 77) + " 12 pcs";
    EXPECT_EQ(KitEntryCode(entry), "BOLT");
    EXPECT_EQ(KitEntryQty(entry), 12);
    EXPECT_EQ(KitEntryCode("NOUNDERSCORE"), "NOUNDERSCORE") << "the whole entry without a \"_\"";
    EXPECT_EQ(KitEntryCode(" A B_x"), " A B") << "as it stands, not trimmed";
    EXPECT_EQ(KitEntryCode("_x"), "");
    EXPECT_EQ(KitEntryQty(text::padRight("X_", 79) + "7"), 7);
    // A line too short, a decimal, or blanks in those columns each throw ConversionError rather
    // than give a number.
    for (const std::string& bad :
         {std::string("BOLT__short"), text::padRight("X_", 77) + "1,5", text::padRight("X_", 77) + "   "}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(KitEntryQty(bad), ConversionError);
    }
}

// The first row for a code is added and returns true. A later row for the same code returns false
// and adds its quantity: 2 + 3 = 5, and 1,2 + 2,4 = 3,6 exactly. The line is rebuilt in form 2
// with the newest name, while names, codes1 and absIndexes keep the first row's.
TEST(WizardGroups, AddOrMergeSumsPerCodeAndKeepsTheFirstRowsFields) {
    Group group("TV_Virt_Speka_21");
    EXPECT_TRUE(GroupAddOrMerge(group, "AKS1", "Name", "pcs", "1AKS1", "7", std::int64_t{2}));
    EXPECT_TRUE(GroupAddOrMerge(group, "STRIP", "Strip", "M", "1STRIP", "8", text::Decimal::parse("1,2")));
    EXPECT_FALSE(GroupAddOrMerge(group, "AKS1", "Other name", "pcs", "other", "9", std::int64_t{3}));
    EXPECT_FALSE(GroupAddOrMerge(group, "STRIP", "Strip", "M", "1STRIP", "8", text::Decimal::parse("2,4")));
    ASSERT_EQ(group.size(), 2u);
    EXPECT_EQ(group.quantities, (std::vector<std::string>{"5", "3,6"})) << "exact sums: 1,2 + 2,4 is 3,6";
    EXPECT_EQ(group.lines[0], MakeRowLine(RowForm::Two, "AKS1", "Other name", "5", "pcs"))
        << "the line takes the given name";
    EXPECT_EQ(group.names[0], "Name");
    EXPECT_EQ(group.codes1[0], "1AKS1");
    EXPECT_EQ(group.absIndexes[0], "7");
    // Adding a whole number to a sum that holds a fraction throws, since 3,6 cannot be read as
    // whole.
    EXPECT_THROW(GroupAddOrMerge(group, "STRIP", "Strip", "M", "", "", std::int64_t{1}), ConversionError)
        << "a whole sum cannot read 3,6";
}

}  // namespace
}  // namespace brenvoll::wizard
