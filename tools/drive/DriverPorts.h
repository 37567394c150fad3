#pragma once
// The driver's stand-ins for the outside world: every box, beep and progress report becomes a printed line.
#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "core/ports/FileChooser.h"
#include "core/ports/Ports.h"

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

// Every save dialog is answered with the file it offers and printed as "save file: CAPTION -> PATH", the path
// relative to the driver's current folder. An open dialog takes the next file of the queue the script's
// `file` commands fill, printed as "open file: CAPTION -> PATH"; with none queued it is cancelled.
class PrintingFileChooser final : public FileChooser {
  public:
    explicit PrintingFileChooser(std::filesystem::path cwd) : cwd_(std::move(cwd)) {}
    std::optional<std::filesystem::path> chooseSaveFile(std::string_view caption,
                                                        const std::filesystem::path& suggested,
                                                        std::string_view filter) override;
    std::optional<std::filesystem::path> chooseOpenFile(std::string_view caption,
                                                        const std::filesystem::path& folder,
                                                        std::string_view filter) override;
    // path: UTF-8, relative to the current folder; `line`: the script line that queued it.
    void queueOpenFile(std::string path, size_t line) { openFiles_.push_back({std::move(path), line}); }
    std::optional<size_t> firstUntakenFileLine() const {
        return openFiles_.empty() ? std::nullopt : std::optional<size_t>(openFiles_.front().line);
    }

  private:
    struct Queued {
        std::string path;
        size_t line;
    };
    std::filesystem::path cwd_;
    std::deque<Queued> openFiles_;
};

class PrintingProgress final : public ProgressSink {
  public:
    void status(std::string_view text) override;
    void step() override;
    // The progress bar's maximum as the window shows it, asked at every step.
    std::function<int()> maximum;
    // A new start-up counts from the beginning.
    void restart() { steps_ = 0; }

  private:
    int steps_ = 0;
};

}  // namespace brenvoll::drive
