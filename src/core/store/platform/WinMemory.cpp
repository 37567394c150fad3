#include <windows.h>

#include "core/store/platform/Platform.h"

namespace brenvoll::platform {

// Large pages need a privilege ordinary users lack, so the memory is ordinary pages, 64 KB aligned.
void* mapLargePages(size_t size, size_t) {
    return VirtualAlloc(nullptr, size, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
}

void unmapLargePages(void* at, size_t) {
    VirtualFree(at, 0, MEM_RELEASE);
}

}  // namespace brenvoll::platform
