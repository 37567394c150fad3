#pragma once
// The file dialogs of a save and an open: the real ones ask the user, tests and the driver answer them
// themselves.
#include <filesystem>
#include <optional>
#include <string_view>

namespace brenvoll {

class FileChooser {
  public:
    virtual ~FileChooser() = default;
    // The file the user chose to save to; none when the dialog was cancelled. Caption and filter are
    // Windows-1251 (filter as "Книга Excel (*.xlsx)"); suggested is the folder and name offered first. A file
    // that exists is not asked about here: the caller asks before replacing it.
    virtual std::optional<std::filesystem::path> chooseSaveFile(std::string_view caption,
                                                                const std::filesystem::path& suggested,
                                                                std::string_view filter) = 0;
    // The existing file the user chose to open, starting in folder; none when the dialog was cancelled.
    virtual std::optional<std::filesystem::path> chooseOpenFile(std::string_view caption,
                                                                const std::filesystem::path& folder,
                                                                std::string_view filter) = 0;
};

}  // namespace brenvoll
