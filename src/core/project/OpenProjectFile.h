#pragma once
// "Открыть файл…": a project kept as one file comes into the program and is then saved into Projects.
#include <filesystem>
#include <functional>

#include "core/project/ProjectFiles.h"
#include "core/project/ProjectLists.h"
#include "core/project/SpecMesDialog.h"

namespace brenvoll::project {

// Reads and checks the whole file first: a file that cannot be read or is not a project is refused (FileError
// naming it) before anything is asked or changed. Then mayDiscard, the question about unsaved changes (false
// stops here, the project as it was), and the save dialog's name list is read. Only then the file's lists and
// routes replace the project, as one undo step: named after the file when that can be a project's name, and
// marked changed, since it is not in Projects yet. The save dialog is left open with Edit1 := the file's base
// name; its OK (ProjectFiles::confirmSave) asks before replacing a project of that name, Отмена keeps the
// project as it came from the file. False when the project was kept.
bool beginOpenProjectFile(const std::filesystem::path& file, ProjectLists& project, const ProjectFiles& files,
                          SpecMesDialog& dialog, const std::function<bool()>& mayDiscard);

}  // namespace brenvoll::project
