/*
 * Thin wrappers that pass the large-page size to the platform's mapping and unmapping calls.
 */
#include "core/store/LargePages.h"

#include "core/store/platform/Platform.h"

namespace brenvoll::store {

void* mapLargePages(size_t size) {
    return platform::mapLargePages(size, kLargePage);
}

void unmapLargePages(void* at, size_t size) {
    platform::unmapLargePages(at, size);
}

}  // namespace brenvoll::store
