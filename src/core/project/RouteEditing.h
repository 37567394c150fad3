#pragma once
// What the project tab does with the routes the project keeps: copy, rename, remove.
#include <cstddef>
#include <string>

#include "core/ports/Ports.h"
#include "core/project/ProjectLists.h"

namespace brenvoll::project {

// A new record "Трасса N" with the same choices and no rows in the project until it is replayed and finished.
void copyRoute(ProjectLists& project, size_t route);
// A name that is empty or taken by another route is refused with a message naming it; true when renamed.
bool renameRoute(ProjectLists& project, size_t route, const std::string& name, Prompter& prompter);
// After a question naming it, the route's rows leave the project with its record, as one undo step. When the
// project no longer holds them, a message names the rows and nothing changes. True when removed.
bool removeRoute(ProjectLists& project, size_t route, Prompter& prompter);

}  // namespace brenvoll::project
