#include "core/project/SaveUnderName.h"

#include <algorithm>

#include "core/text/Cp1251.h"
#include "core/text/Errors.h"

namespace brenvoll::project {

bool saveUnderItsName(const ProjectFiles& files, ProjectLists& project, Prompter& prompter) {
    const std::string name = project.projectName();
    if (name.empty() || projectNameProblem(name)) return false;
    try {
        const auto listed = files.readNameList();
        const bool isNew = std::find(listed.begin(), listed.end(), name) == listed.end();
        files.save(name, project, isNew);
    } catch (const AppError&) {
        prompter.message(text::w("Невозможно сохранить файл !"));
        return true;
    }
    project.setSavedName(name);
    project.markUnmodified();
    return true;
}

}  // namespace brenvoll::project
