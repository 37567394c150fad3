#pragma once
// What the host systems do differently with files and processes. Each system has its own implementation
// (PosixPlatform.cpp, WinPlatform.cpp); the build compiles the one for the system it builds for.
#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace brenvoll::platform {

// fopen for reading bytes, for any name the path holds (on Windows a narrow name cannot carry Cyrillic).
std::FILE* openForReading(const std::filesystem::path& file);

// Creates file, which must not exist yet, with the whole of bytes and forces it to disk; false on any
// failure.
bool writeNewFileDurably(const std::filesystem::path& file, std::string_view bytes);
// Forces a file's bytes to disk; false on failure.
bool forceFileToDisk(const std::filesystem::path& file);
// Forces a folder's entries (new names, renames) to disk. Windows has no such call: there renameDurably
// writes the rename through, and this only checks that the folder is there.
bool forceFolderToDisk(const std::filesystem::path& folder);
// Renames from to to, replacing a file to (never a folder: Windows refuses that, so callers rename folders
// only to free names); on Windows written through to disk before it returns.
bool renameDurably(const std::filesystem::path& from, const std::filesystem::path& to);

// size bytes of fresh memory, not cleared; from largePage bytes on at a large-page boundary and marked for
// the system's large pages where an ordinary program may have them (POSIX). None when the system gives none.
void* mapLargePages(size_t size, size_t largePage);
void unmapLargePages(void* at, size_t size);

unsigned long currentProcessId();
// Whether a process of this id runs now (one that runs under another user counts).
bool processRuns(unsigned long id);

// The environment variables the per-user folder is found from (empty: not set).
struct UserEnvironment {
    std::string xdgDataHome;
    std::string home;
    std::string localAppData;
};
UserEnvironment currentUserEnvironment();
// The folder under which a program keeps each user's own data: $XDG_DATA_HOME, or ~/.local/share when that
// is unset or not absolute, on POSIX; %LOCALAPPDATA% on Windows. None when no absolute folder is named.
std::optional<std::filesystem::path> userDataFolder(const UserEnvironment& environment);
// The variable a user sets to name that folder, for a message when none is known.
const char* userDataVariable();
// Whether an ordinary user can make symbolic links here (Windows: only with privileges ordinary users lack).
bool canMakeLinks();

}  // namespace brenvoll::platform
