/*
 * Checks the recent-project list: at most five names, newest first, a name noted again moved to
 * the front without a duplicate, and empty or repeated names dropped both when noting and when
 * built from kept names.
 */
#include "core/project/RecentProjects.h"

#include <gtest/gtest.h>

#include "core/text/Cp1251.h"

using brenvoll::project::RecentProjects;
using brenvoll::text::w;
using Names = std::vector<std::string>;

TEST(RecentProjects, TheLastFiveOpenedOrSavedMostRecentFirst) {
    RecentProjects recent;
    for (const char* name : {"A", "B", "C", "D", "E", "F"}) recent.note(name);
    EXPECT_EQ(recent.names(), (Names{"F", "E", "D", "C", "B"})) << "the oldest goes past five";

    recent.note("C");
    EXPECT_EQ(recent.names(), (Names{"C", "F", "E", "D", "B"})) << "a name noted again comes first, once";

    recent.forget("F");
    recent.forget("missing");
    // The empty name is not noted, so after F is forgotten only four names remain.
    recent.note("");
    EXPECT_EQ(recent.names(), (Names{"C", "E", "D", "B"}));
}

TEST(RecentProjects, KeptNamesAreReadAsTheyWereWritten) {
    const Names kept = {w("Цех 2"), "", "B", w("Цех 2"), "C", "D", "E", "F"};
    EXPECT_EQ(RecentProjects(kept).names(), (Names{w("Цех 2"), "B", "C", "D", "E"}))
        << "empty names and repeats dropped, the first five kept";
}
