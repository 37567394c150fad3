/*
 * Gets anonymous private memory from mmap, rounded up to whole 4096-byte pages. A request of at
 * least largePage bytes is trimmed so that it starts on a largePage boundary, and is marked for
 * transparent huge pages.
 */
#include <sys/mman.h>

#include <cstdint>

#include "core/store/platform/Platform.h"

namespace brenvoll::platform {
namespace {
constexpr size_t kPage = 4096;
}

void* mapLargePages(size_t size, size_t largePage) {
    const size_t length = (size + kPage - 1) / kPage * kPage;
    const bool large = length >= largePage;
    // Mapped with room to move the start to a boundary; what lies outside is given back at once.
    const size_t mapped = large ? length + largePage : length;
    void* at = ::mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (at == MAP_FAILED) return nullptr;
    auto* start = static_cast<char*>(at);
    if (large) {
        const auto address = reinterpret_cast<std::uintptr_t>(start);
        // Example: with largePage 2 MiB and a mapping that starts 1 MiB past a boundary, head is 1
        // MiB and tail, mapped − head − length, is also 1 MiB.
        const size_t head = (largePage - address % largePage) % largePage;
        if (head > 0) ::munmap(start, head);
        if (const size_t tail = mapped - head - length; tail > 0) ::munmap(start + head + length, tail);
        start += head;
        ::madvise(start, length, MADV_HUGEPAGE);
    }
    return start;
}

// The size is rounded as in mapLargePages; the trimmed head and tail are already gone, so only the
// kept length is unmapped from the aligned start.
void unmapLargePages(void* at, size_t size) {
    ::munmap(at, (size + kPage - 1) / kPage * kPage);
}

}  // namespace brenvoll::platform
