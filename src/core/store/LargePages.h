#pragma once
// Memory for large tables that the system may back with large pages: touching fresh memory page by page of
// 4 KB costs, on some machines, more than filling it, and a catalog's tables run to megabytes.
#include <cstddef>
#include <memory>
#include <new>

namespace brenvoll::store {

// At least this many bytes start at a large-page boundary (where the system lets an ordinary program have
// one).
inline constexpr size_t kLargePage = size_t{2} << 20;

// size bytes, not cleared; those of a large page and more at a large-page boundary and marked for large
// pages. None when the system gives no memory.
void* mapLargePages(size_t size);
void unmapLargePages(void* at, size_t size);

// An allocator for containers that may grow large: a table of a large page or more is mapped of its own,
// smaller ones come from the ordinary heap.
template <typename T>
struct LargePageAllocator {
    using value_type = T;

    LargePageAllocator() = default;
    template <typename U>
    LargePageAllocator(const LargePageAllocator<U>&) {}

    T* allocate(size_t n) {
        const size_t bytes = n * sizeof(T);
        if (bytes < kLargePage) return std::allocator<T>().allocate(n);
        if (void* at = mapLargePages(bytes)) return static_cast<T*>(at);
        throw std::bad_alloc();
    }
    void deallocate(T* at, size_t n) {
        const size_t bytes = n * sizeof(T);
        if (bytes < kLargePage)
            std::allocator<T>().deallocate(at, n);
        else
            unmapLargePages(at, bytes);
    }

    friend bool operator==(const LargePageAllocator&, const LargePageAllocator&) { return true; }
};

}  // namespace brenvoll::store
