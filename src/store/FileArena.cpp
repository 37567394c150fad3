#include "store/FileArena.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstdint>

namespace brenvoll::store {
namespace {

constexpr size_t kLargePage = size_t{2} << 20;
constexpr size_t kLargestBlock = size_t{64} << 20;
constexpr size_t kAlignment = alignof(std::max_align_t);

// A block of size bytes; one of at least a large page starts at a large-page boundary and asks for large
// pages, which the system gives where it can.
std::shared_ptr<char[]> mapBlock(size_t size) {
    const bool large = size >= kLargePage;
    const size_t mapped = large ? size + kLargePage : size;
    void* at = ::mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (at == MAP_FAILED) return nullptr;
    auto* start = static_cast<char*>(at);
    if (large) {
        const auto address = reinterpret_cast<std::uintptr_t>(start);
        const size_t head = (kLargePage - address % kLargePage) % kLargePage;
        if (head > 0) ::munmap(start, head);
        if (const size_t tail = mapped - head - size; tail > 0) ::munmap(start + head + size, tail);
        start += head;
        ::madvise(start, size, MADV_HUGEPAGE);
    }
    return std::shared_ptr<char[]>(start, [size](char* block) { ::munmap(block, size); });
}

}  // namespace

std::shared_ptr<char[]> FileArena::take(size_t size) {
    const size_t rounded = (std::max<size_t>(size, 1) + kAlignment - 1) / kAlignment * kAlignment;
    if (!block_ || size_ - used_ < rounded) {
        // Each block twice the one before, so a small catalog takes little and a large one few blocks.
        size_t blockSize = std::max(nextBlockSize_, rounded);
        if (blockSize >= kLargePage) blockSize = (blockSize + kLargePage - 1) / kLargePage * kLargePage;
        nextBlockSize_ = std::min(nextBlockSize_ * 2, kLargestBlock);
        auto block = mapBlock(blockSize);
        if (!block) return nullptr;
        block_ = std::move(block);
        used_ = 0;
        size_ = blockSize;
    }
    std::shared_ptr<char[]> bytes(block_, block_.get() + used_);
    used_ += rounded;
    return bytes;
}

}  // namespace brenvoll::store
