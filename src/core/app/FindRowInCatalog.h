#pragma once
// "Найти в Кат" of the project tab: an operation of the project that shows a page of the catalog.
#include "core/app/Workspace.h"

namespace brenvoll::app {

// The first node in tree order whose text holds the current row's name becomes the catalog's current node,
// selected and shown as a click in the contents tree would show it. False, with nothing changed, without a
// current row or such a node. A page file that cannot be read throws after the node became current.
bool findRowInCatalog(Workspace& workspace);

}  // namespace brenvoll::app
