/*
 * Decides whether the project in memory may be dropped, asking the user through the Prompter only
 * when it holds unsaved changes.
 */
#include "core/project/UnsavedChanges.h"

#include "core/text/Cp1251.h"

namespace brenvoll::project {

std::string unsavedChangesQuestion(const ProjectLists& project) {
    if (project.projectName().empty()) return text::w("Сохранить изменения в проекте?");
    return text::w("Сохранить изменения в проекте «") + project.projectName() + text::w("»?");
}

bool mayDiscardProject(const ProjectLists& project, Prompter& prompter, const std::function<void()>& save) {
    const bool nothingToLose = project.empty() && project.projectName().empty();
    if (!project.modified() || nothingToLose) return true;
    switch (prompter.askYesNoCancel(unsavedChangesQuestion(project))) {
        case Prompter::Answer::Yes:
            save();
            // save() returns nothing, so the modified flag read afterwards tells whether it saved;
            // a cancelled or failed save leaves it set and stops the discard.
            return !project.modified();
        case Prompter::Answer::No:
            return true;
        case Prompter::Answer::Cancel:
            break;
    }
    return false;
}

}  // namespace brenvoll::project
