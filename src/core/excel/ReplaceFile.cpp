#include "core/excel/ReplaceFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <string>

#include "core/store/HostFiles.h"
#include "core/text/Cp1251.h"
#include "core/text/Errors.h"

namespace brenvoll::excel {
namespace fs = std::filesystem;

namespace {

FileError cannotWrite(const fs::path& path) {
    return FileError(text::w("Не удаётся записать файл \"") + store::displayPath(path) + "\"");
}

// A name beside target that no other writer picks at the same time; hidden, so no file list shows it.
fs::path temporaryName(const fs::path& folder, const fs::path& target) {
    static std::atomic<unsigned> counter{0};
    return folder / ("." + target.filename().string() + "-" + std::to_string(::getpid()) + "-" +
                     std::to_string(++counter) + ".tmp~");
}

bool forceToDisk(const fs::path& file, int flags = O_RDONLY) {
    const int fd = ::open(file.c_str(), flags | O_CLOEXEC);
    if (fd < 0) return false;
    const bool synced = ::fsync(fd) == 0;
    return ::close(fd) == 0 && synced;
}

}  // namespace

void replaceFile(const fs::path& target, const std::function<void(const fs::path& temporary)>& write) {
    const fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
    std::error_code ec;
    if (!fs::is_directory(folder, ec) || fs::is_directory(target, ec)) throw cannotWrite(target);
    const fs::path temporary = temporaryName(folder, target);
    try {
        write(temporary);
        if (!forceToDisk(temporary)) throw cannotWrite(target);
        fs::rename(temporary, target, ec);
        if (ec) throw cannotWrite(target);
    } catch (...) {
        fs::remove(temporary, ec);
        throw;
    }
    // The rename too; the new file is in place whether or not the folder can be forced to disk.
    forceToDisk(folder, O_RDONLY | O_DIRECTORY);
}

}  // namespace brenvoll::excel
