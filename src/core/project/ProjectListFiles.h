#pragma once
// The eight list files a saved project is made of: their names, the bytes a save writes and the check that
// the lists read back are in step. A project folder in Projects and a project kept as one file hold the same.
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/project/ProjectLists.h"

namespace brenvoll::project {

struct ProjectListFile {
    const char* name;  // the file's name in the project's folder
    Column column;
};

// In the order a save writes them and an open reads them.
inline constexpr std::array<ProjectListFile, kColumnCount> kProjectListFiles = {{
    {"TVSumm", Column::TVWirt},
    {"TV_Name", Column::TVW_Name},
    {"TV_Kol", Column::TVW_Kol},
    {"TV_Cod", Column::TVW_Cod},
    {"TV_Cod1", Column::TVW_Cod1},
    {"TV_Izm", Column::TVW_Izm},
    {"TV_Index", Column::TVW_AbsIndex},
    {"TV_Prim", Column::TVW_Prim},
}};

// The file's bytes as a save writes them.
std::string listFileBytes(const ProjectLists& project, const ProjectListFile& file);
// The list a file's bytes hold (leading blanks and tabs of each line dropped).
std::vector<std::string> listFromFile(std::string_view bytes);

// A list read back whose line count differs from the first file's.
struct LineCountMismatch {
    const ProjectListFile* file;
    size_t lines;
    size_t expected;  // the line count of kProjectListFiles[0]
};
// The first such list in read order; none when all are in step.
std::optional<LineCountMismatch> lineCountMismatch(const ProjectLists::Lists& lists);

}  // namespace brenvoll::project
