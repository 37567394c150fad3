/*
 * Describes the three file kinds as values built once, and derives a suggested file from the
 * project name. saveAsFile runs the save dialog, appends the kind's extension when it is missing,
 * and asks before an existing file is replaced. Only then does it hand the final path to save.
 */
#include "core/excel/SaveAsFile.h"

#include <system_error>

#include "core/project/ProjectArchive.h"
#include "core/store/HostFiles.h"
#include "core/text/Cp1251.h"
#include "core/text/FileNames.h"

namespace brenvoll::excel {
namespace fs = std::filesystem;

namespace {

bool hasExtension(const fs::path& file, const std::string& extension) {
    // Compared ignoring case, so "list.XLSX" gets no second extension.
    return text::sameNameIgnoringCase(text::utf8FromPath(file.extension()), extension);
}

// A project name is a folder name already; a file name may not hold separators either way.
std::string fileStem(std::string_view cp1251ProjectName) {
    // Converted first, so the bytes of multibyte UTF-8 characters, all 0x80 or above, are never
    // replaced; "A/B" becomes "A_B".
    std::string utf8 = text::toUtf8(cp1251ProjectName);
    for (char& c : utf8)
        if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20) c = '_';
    // Names that would be empty or would point at a folder fall back to a fixed stem.
    return utf8.empty() || utf8 == "." || utf8 == ".." ? "Проект" : utf8;
}

}  // namespace

const FileKind& xlsxFile() {
    static const FileKind kind{text::w("Сохранить в файл .xlsx"), text::w("Книга Excel (*.xlsx)"), ".xlsx"};
    return kind;
}

const FileKind& pdfFile() {
    static const FileKind kind{text::w("Сохранить в PDF"), text::w("Документ PDF (*.pdf)"), ".pdf"};
    return kind;
}

const FileKind& projectFile() {
    static const FileKind kind{text::w("Сохранить проект в файл"), text::w("Проект Brenvoll (*.bvp)"),
                               std::string(project::kProjectArchiveExtension)};
    return kind;
}

fs::path suggestedFile(const fs::path& folder, std::string_view cp1251ProjectName, const FileKind& kind) {
    // Host file names are UTF-8.
    return folder / text::pathFromUtf8(fileStem(cp1251ProjectName) + kind.extension);
}

bool saveAsFile(FileChooser& files, Prompter& prompter, const FileKind& kind, const fs::path& suggested,
                const std::function<void(const fs::path& file)>& save) {
    auto chosen = files.chooseSaveFile(kind.caption, suggested, kind.filter);
    // A cancelled dialog, or a path with no file name such as one ending in a separator, saves
    // nothing.
    if (!chosen || chosen->filename().empty()) return false;
    fs::path file = *chosen;
    // Example: "list" becomes "list.xlsx".
    if (!hasExtension(file, kind.extension)) file += kind.extension;
    std::error_code ec;
    // With an error code, a failed existence check counts as no file, so no question is asked.
    if (fs::exists(file, ec) && !prompter.ask(text::w("Файл \"") + store::displayPath(file) +
                                              text::w("\" уже существует. Заменить его?")))
        return false;
    // An exception from save goes on to the caller, and true is returned only after save finishes.
    save(file);
    return true;
}

}  // namespace brenvoll::excel
