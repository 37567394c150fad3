#include "core/excel/ReplaceFile.h"

#include <atomic>
#include <string>

#include "core/store/HostFiles.h"
#include "core/store/platform/Platform.h"
#include "core/text/Cp1251.h"
#include "core/text/Errors.h"
#include "core/text/FileNames.h"

namespace brenvoll::excel {
namespace fs = std::filesystem;

namespace {

FileError cannotWrite(const fs::path& path) {
    return FileError(text::w("Не удаётся записать файл \"") + store::displayPath(path) + "\"");
}

// A name beside target that no other writer picks at the same time; hidden, so no file list shows it.
fs::path temporaryName(const fs::path& folder, const fs::path& target) {
    static std::atomic<unsigned> counter{0};
    return folder / text::pathFromUtf8("." + text::utf8FromPath(target.filename()) + "-" +
                                       std::to_string(platform::currentProcessId()) + "-" +
                                       std::to_string(++counter) + ".tmp~");
}

}  // namespace

void replaceFile(const fs::path& target, const std::function<void(const fs::path& temporary)>& write) {
    const fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
    std::error_code ec;
    if (!fs::is_directory(folder, ec) || fs::is_directory(target, ec)) throw cannotWrite(target);
    const fs::path temporary = temporaryName(folder, target);
    try {
        write(temporary);
        if (!platform::forceFileToDisk(temporary)) throw cannotWrite(target);
        if (!platform::renameDurably(temporary, target)) throw cannotWrite(target);
    } catch (...) {
        fs::remove(temporary, ec);
        throw;
    }
    // The rename too; the new file is in place whether or not the folder can be forced to disk.
    platform::forceFolderToDisk(folder);
}

}  // namespace brenvoll::excel
