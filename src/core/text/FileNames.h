#pragma once
// The one crossing between the program's text and a file name. UTF-8 goes into a path as char8_t, so that
// Windows, whose paths hold UTF-16, reads it as UTF-8 rather than as one character per byte; and comes back
// out as UTF-8 on every system.
#include <filesystem>
#include <string>
#include <string_view>

namespace brenvoll::text {

std::filesystem::path pathFromUtf8(std::string_view utf8);
std::string utf8FromPath(const std::filesystem::path& path);
// The same with '/' between the names on every system, for text that must not depend on it.
std::string genericUtf8FromPath(const std::filesystem::path& path);

// A Windows-1251 name (a project's, a catalog file's) as a path, and back; '?' for what the code page
// lacks.
std::filesystem::path pathFromCp1251(std::string_view cp1251);
std::string cp1251FromPath(const std::filesystem::path& path);

}  // namespace brenvoll::text
