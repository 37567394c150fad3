#pragma once
// The driver's stand-ins for the outside world: every box, beep and progress report becomes a printed line.
#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "ports/Ports.h"

namespace brenvoll::drive {

// One UTF-8 line on standard output, at once.
void printLine(const std::string& utf8);

class PrintingPrompter final : public Prompter {
  public:
    void message(std::string_view text) override;
    void error(std::string_view text) override;
    bool ask(std::string_view text) override;
    Answer askYesNoCancel(std::string_view text) override;
    void beep() override;
    // `line`: the script line that queued it, for the error when no question takes it.
    void queueAnswer(Answer answer, size_t line) { answers_.push_back({answer, line}); }
    std::optional<size_t> firstUnaskedAnswerLine() const {
        return answers_.empty() ? std::nullopt : std::optional<size_t>(answers_.front().line);
    }
    // Called when a question finds no queued answer: the script is wrong, and the run ends there.
    std::function<void(const std::string& why)> onScriptError;

  private:
    Answer answerFor(std::string_view text, bool cancelAllowed);
    struct Queued {
        Answer answer;
        size_t line;
    };
    std::deque<Queued> answers_;
};

class PrintingProgress final : public ProgressSink {
  public:
    void status(std::string_view text) override;
    void step() override;
    // The progress bar's maximum as the window shows it, asked at every step.
    std::function<int()> maximum;

  private:
    int steps_ = 0;
};

}  // namespace brenvoll::drive
