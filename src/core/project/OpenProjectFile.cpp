#include "core/project/OpenProjectFile.h"

#include <string>

#include "core/project/ProjectArchive.h"
#include "core/text/Cp1251.h"
#include "core/text/FileNames.h"

namespace brenvoll::project {

bool beginOpenProjectFile(const std::filesystem::path& file, ProjectLists& project, const ProjectFiles& files,
                          SpecMesDialog& dialog, const std::function<bool()>& mayDiscard) {
    ArchivedProject archived = readProjectArchive(file);
    if (!mayDiscard()) return false;
    files.beginSave(dialog, project);

    // Host file names are UTF-8; a name the code page cannot hold is offered as typed and refused on OK.
    const std::string stem = text::utf8FromPath(file.stem());
    const auto name = text::fromUtf8(stem);
    const ProjectStep step(project);
    project.replaceAll(std::move(archived.lists));
    project.setRoutes(std::move(archived.routes));
    project.setProjectName(name && !projectNameProblem(*name) ? *name : std::string());
    dialog.setEdit1Utf8(stem);
    return true;
}

}  // namespace brenvoll::project
