/*
 * Asks before the program ends whether a modified project should be saved, and decides from the
 * answer and from the project's modified state after the save.
 */
#include "project/UnsavedChanges.h"

#include "text/Cp1251.h"

namespace brenvoll::project {

bool mayEndProgram(const ProjectLists& project, Prompter& prompter, const std::function<void()>& save) {
    if (!project.modified()) return true;
    switch (prompter.askYesNoCancel(text::w("Сохранить изменения в проекте?"))) {
        case Prompter::Answer::Yes:
            save();
            return !project.modified();
        case Prompter::Answer::No:
            return true;
        case Prompter::Answer::Cancel:
            break;
    }
    return false;
}

}  // namespace brenvoll::project
