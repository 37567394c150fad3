#pragma once
// Before the project in memory is thrown away (the program ends, the project is closed, another is opened):
// a project changed since its last save, open or close is offered for saving.
#include <functional>
#include <string>

#include "core/ports/Ports.h"
#include "core/project/ProjectLists.h"

namespace brenvoll::project {

// "Сохранить изменения в проекте «NAME»?" ("… в проекте?" for a project never saved).
std::string unsavedChangesQuestion(const ProjectLists& project);

// True when the project may be thrown away. An unchanged project, or an empty one never saved, goes without
// a question. Otherwise the question with Да / Нет / Отмена: Да runs `save` (the save dialog) and goes on
// only when the project was saved, so a cancelled or failed save loses nothing; Нет goes on; Отмена stops.
bool mayDiscardProject(const ProjectLists& project, Prompter& prompter, const std::function<void()>& save);

}  // namespace brenvoll::project
