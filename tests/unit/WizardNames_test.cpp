// The wizard's state by the names the scenario driver dumps it by.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/wizard/WizardNames.h"

namespace brenvoll::wizard {
namespace {

// The driver dumps state by these names, so every name must be unique across lists and values, and
// each list name must reach a StringList of its own. Each value name must give a value, and an
// unknown name gives nullptr or nullopt.
TEST(WizardNames, EveryNameFindsItsOwnListOrValue) {
    const WizardState state;
    std::set<std::string> names;
    std::set<const StringList*> lists;
    for (const std::string& name : listNames()) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(names.insert(name).second) << "two lists under one name: the driver would dump only one";
        const StringList* list = listByName(state, name);
        ASSERT_NE(list, nullptr);
        EXPECT_TRUE(lists.insert(list).second) << "another name leads to the same list";
    }
    for (const std::string& name : valueNames()) {
        EXPECT_TRUE(names.insert(name).second) << name;
        EXPECT_TRUE(valueByName(state, name)) << name;
    }
    EXPECT_EQ(listByName(state, "TV_Nothing"), nullptr);
    EXPECT_EQ(valueByName(state, "Nothing_Count"), std::nullopt);
}

// Each flag keeps the text that scripts compare. Wizard_Done reads 0 or 1, and Step1_Cancelled
// reads No or Yes. The answers stay empty until one is given, then read Yes or No.
TEST(WizardNames, FlagsShowTheTextsScriptsExpect) {
    WizardState state;
    EXPECT_EQ(valueByName(state, "Wizard_Done"), "0");
    EXPECT_EQ(valueByName(state, "Step1_Cancelled"), "No");
    EXPECT_EQ(valueByName(state, "Answer_Transfer"), "") << "no answer given yet";
    EXPECT_EQ(valueByName(state, "Answer_Delete"), "");
    state.Wizard_Done = true;
    state.Step1_Cancelled = true;
    state.Answer_Transfer = true;
    state.Answer_Delete = false;
    EXPECT_EQ(valueByName(state, "Wizard_Done"), "1");
    EXPECT_EQ(valueByName(state, "Step1_Cancelled"), "Yes");
    EXPECT_EQ(valueByName(state, "Answer_Transfer"), "Yes");
    EXPECT_EQ(valueByName(state, "Answer_Delete"), "No");
}

}  // namespace
}  // namespace brenvoll::wizard
