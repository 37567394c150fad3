#pragma once
// "Добавить в проект" of the product card: an operation of the catalog tab that changes the project.
#include "core/app/Workspace.h"
#include "core/ports/Ports.h"

namespace brenvoll::app {

// The card's product goes into the project as a new row or onto a row of its code (the project asks). The
// card then shows the outcome: after an addition the added-state picture and an emptied count, after a No the
// normal picture; a failed check leaves it as it was. A quantity that is no number throws ConversionError
// with the project and the card unchanged.
void addCardToProject(Workspace& workspace, Prompter& prompter);

}  // namespace brenvoll::app
