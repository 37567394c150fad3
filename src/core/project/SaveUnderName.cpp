#include "core/project/SaveUnderName.h"

#include <algorithm>

#include "core/text/Cp1251.h"
#include "core/text/Errors.h"

namespace brenvoll::project {

bool saveUnderItsName(const ProjectFiles& files, ProjectLists& project, Prompter& prompter) {
    const std::string name = project.projectName();
    if (name.empty() || projectNameProblem(name)) return false;
    std::string saved;
    try {
        const auto listed = files.readNameList();
        // A listed name that differs in letter case only is the same project, saved under the listed
        // spelling.
        const auto same = std::find_if(listed.rbegin(), listed.rend(), [&](const std::string& entry) {
            return sameProjectName(entry, name);
        });
        saved = same == listed.rend() ? name : *same;
        files.save(saved, project, same == listed.rend());
    } catch (const AppError&) {
        prompter.message(text::w("Невозможно сохранить файл !"));
        return true;
    }
    project.setSavedName(saved);
    project.markUnmodified();
    return true;
}

}  // namespace brenvoll::project
