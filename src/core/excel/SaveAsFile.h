#pragma once
// Saving the project as a file of its own (.xlsx, PDF, the project kept as one file): the file dialog, the
// question before an existing file is replaced, and the writing.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "core/ports/FileChooser.h"
#include "core/ports/Ports.h"

namespace brenvoll::excel {

// What the file dialog asks for. Texts are Windows-1251.
struct FileKind {
    std::string caption;    // the dialog's title
    std::string filter;     // "Книга Excel (*.xlsx)"
    std::string extension;  // ".xlsx"
};
const FileKind& xlsxFile();
const FileKind& pdfFile();
const FileKind& projectFile();  // .bvp

// The file offered first: the project's name (Label36), or "Проект" when it has none, with the kind's
// extension, in folder.
std::filesystem::path suggestedFile(const std::filesystem::path& folder, std::string_view cp1251ProjectName,
                                    const FileKind& kind);

// Asks for the file's name (a name without the kind's extension gets it), asks before an existing file is
// replaced, then calls save with the name. False when the dialog was cancelled or the replacement declined;
// save's errors go on to the caller.
bool saveAsFile(FileChooser& files, Prompter& prompter, const FileKind& kind,
                const std::filesystem::path& suggested,
                const std::function<void(const std::filesystem::path& file)>& save);

}  // namespace brenvoll::excel
