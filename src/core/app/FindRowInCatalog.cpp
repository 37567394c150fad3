/*
 * Finds the current project row's catalog node through project::findInCatalog and, when there is
 * one, has the browser select and show it.
 */
#include "core/app/FindRowInCatalog.h"

#include "core/project/RowEditing.h"

namespace brenvoll::app {

bool findRowInCatalog(Workspace& workspace) {
    const auto node = project::findInCatalog(workspace.project, workspace.store);
    if (!node) return false;
    workspace.browser.selectAndShow(*node);
    return true;
}

}  // namespace brenvoll::app
