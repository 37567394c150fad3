#pragma once
// Prompters for tests: they record what the user would see, in order, and answer only questions whose
// answers the test queued (an unexpected question fails the test).
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "FilePictureProbe.h"
#include "core/ports/Ports.h"
#include "core/text/Cp1251.h"

namespace brenvoll::testing {

class StrictPrompter : public Prompter {
  public:
    // Everything shown, in order: "message: TEXT", "error: TEXT", "question: TEXT -> yes", "beep" (UTF-8).
    std::vector<std::string> shown;
    std::deque<Answer> answers;

    void queue(Answer answer) { answers.push_back(answer); }
    void queue(bool yes) { answers.push_back(yes ? Answer::Yes : Answer::No); }

    void message(std::string_view text) override { shown.push_back("message: " + text::toUtf8(text)); }
    void error(std::string_view text) override { shown.push_back("error: " + text::toUtf8(text)); }
    bool ask(std::string_view text) override { return askYesNoCancel(text) == Answer::Yes; }
    Answer askYesNoCancel(std::string_view text) override {
        if (answers.empty()) {
            ADD_FAILURE() << "unexpected question: " << text::toUtf8(text);
            shown.push_back("question: " + text::toUtf8(text) + " -> (none)");
            return Answer::No;
        }
        const Answer answer = answers.front();
        answers.pop_front();
        shown.push_back("question: " + text::toUtf8(text) + " -> " +
                        (answer == Answer::Yes  ? "yes"
                         : answer == Answer::No ? "no"
                                                : "cancel"));
        return answer;
    }
    void beep() override { shown.push_back("beep"); }

    // What was shown since the last call, and forgets it.
    std::vector<std::string> take() { return std::exchange(shown, {}); }

    ~StrictPrompter() override {
        EXPECT_TRUE(answers.empty()) << answers.size() << " queued answers were never asked for";
    }
};

}  // namespace brenvoll::testing
