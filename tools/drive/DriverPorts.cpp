/*
 * Implements the printing ports. Each prompter, file chooser and progress call writes one UTF-8
 * line to standard output through printLine, with its text passed through text::toUtf8. Questions
 * and open dialogs take their replies from queues the script fills, always from the front and in
 * order. An empty queue gives No for a question, or a cancelled open dialog.
 */
#include "DriverPorts.h"

#include <cstdio>

#include "core/text/Cp1251.h"

namespace brenvoll::drive {

// Flushed after every line, so the output is complete at whatever point the run ends.
void printLine(const std::string& utf8) {
    std::fwrite(utf8.data(), 1, utf8.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

void PrintingPrompter::message(std::string_view text) {
    printLine("message: " + text::toUtf8(text));
}

void PrintingPrompter::error(std::string_view text) {
    printLine("error: " + text::toUtf8(text));
}

bool PrintingPrompter::ask(std::string_view text) {
    // A Yes/No box has no Cancel: a queued "cancel" is a script error.
    return answerFor(text, false) == Answer::Yes;
}

Prompter::Answer PrintingPrompter::askYesNoCancel(std::string_view text) {
    return answerFor(text, true);
}

// A Cancel at the front of the queue for a Yes/No question counts as no answer. It stays queued,
// onScriptError is called and No is returned. For example, ask() with the queue [Cancel] reports a
// script error.
Prompter::Answer PrintingPrompter::answerFor(std::string_view text, bool cancelAllowed) {
    if (answers_.empty() || (!cancelAllowed && answers_.front().answer == Answer::Cancel)) {
        if (onScriptError) onScriptError("a question with no queued answer: " + text::toUtf8(text));
        return Answer::No;
    }
    const Answer answer = answers_.front().answer;
    answers_.pop_front();
    // The reply is printed only after it has been taken from the queue.
    const char* said = answer == Answer::Yes ? " -> yes" : answer == Answer::No ? " -> no" : " -> cancel";
    printLine("question: " + text::toUtf8(text) + said);
    return answer;
}

void PrintingPrompter::beep() {
    printLine("beep");
}

std::optional<std::filesystem::path> PrintingFileChooser::chooseSaveFile(
    std::string_view caption, const std::filesystem::path& suggested, std::string_view) {
    // lexically_relative is empty when no relative path can be formed, and then the full suggested
    // path is printed; the caller always gets suggested back unchanged.
    const auto relative = suggested.lexically_relative(cwd_);
    printLine("save file: " + text::toUtf8(caption) + " -> " +
              (relative.empty() ? suggested : relative).generic_string());
    return suggested;
}

std::optional<std::filesystem::path> PrintingFileChooser::chooseOpenFile(std::string_view caption,
                                                                         const std::filesystem::path&,
                                                                         std::string_view) {
    if (openFiles_.empty()) {
        printLine("open file: " + text::toUtf8(caption) + " -> cancel");
        return std::nullopt;
    }
    const std::string path = openFiles_.front().path;
    openFiles_.pop_front();
    printLine("open file: " + text::toUtf8(caption) + " -> " + path);
    // The queued path is joined to cwd_; an absolute queued path replaces cwd_ under operator/.
    return cwd_ / std::filesystem::path(path);
}

void PrintingProgress::status(std::string_view text) {
    printLine("status: " + text::toUtf8(text));
}

void PrintingProgress::step() {
    // Pre-incremented, so the first step prints 1. The third step with a maximum of 10 prints
    // "progress: 3/10", and "?" is printed when maximum is unset.
    printLine("progress: " + std::to_string(++steps_) + "/" + (maximum ? std::to_string(maximum()) : "?"));
}

}  // namespace brenvoll::drive
