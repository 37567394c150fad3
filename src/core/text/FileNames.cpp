/*
 * Converts between program text and paths: UTF-8 bytes go in and come out through u8string, and
 * the Windows-1251 pair wraps these with toUtf8 and fromUtf8Lossy.
 */
#include "core/text/FileNames.h"

#include "core/text/Cp1251.h"

namespace brenvoll::text {

namespace {

std::string bytesOf(const std::u8string& utf8) {
    return std::string(utf8.begin(), utf8.end());
}

}  // namespace

std::filesystem::path pathFromUtf8(std::string_view utf8) {
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string utf8FromPath(const std::filesystem::path& path) {
    return bytesOf(path.u8string());
}

std::string genericUtf8FromPath(const std::filesystem::path& path) {
    return bytesOf(path.generic_u8string());
}

std::filesystem::path pathFromCp1251(std::string_view cp1251) {
    return pathFromUtf8(toUtf8(cp1251));
}

std::string cp1251FromPath(const std::filesystem::path& path) {
    // Characters outside the code page turn into '?', so such a name will not map back to the same
    // path.
    return fromUtf8Lossy(utf8FromPath(path));
}

}  // namespace brenvoll::text
