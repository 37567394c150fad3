/*
 * Declares the window side of the Prompter, with real message boxes and the beep, and a Pause that
 * really sleeps; both are defined in QtPrompter.cpp.
 */
#pragma once
#include "core/ports/Ports.h"

namespace brenvoll::ui {

// Real message boxes.
class QtPrompter final : public Prompter {
  public:
    void message(std::string_view text) override;
    void error(std::string_view text) override;
    bool ask(std::string_view text) override;
    Answer askYesNoCancel(std::string_view text) override;
    void beep() override;
};

class SleepPause final : public Pause {
  public:
    void sleepMs(int milliseconds) override;
};

}  // namespace brenvoll::ui
