// Projects kept as one file: a file handed over by someone else holds any bytes. Reading it refuses with a
// FileError or gives the eight lists in step; what was read writes and reads again unchanged.
#include <cstdlib>

#include "FuzzSupport.h"
#include "core/project/ProjectArchive.h"
#include "core/text/Errors.h"

using namespace brenvoll;

namespace {

void require(bool condition) {
    if (!condition) std::abort();
}

// Small, so that a packed file that unpacks large is refused quickly.
constexpr project::ArchiveLimits kLimits{.listBytes = 1 << 20, .totalBytes = 4 << 20};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    project::ProjectLists project;
    try {
        project::ArchivedProject archived = project::projectArchiveContents(bytes, "fuzz.bvp", kLimits);
        project.replaceAll(std::move(archived.lists));
        project.setRoutes(std::move(archived.routes));
    } catch (const FileError&) {
        return 0;
    }
    const std::string written = project::projectArchiveBytes(project, "again.bvp", kLimits);
    const project::ArchivedProject again = project::projectArchiveContents(written, "again.bvp", kLimits);
    require(again.lists == project.lists() && again.routes == project.routes());
    return 0;
}
