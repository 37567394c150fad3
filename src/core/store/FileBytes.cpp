#include "core/store/FileBytes.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <system_error>

#include "core/store/HostFiles.h"
#include "core/store/platform/Platform.h"

namespace brenvoll::store {
namespace {

// The whole file at the size it has now; none when anything differs, for readWholeFile to settle.
std::shared_ptr<char[]> readAtItsSize(const std::filesystem::path& path, size_t& size, FileArena* arena) {
    std::error_code ec;
    const auto length = std::filesystem::file_size(path, ec);
    if (ec) return nullptr;
    std::FILE* file = platform::openForReading(path);
    if (!file) return nullptr;
    size = static_cast<size_t>(length);
    auto bytes = arena ? arena->take(size) : nullptr;
    if (!bytes) bytes = std::make_shared_for_overwrite<char[]>(size > 0 ? size : 1);
    const bool whole =
        std::fread(bytes.get(), 1, size, file) == size && std::fgetc(file) == EOF && std::ferror(file) == 0;
    std::fclose(file);
    return whole ? bytes : nullptr;
}

}  // namespace

FileBytes readFileBytes(const std::filesystem::path& path, FileArena* arena) {
    size_t size = 0;
    if (auto bytes = readAtItsSize(path, size, arena)) return {std::move(bytes), size};
    // A file that cannot be opened or read, or that changed its size meanwhile: read, or refused, as any
    // other.
    const std::string whole = readWholeFile(path);
    auto bytes = std::make_shared_for_overwrite<char[]>(whole.size() > 0 ? whole.size() : 1);
    std::memcpy(bytes.get(), whole.data(), whole.size());
    return {std::move(bytes), whole.size()};
}

}  // namespace brenvoll::store
