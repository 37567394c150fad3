/*
 * Tests ControlStates, a register of named controls where each name must be declared before it is
 * used. An undeclared name, even a near miss such as But_OK41 for But_OK14, throws UnknownControl
 * from setters and getters alike. Replacing a combo box's items drops its selection to -1. A focus
 * request is handed out by takeFocus once and then cleared.
 */
#include <gtest/gtest.h>

#include "core/controls/ControlStates.h"

namespace brenvoll::controls {
namespace {

TEST(ControlStatesTest, AnUnknownNameIsAnErrorInEveryAccess) {
    ControlStates states;
    states.declare("But_OK14");
    EXPECT_THROW(states.setVisible("But_OK41", false), UnknownControl);
    EXPECT_THROW(states.enabled("Nope"), UnknownControl);
    EXPECT_THROW(states.setItems("Nope", {}), UnknownControl);
    EXPECT_THROW(states.focus("Nope"), UnknownControl);
    EXPECT_NO_THROW(states.disable("But_OK14"));
    EXPECT_FALSE(states.enabled("But_OK14"));
}

TEST(ControlStatesTest, NewItemsLeaveNothingChosenAndFocusIsTakenOnce) {
    ControlStates states;
    states.declare("ComBox_11", {.items = std::vector<std::string>{"a", "b"}});
    states.select("ComBox_11", 1);
    EXPECT_EQ(states.chosenItem("ComBox_11"), "b");
    states.setItems("ComBox_11", {"c"});
    EXPECT_EQ(states.selection("ComBox_11"), -1);
    EXPECT_EQ(states.chosenItem("ComBox_11"), "");
    states.focus("ComBox_11");
    EXPECT_EQ(states.takeFocus(), "ComBox_11");
    EXPECT_EQ(states.takeFocus(), std::nullopt);
    EXPECT_EQ(states.names(), std::vector<std::string>{"ComBox_11"});
}

}  // namespace
}  // namespace brenvoll::controls
