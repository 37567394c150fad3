/*
 * Windows side of the platform calls, built on the wide-character Win32 functions so that Cyrillic
 * names survive. The small owning Handle wraps each handle opened here and closes it at scope exit
 * unless close() already did. Durable writes use FlushFileBuffers and write-through moves, while
 * folder syncing is only a check that the folder exists.
 */
#include <windows.h>

#include <algorithm>
#include <cstdlib>
#include <cwchar>

#include "core/store/platform/Platform.h"
#include "core/text/FileNames.h"

namespace brenvoll::platform {
namespace fs = std::filesystem;

namespace {

// An open handle that closes itself.
class Handle {
  public:
    explicit Handle(HANDLE handle) : handle_(handle) {}
    ~Handle() {
        if (valid()) CloseHandle(handle_);
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    // CreateFileW reports failure with INVALID_HANDLE_VALUE and OpenProcess with null, so both
    // count as invalid.
    bool valid() const { return handle_ != INVALID_HANDLE_VALUE && handle_ != nullptr; }
    HANDLE get() const { return handle_; }
    bool close() {
        const bool closed = CloseHandle(handle_) != 0;
        // The handle is marked invalid so that the destructor does not close it a second time.
        handle_ = INVALID_HANDLE_VALUE;
        return closed;
    }

  private:
    HANDLE handle_;
};

// An environment variable as UTF-8 (empty: not set).
std::string variable(const wchar_t* name) {
    const wchar_t* value = _wgetenv(name);
    // The value goes through a path so that text::utf8FromPath turns the wide text into UTF-8.
    return value ? text::utf8FromPath(fs::path(value)) : std::string();
}

}  // namespace

std::FILE* openForReading(const fs::path& file) {
    return _wfopen(file.c_str(), L"rb");
}

bool writeNewFileDurably(const fs::path& file, std::string_view bytes) {
    // Share mode 0 keeps other openers out while the file is written; CREATE_NEW fails when the
    // name already exists.
    Handle handle(
        CreateFileW(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!handle.valid()) return false;
    bool ok = true;
    for (size_t done = 0; ok && done < bytes.size();) {
        // WriteFile takes a 32-bit length, so each call writes at most 1 GiB; 3 GiB takes at least
        // three calls.
        const DWORD chunk = static_cast<DWORD>(std::min<size_t>(bytes.size() - done, 1u << 30));
        DWORD written = 0;
        // A call that writes nothing ends the loop as a failure.
        ok = WriteFile(handle.get(), bytes.data() + done, chunk, &written, nullptr) != 0 && written > 0;
        done += written;
    }
    ok = ok && FlushFileBuffers(handle.get()) != 0;
    return handle.close() && ok;
}

bool forceFileToDisk(const fs::path& file) {
    // Flushing needs a handle that may write; others may go on reading and writing meanwhile.
    const Handle handle(CreateFileW(file.c_str(), GENERIC_WRITE,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    return handle.valid() && FlushFileBuffers(handle.get()) != 0;
}

bool forceFolderToDisk(const fs::path& folder) {
    std::error_code ec;
    return fs::is_directory(folder, ec);
}

bool renameDurably(const fs::path& from, const fs::path& to) {
    // Replacing is for files only: the flag makes a folder's rename fail even onto a free name.
    std::error_code ec;
    // If the directory check itself fails, from is treated as a file and gets the replace flag.
    const DWORD replace = fs::is_directory(from, ec) ? 0 : MOVEFILE_REPLACE_EXISTING;
    return MoveFileExW(from.c_str(), to.c_str(), replace | MOVEFILE_WRITE_THROUGH) != 0;
}

unsigned long currentProcessId() {
    return GetCurrentProcessId();
}

bool processRuns(unsigned long id) {
    if (id == 0) return false;
    const Handle process(OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, static_cast<DWORD>(id)));
    // Access denied means the process exists but is protected or belongs to another user, and that
    // counts as running.
    if (!process.valid()) return GetLastError() == ERROR_ACCESS_DENIED;
    DWORD code = 0;
    return GetExitCodeProcess(process.get(), &code) != 0 && code == STILL_ACTIVE;
}

UserEnvironment currentUserEnvironment() {
    // On Windows the home field is filled from USERPROFILE.
    return {variable(L"XDG_DATA_HOME"), variable(L"USERPROFILE"), variable(L"LOCALAPPDATA")};
}

std::optional<fs::path> userDataFolder(const UserEnvironment& environment) {
    // Only LOCALAPPDATA is consulted here; the other two fields are ignored.
    if (environment.localAppData.empty() || !text::pathFromUtf8(environment.localAppData).is_absolute())
        return std::nullopt;
    return text::pathFromUtf8(environment.localAppData);
}

const char* userDataVariable() {
    return "LOCALAPPDATA";
}

bool canMakeLinks() {
    return false;
}

}  // namespace brenvoll::platform
