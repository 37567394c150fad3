/*
 * Hands out pieces of the current block in order, each rounded up to kAlignment. When the block's
 * rest is too small, a new block is mapped and that rest goes unused.
 */
#include "core/store/FileArena.h"

#include <algorithm>
#include <cstdint>

#include "core/store/LargePages.h"

namespace brenvoll::store {
namespace {

constexpr size_t kLargestBlock = size_t{64} << 20;
constexpr size_t kAlignment = alignof(std::max_align_t);

std::shared_ptr<char[]> mapBlock(size_t size) {
    auto* start = static_cast<char*>(mapLargePages(size));
    if (!start) return nullptr;
    return std::shared_ptr<char[]>(start, [size](char* block) { unmapLargePages(block, size); });
}

}  // namespace

std::shared_ptr<char[]> FileArena::take(size_t size) {
    const size_t rounded = (std::max<size_t>(size, 1) + kAlignment - 1) / kAlignment * kAlignment;
    if (!block_ || size_ - used_ < rounded) {
        // Each block twice the one before, so a small catalog takes little and a large one few blocks.
        size_t blockSize = std::max(nextBlockSize_, rounded);
        // A first take of 3 MB: max(1 MB, 3 MB) is 3 MB, at least a large page, so it is rounded
        // to 4 MB; the next block is then 2 MB.
        if (blockSize >= kLargePage) blockSize = (blockSize + kLargePage - 1) / kLargePage * kLargePage;
        nextBlockSize_ = std::min(nextBlockSize_ * 2, kLargestBlock);
        auto block = mapBlock(blockSize);
        if (!block) return nullptr;
        block_ = std::move(block);
        used_ = 0;
        size_ = blockSize;
    }
    // Shares ownership of the block, which is unmapped once the arena and every piece have let go.
    std::shared_ptr<char[]> bytes(block_, block_.get() + used_);
    used_ += rounded;
    return bytes;
}

}  // namespace brenvoll::store
