/*
 * Checks mayDiscardProject, which decides whether a project may be dropped. A changed project asks
 * through the prompter: No goes on and Cancel stays. Yes runs the given save callback and goes on
 * only if the project is unchanged afterwards. Answers are given to the prompter with queue(), and
 * take() returns what was asked.
 */
#include <gtest/gtest.h>

#include "ProjectRows.h"
#include "Prompters.h"
#include "core/project/UnsavedChanges.h"
#include "core/text/Cp1251.h"

namespace brenvoll::project {
namespace {
using Answer = Prompter::Answer;

TEST(UnsavedChanges, OnlyAChangedProjectAsksAndOnlyASavedOneGoesOn) {
    struct Case {
        const char* name;
        bool modified;
        std::optional<Answer> answer;
        bool saveSucceeds;
        bool ends, saved;
    };
    const Case cases[] = {
        {"unchanged: no question", false, std::nullopt, false, true, false},
        {"No: goes on unsaved", true, Answer::No, false, true, false},
        {"Cancel: stays", true, Answer::Cancel, false, false, false},
        {"Yes and saved: goes on", true, Answer::Yes, true, true, true},
        {"Yes but the save was cancelled or failed: stays", true, Answer::Yes, false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testing::StrictPrompter prompter;
        ProjectLists project;
        project.append(testing::productRow("A", "Имя", "1", "Шт", "1"));
        // Appending marks the project changed, so the unchanged case must clear the mark.
        if (!c.modified) project.markUnmodified();
        if (c.answer) prompter.queue(*c.answer);
        bool saved = false;
        const bool ends = mayDiscardProject(project, prompter, [&] {
            saved = true;
            // Only a successful save clears the mark; the result follows the project's state after
            // the callback, not the mere fact that it ran.
            if (c.saveSucceeds) project.markUnmodified();
        });
        EXPECT_EQ(ends, c.ends);
        EXPECT_EQ(saved, c.saved);
        EXPECT_EQ(prompter.take().size(), c.answer ? 1u : 0u);
    }
}

TEST(UnsavedChanges, TheQuestionNamesTheProjectAndNothingIsAskedWhenNothingWouldBeLost) {
    testing::StrictPrompter prompter;
    ProjectLists project;
    project.append(testing::productRow("A", "Имя", "1", "Шт", "1"));
    // Append then remove leaves an empty, nameless project that needs no question; once it has a
    // name, emptying it counts as a change and the question quotes that name.
    project.remove(0);
    EXPECT_TRUE(mayDiscardProject(project, prompter, [] {})) << "an empty project never saved";

    project.setProjectName(text::w("Цех 2"));
    prompter.queue(Answer::Cancel);
    EXPECT_FALSE(mayDiscardProject(project, prompter, [] {})) << "a saved project emptied is a change";
    EXPECT_EQ(prompter.take(),
              std::vector<std::string>{"question: Сохранить изменения в проекте «Цех 2»? -> cancel"});
}

}  // namespace
}  // namespace brenvoll::project
