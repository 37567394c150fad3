/*
 * POSIX side of the platform calls. Durable writes are open, write and fsync on raw descriptors,
 * process checks use kill with signal 0, and the per-user folder follows the XDG base-directory
 * rules.
 */
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "core/store/platform/Platform.h"

namespace brenvoll::platform {
namespace fs = std::filesystem;

namespace {

// The descriptor is closed even when fsync fails, and the result is true only when both worked.
bool forceToDisk(const fs::path& path, int flags) {
    const int fd = ::open(path.c_str(), flags | O_CLOEXEC);
    if (fd < 0) return false;
    const bool synced = ::fsync(fd) == 0;
    return ::close(fd) == 0 && synced;
}

std::string variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

std::FILE* openForReading(const fs::path& file) {
    return std::fopen(file.c_str(), "rb");
}

bool writeNewFileDurably(const fs::path& file, std::string_view bytes) {
    // O_EXCL makes creation fail when the name already exists; the 0666 mode is then narrowed by
    // the umask.
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    bool ok = true;
    for (size_t done = 0; ok && done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        // A write cut short by a signal is retried; a zero-byte write counts as failure, so the
        // loop cannot spin.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0)
            ok = false;
        else
            done += static_cast<size_t>(n);
    }
    ok = ok && ::fsync(fd) == 0;
    return ::close(fd) == 0 && ok;
}

bool forceFileToDisk(const fs::path& file) {
    return forceToDisk(file, O_RDONLY);
}

bool forceFolderToDisk(const fs::path& folder) {
    return forceToDisk(folder, O_RDONLY | O_DIRECTORY);
}

// No fsync here: on POSIX a rename reaches the disk through forceFolderToDisk on the containing
// folder.
bool renameDurably(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    fs::rename(from, to, ec);
    return !ec;
}

unsigned long currentProcessId() {
    return static_cast<unsigned long>(::getpid());
}

bool processRuns(unsigned long id) {
    const auto pid = static_cast<pid_t>(id);
    // Ids that do not fit pid_t, and 0 or negative ones, are refused, because kill would then
    // signal a process group.
    if (pid <= 0 || static_cast<unsigned long>(pid) != id) return false;
    // Signal 0 only checks the target; EPERM means the process exists but belongs to another user.
    return ::kill(pid, 0) == 0 || errno == EPERM;
}

UserEnvironment currentUserEnvironment() {
    return {variable("XDG_DATA_HOME"), variable("HOME"), variable("LOCALAPPDATA")};
}

std::optional<fs::path> userDataFolder(const UserEnvironment& environment) {
    // Relative values are to be ignored, as the base-directory rules say.
    if (!environment.xdgDataHome.empty() && fs::path(environment.xdgDataHome).is_absolute())
        return fs::path(environment.xdgDataHome);
    if (environment.home.empty() || !fs::path(environment.home).is_absolute()) return std::nullopt;
    return fs::path(environment.home) / ".local" / "share";
}

const char* userDataVariable() {
    return "HOME";
}

bool canMakeLinks() {
    return true;
}

}  // namespace brenvoll::platform
