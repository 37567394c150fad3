#pragma once
// A project kept as one file (.bvp), to hand to a colleague or keep beside the drawings: a zip archive of the
// project's folder as a save leaves it in Projects, a folder named after the project with its eight list
// files and, when the project has routes, the routes' file, byte for byte.
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "core/project/ProjectLists.h"
#include "core/project/ProjectRoutes.h"

namespace brenvoll::project {

inline constexpr std::string_view kProjectArchiveExtension = ".bvp";

// How large a project the file may hold, unpacked: each list file and the eight together. The archive file
// itself may be no larger than the total. Far above any real project; what the writer refuses the reader
// refuses too, so every file written opens again.
struct ArchiveLimits {
    size_t listBytes = size_t{64} << 20;
    size_t totalBytes = size_t{256} << 20;
};

// The archive's bytes. FileError naming file when the project is larger than the limits.
std::string projectArchiveBytes(const ProjectLists& project, const std::filesystem::path& file,
                                const ArchiveLimits& limits = {});
// Writes the archive through a temporary file renamed over file, so that a failed write leaves an existing
// file as it was and no half-written one. FileError naming file on failure.
void writeProjectArchive(const std::filesystem::path& file, const ProjectLists& project,
                         const ArchiveLimits& limits = {});

struct ArchivedProject {
    ProjectLists::Lists lists;
    RouteRecords routes;  // none in an archive without the routes' file
};

// What an archive holds, all read and checked before any is returned: the eight files in one folder, the
// routes' file or none, and nothing else, no name that climbs out of it or starts at the root, sizes within
// the limits, data intact, the lists in step and the routes readable. FileError naming file when it cannot be
// read or is not a project.
ArchivedProject readProjectArchive(const std::filesystem::path& file, const ArchiveLimits& limits = {});
// The same for bytes already read; file only names them in messages.
ArchivedProject projectArchiveContents(std::string_view bytes, const std::filesystem::path& file,
                                       const ArchiveLimits& limits = {});

}  // namespace brenvoll::project
