/*
 * Turns a project's lists into list-file bytes and back through the flat-list format of the text
 * module, and checks that the eight lists read back share one line count.
 */
#include "core/project/ProjectListFiles.h"

#include "core/text/ListFile.h"

namespace brenvoll::project {

std::string listFileBytes(const ProjectLists& project, const ProjectListFile& file) {
    return text::writeFlatList(project.list(file.column));
}

std::vector<std::string> listFromFile(std::string_view bytes) {
    return text::parseFlatList(bytes);
}

std::optional<LineCountMismatch> lineCountMismatch(const ProjectLists::Lists& lists) {
    const auto linesOf = [&](const ProjectListFile& file) {
        return lists[static_cast<size_t>(file.column)].size();
    };
    // Lists are indexed by column, not by file order; the first file's list sets the expected
    // count.
    const size_t expected = linesOf(kProjectListFiles[0]);
    for (const auto& file : kProjectListFiles)
        if (linesOf(file) != expected) return LineCountMismatch{&file, linesOf(file), expected};
    return std::nullopt;
}

}  // namespace brenvoll::project
