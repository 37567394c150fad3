#pragma once
// Ports for benchmarks: nothing is shown, every question gets the same answer, every picture shows.
#include "core/ports/Ports.h"

namespace brenvoll::testing {

class QuietPrompter final : public Prompter {
  public:
    explicit QuietPrompter(bool answer = true) : answer_(answer) {}
    void message(std::string_view) override {}
    void error(std::string_view) override {}
    bool ask(std::string_view) override { return answer_; }
    void beep() override {}

  private:
    bool answer_;
};

class AnyPicture final : public PictureProbe {
  public:
    bool canShow(const std::filesystem::path&) override { return true; }
};

}  // namespace brenvoll::testing
