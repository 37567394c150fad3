#pragma once
// "Сохранить" from the menu (Ctrl+S): a project that has a name is saved under it at once, as users expect of
// the key; one without a name goes through the save dialog instead.
#include "core/ports/Ports.h"
#include "core/project/ProjectFiles.h"
#include "core/project/ProjectLists.h"

namespace brenvoll::project {

// False when the project has no name that can be saved under (the caller shows the save dialog). Otherwise
// the project is written under its name, which joins ListNmPr when it is not there yet; a failure is reported
// as the save dialog reports it and leaves the project changed.
bool saveUnderItsName(const ProjectFiles& files, ProjectLists& project, Prompter& prompter);

}  // namespace brenvoll::project
