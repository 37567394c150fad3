#pragma once
#include "core/ports/FileChooser.h"

namespace brenvoll::ui {

// The toolkit's file dialogs. The save dialog does not ask about an existing file itself: the caller does,
// through the Prompter.
class QtFileChooser final : public FileChooser {
  public:
    std::optional<std::filesystem::path> chooseSaveFile(std::string_view caption,
                                                        const std::filesystem::path& suggested,
                                                        std::string_view filter) override;
    std::optional<std::filesystem::path> chooseOpenFile(std::string_view caption,
                                                        const std::filesystem::path& folder,
                                                        std::string_view filter) override;
};

}  // namespace brenvoll::ui
