#pragma once
// Memory for the many files and line tables start-up reads, handed out in order from a few large blocks that
// the system may back with large pages: touching fifty megabytes of fresh memory page by page of 4 KB costs
// several times more than reading the files into it.
#include <cstddef>
#include <memory>

namespace brenvoll::store {

class FileArena {
  public:
    FileArena() = default;
    FileArena(const FileArena&) = delete;
    FileArena& operator=(const FileArena&) = delete;

    // size bytes, not cleared, aligned for any entry table; they live while a copy of the pointer does, also
    // after the arena is gone. None when the system gives no memory.
    std::shared_ptr<char[]> take(size_t size);

  private:
    std::shared_ptr<char[]> block_;
    size_t used_ = 0;
    size_t size_ = 0;
    size_t nextBlockSize_ = size_t{1} << 20;
};

}  // namespace brenvoll::store
