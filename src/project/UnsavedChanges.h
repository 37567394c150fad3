#pragma once
// Before the program ends: a project changed since its last save, open or close is offered for saving.
#include <functional>

#include "ports/Ports.h"
#include "project/ProjectLists.h"

namespace brenvoll::project {

// True when the program may end. An unchanged project ends it without a question. Otherwise "Сохранить
// изменения в проекте?" with Да / Нет / Отмена: Да runs `save` (the save dialog) and ends the program only
// when the project was saved, so a cancelled or failed save loses nothing; Нет ends it; Отмена keeps it open.
bool mayEndProgram(const ProjectLists& project, Prompter& prompter, const std::function<void()>& save);

}  // namespace brenvoll::project
