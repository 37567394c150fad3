#pragma once
// The wizard's prompter: passes everything on, except that while a route is replayed a message already
// shown in that replay is not shown again (pictures not found, spacing notes), and no beep sounds.
#include <set>
#include <string>
#include <string_view>

#include "core/ports/Ports.h"

namespace brenvoll::wizard {

class ReplayPrompter final : public Prompter {
  public:
    explicit ReplayPrompter(Prompter& real) : real_(real) {}

    void beginReplay() {
        replaying_ = true;
        shown_.clear();
    }
    void endReplay() { replaying_ = false; }

    void message(std::string_view text) override {
        if (firstTime(text)) real_.message(text);
    }
    void error(std::string_view text) override {
        if (firstTime(text)) real_.error(text);
    }
    bool ask(std::string_view text) override { return real_.ask(text); }
    Answer askYesNoCancel(std::string_view text) override { return real_.askYesNoCancel(text); }
    void beep() override {
        if (!replaying_) real_.beep();
    }

  private:
    bool firstTime(std::string_view text) { return !replaying_ || shown_.emplace(text).second; }

    Prompter& real_;
    bool replaying_ = false;
    std::set<std::string, std::less<>> shown_;
};

}  // namespace brenvoll::wizard
