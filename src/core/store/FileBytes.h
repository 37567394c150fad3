#pragma once
// A catalog file's bytes in memory of their own, read without clearing that memory first: start-up reads some
// fifty megabytes of list files, and writing each page twice shows in its time.
#include <cstddef>
#include <filesystem>
#include <memory>

#include "core/store/FileArena.h"

namespace brenvoll::store {

struct FileBytes {
    std::shared_ptr<const char[]> data;
    size_t size = 0;
};

// The same bytes and the same FileError as readWholeFile; in memory from arena when one is given.
FileBytes readFileBytes(const std::filesystem::path& path, FileArena* arena = nullptr);

}  // namespace brenvoll::store
