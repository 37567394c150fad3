#pragma once
// Reading and writing whole files of the host, with errors that name the file for the user.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace brenvoll::store {

// The path as a user reads it in a message (Windows-1251, '?' for what the code page lacks).
std::string displayPath(const std::filesystem::path& path);

// FileError naming the file when it is missing, is a folder or cannot be read.
std::string readWholeFile(const std::filesystem::path& path);
// The FileError readWholeFile throws when the file is missing, is a folder or cannot be opened; nothing is
// read.
void requireReadableFile(const std::filesystem::path& path);
// The same into a buffer the caller reuses, so that reading many large files does not map fresh memory for
// each.
void readWholeFileInto(const std::filesystem::path& path, std::string& buffer);
// Writes through a temporary file of its own, forced to disk before it is renamed over path, and then forces
// the folder: after a crash or a power cut path holds the old bytes or the new ones, never half of them.
// FileError on failure.
void writeWholeFileAtomically(const std::filesystem::path& path, std::string_view bytes);
// Writes a new file and forces it to disk; FileError naming it on failure (also when it already exists).
void writeNewFileDurably(const std::filesystem::path& path, std::string_view bytes);
// Forces a folder's entries (new files, renames) to disk; FileError naming it on failure.
void syncFolder(const std::filesystem::path& folder);
// A name in folder that no other writer picks at the same time (this process's id and a counter). It begins
// with a blank, which no project name may, and ends with suffix.
std::filesystem::path uniqueScratchName(const std::filesystem::path& folder, std::string_view stem,
                                        std::string_view suffix = {});

// Whether path, with every link on the way followed, ends inside folder (whose own links are followed too).
// A path that does not exist yet is judged by the part of it that does.
bool leadsInside(const std::filesystem::path& path, const std::filesystem::path& folder);

// Component by component: the exact name when it exists, else a case-insensitive match in that folder,
// else the name as given.
std::filesystem::path resolveIgnoringCase(const std::filesystem::path& base,
                                          const std::vector<std::string>& utf8Components);

}  // namespace brenvoll::store
