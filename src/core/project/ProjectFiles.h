#pragma once
// Saved projects: the folder Projects with the name list ListNmPr and one folder of eight list files per
// project.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/ports/Ports.h"
#include "core/project/NameListFile.h"
#include "core/project/ProjectLists.h"
#include "core/project/SpecMesDialog.h"

namespace brenvoll::project {

// Why a name cannot be a project folder inside Projects (a message for the user), none when it can. Names
// Windows cannot store are refused on every system, as projects are shared through network folders.
// The empty name is the caller's business.
std::optional<std::string> projectNameProblem(std::string_view cp1251Name);
// Whether two names are one project: Windows ignores letter case in file names, Cyrillic letters included,
// so every system does.
bool sameProjectName(std::string_view cp1251A, std::string_view cp1251B);
const std::string& unholdableNameMessage();

class ProjectFiles {
  public:
    explicit ProjectFiles(std::filesystem::path projectsDir) : dir_(std::move(projectsDir)) {}
    const std::filesystem::path& dir() const { return dir_; }

    // ListNmPr, read flat (leading blanks and tabs of a line dropped). FileError when it cannot be read.
    std::vector<std::string> readNameList() const;

    // The eight lists of a saved project, all read before any is used. FileError naming the file that is
    // missing or whose line count differs from the others; AppError for a name or a link that leads outside
    // Projects.
    ProjectLists::Lists load(std::string_view name) const;
    // The routes of a saved project: none when its folder has no route file. A file that cannot be read is
    // renamed to kUnreadRouteFileName, so that no save overwrites it, and `problem` says so.
    struct LoadedRoutes {
        RouteRecords routes;
        std::optional<std::string> problem;
    };
    LoadedRoutes loadRoutes(std::string_view name) const;
    // Writes a complete new folder beside the old one, forces it to disk and swaps it into place; a new
    // project's name is added to ListNmPr between the two. A save stopped at any moment leaves the old state
    // or the new one, name list included. FileError on failure; AppError for a name outside Projects.
    void save(std::string_view name, const ProjectLists& project, bool addToNameList = false) const;
    // Deletes the eight files and the folder, passing over what is gone. A name that cannot be a project
    // folder touches nothing.
    void removeFiles(std::string_view name) const;

    // The dialog actions. Each begin reads ListNmPr first; FileError leaves the dialog closed.
    void beginOpen(SpecMesDialog& dialog) const;
    void beginSave(SpecMesDialog& dialog, const ProjectLists& project) const;  // Edit1 := Label36
    void beginDelete(SpecMesDialog& dialog) const;

    // OK_Open: replaces the project with the selected one. A failure is reported in an error box, the
    // project stays as it was and the dialog stays open.
    void confirmOpen(ProjectLists& project, SpecMesDialog& dialog, Prompter& prompter) const;
    // The saved project of this name replaces the one in memory, its routes included (one undo step); the
    // errors of load, with the project left as it was. Returns what the user is to be told when the rows
    // came in but the routes could not be read.
    std::optional<std::string> open(ProjectLists& project, const std::string& name) const;
    // OK_Save: new, replace or refuse after the questions; an unusable name is refused with a message and
    // the dialog stays open. A saved project takes the name it was saved under.
    void confirmSave(ProjectLists& project, SpecMesDialog& dialog, Prompter& prompter) const;
    // But_IsmKol: after a question naming it, the selected project leaves disk and name list; the dialog
    // stays open.
    void confirmDelete(SpecMesDialog& dialog, Prompter& prompter) const;

    // Where a save writes the new folder ("new", one per writer: this name and a suffix of its own), keeps it
    // once it is complete ("ready") and parks the old one ("old") while it swaps them.
    std::filesystem::path scratchFolder(std::string_view kind, std::string_view name) const;

    // Called with the path each change a save makes on disk is about to touch (a file or folder written,
    // renamed to, or forced to disk); tests stop a save there as a crash would, or fail it.
    void setStepObserver(std::function<void(const std::filesystem::path&)> observer) {
        beforeStep_ = std::move(observer);
    }

  private:
    std::filesystem::path folderOf(std::string_view name) const;
    // Puts right what a save stopped part-way left behind. listed: the name is in ListNmPr, so a complete
    // new folder is the project's new state; otherwise it is dropped.
    void recoverInterruptedSave(std::string_view name, bool listed) const;
    void writeReadyFolder(std::string_view name, const ProjectLists& project) const;
    void installReadyFolder(std::string_view name) const;
    NameListFile readNameListFile() const;
    void writeNameListFile(const NameListFile& list) const;
    void step(const std::filesystem::path& touched) const {
        if (beforeStep_) beforeStep_(touched);
    }

    std::filesystem::path dir_;
    std::function<void(const std::filesystem::path&)> beforeStep_;
};

// "Закрыть": the project is emptied and its name label cleared.
void closeProject(ProjectLists& project);

}  // namespace brenvoll::project
