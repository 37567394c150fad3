/*
 * Keeps each project as a folder in dir_ named after it, holding the list files and, when there
 * are routes, the routes' file, and keeps their names in the name list file ListNmPr. A save
 * writes a fresh scratch folder file by file, renames it to " ready-<tag>", then moves any
 * existing folder to " old-<tag>" and the ready one into its place. recoverInterruptedSave
 * finishes or undoes whatever a stop left among these folders, and load and save call it first.
 * The begin* methods fill the dialog from the name list; the confirm* methods act on its choice
 * and report through the Prompter. step is called with each path before it is written, renamed or
 * synced.
 */
#include "core/project/ProjectFiles.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <system_error>

#include "core/project/ProjectListFiles.h"
#include "core/project/RouteFile.h"
#include "core/store/HostFiles.h"
#include "core/store/platform/Platform.h"
#include "core/text/Cp1251.h"
#include "core/text/Errors.h"
#include "core/text/FileNames.h"

namespace brenvoll::project {
namespace fs = std::filesystem;

namespace {

// Also a reserved name: projectNameProblem refuses any project name equal to it in letter case.
constexpr const char* kNameList = "ListNmPr";
// Compared with the name's UTF-8 length, since the folder name on the host is UTF-8.
constexpr size_t kMaxFileNameBytes = 255;

// fs::remove deletes a folder only when it is empty, so removeFiles deletes these files first; any
// other file left in the folder keeps the folder.
constexpr const char* kDeleteOrder[] = {"TV_Cod",       "TV_Cod1",           "TV_Index", "TV_Izm",
                                        "TV_Kol",       "TV_Name",           "TV_Prim",  "TVSumm",
                                        kRouteFileName, kUnreadRouteFileName};

FileError cannotWrite(const fs::path& path) {
    return FileError(text::w("Не удаётся записать файл \"") + store::displayPath(path) + "\"");
}

void renameOrThrow(const fs::path& from, const fs::path& to) {
    if (!platform::renameDurably(from, to)) throw cannotWrite(to);
}

// symlink_status does not follow a link, so a link to a folder is not a real folder here; on error
// the status is not a directory.
bool isRealFolder(const fs::path& path) {
    std::error_code ec;
    return fs::is_directory(fs::symlink_status(path, ec));
}

// True for a link even when its target is missing, so such a link still counts as taking the name.
bool existsAtAll(const fs::path& path) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
}

// Scratch names end in "-<process id>-<counter>" and a suffix (store::uniqueScratchName). One whose writer is
// still running is that writer's business; any other is left over from a stop.
bool writerStillRuns(const std::string& fileName, std::string_view prefix) {
    // Example: prefix " ListNmPr", name " ListNmPr-1234-7.tmp" gives pid 1234. Empty digits give
    // pid 0 and so count as leftover.
    if (fileName.size() <= prefix.size() + 1 || fileName.compare(0, prefix.size(), prefix) != 0 ||
        fileName[prefix.size()] != '-')
        return false;
    unsigned long pid = 0;
    for (size_t i = prefix.size() + 1; i < fileName.size() && fileName[i] != '-'; ++i) {
        // The bound keeps pid * 10 + 9 from overflowing; a longer number is treated as a leftover.
        if (fileName[i] < '0' || fileName[i] > '9' || pid > 1000000000) return false;
        pid = pid * 10 + (fileName[i] - '0');
    }
    // A name carrying this process's own id counts as a leftover, so a call before a write also
    // clears this process's earlier scratch names.
    if (pid == 0 || pid == platform::currentProcessId()) return false;
    return platform::processRuns(pid);
}

// Removes what stopped writers left in dir under names beginning with prefix.
void removeLeftovers(const fs::path& dir, std::string_view prefix) {
    std::error_code ec;
    std::vector<fs::path> gone;
    // Errors end the scan quietly; paths are collected first so removing them does not disturb the
    // directory iteration.
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string fileName = text::utf8FromPath(it->path().filename());
        if (fileName.compare(0, prefix.size(), prefix) == 0 && !writerStillRuns(fileName, prefix))
            gone.push_back(it->path());
    }
    for (const auto& path : gone) fs::remove_all(path, ec);
}

// Characters a Windows file name cannot hold (besides the separators and control characters refused first).
constexpr std::string_view kRefusedByWindows = ":*?\"<>|";

// Windows gives these names to devices, with any extension and in any letter case.
bool isDeviceName(std::string_view name) {
    // Only the part before the first dot counts: "Com1.txt" folds to "com1" and is refused, while
    // "com0" and "console" pass.
    const std::string stem = text::foldCase(name.substr(0, name.find('.')));
    if (stem == "con" || stem == "prn" || stem == "aux" || stem == "nul") return true;
    return stem.size() == 4 && (stem.starts_with("com") || stem.starts_with("lpt")) && stem[3] >= '1' &&
           stem[3] <= '9';
}

// A stable short tag of a name, so scratch folders stay short whatever the name's length.
std::uint64_t nameTag(std::string_view name) {
    // 64-bit FNV-1a: the same name always gives the same tag, printed as 16 hex digits.
    std::uint64_t hash = 1469598103934665603ULL;
    for (unsigned char c : name) {
        hash ^= c;
        hash *= 1099511628211ULL;
    }
    return hash;
}

}  // namespace

const std::string& unholdableNameMessage() {
    static const std::string message =
        text::w("Имя проекта содержит символы, которых нет в кодировке Windows-1251. Задайте другое имя !");
    return message;
}

// The checks run in this order and the first failing one gives the message. An empty name passes
// here; folderOf and confirmSave deal with it themselves.
std::optional<std::string> projectNameProblem(std::string_view name) {
    if (name.empty()) return std::nullopt;
    // Only the first byte is tested for a blank, which leaves names with a leading blank free for
    // scratch folders.
    if (name.front() == ' ' || name.front() == '\t')
        return text::w("Имя проекта не может начинаться с пробела или табуляции !");
    for (char ch : name) {
        const auto c = static_cast<unsigned char>(ch);
        if (c == '/' || c == '\\' || c < 0x20 || c == 0x7F)
            return text::w("Имя проекта не может содержать символы «/», «\\» и управляющие символы !");
    }
    if (name == "." || name == "..") return text::w("Имена «.» и «..» нельзя дать проекту !");
    if (sameProjectName(name, kNameList)) return text::w("Имя «ListNmPr» занято списком проектов !");
    // A name whose CP1251 bytes are short can still be too long in UTF-8.
    if (text::toUtf8(name).size() > kMaxFileNameBytes) return text::w("Имя проекта слишком длинное !");
    if (name.find_first_of(kRefusedByWindows) != std::string_view::npos)
        return text::w("Имя проекта не может содержать символы «:», «*», «?», «\"», «<», «>» и «|» !");
    if (name.back() == '.' || name.back() == ' ')
        return text::w("Имя проекта не может оканчиваться точкой или пробелом !");
    if (isDeviceName(name))
        return text::w("Имена CON, PRN, AUX, NUL, COM1–COM9 и LPT1–LPT9 заняты устройствами Windows !");
    return std::nullopt;
}

// Unequal lengths are rejected before any case folding is done.
bool sameProjectName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && text::foldCase(a) == text::foldCase(b);
}

std::vector<std::string> ProjectFiles::readNameList() const {
    return readNameListFile().names();
}

NameListFile ProjectFiles::readNameListFile() const {
    return NameListFile(store::readWholeFile(dir_ / kNameList));
}

void ProjectFiles::writeNameListFile(const NameListFile& list) const {
    // Clears scratch files of stopped writers whose names begin with a blank and the list's name,
    // before this write makes its own.
    removeLeftovers(dir_, std::string(" ") + kNameList);
    step(dir_ / kNameList);
    store::writeWholeFileAtomically(dir_ / kNameList, list.bytes());
}

fs::path ProjectFiles::folderOf(std::string_view name) const {
    if (auto problem = projectNameProblem(name)) throw AppError(*problem);
    // projectNameProblem accepts an empty name, so the empty case needs its own message here.
    if (name.empty()) throw AppError(text::w("Не задано имя проекта !"));
    return dir_ / text::pathFromCp1251(name);
}

fs::path ProjectFiles::scratchFolder(std::string_view kind, std::string_view name) const {
    // A leading blank: no project name can take it.
    char tag[17];
    std::snprintf(tag, sizeof tag, "%016llx", static_cast<unsigned long long>(nameTag(name)));
    // Example: kind "ready" gives dir_/" ready-" followed by the 16-digit tag.
    return dir_ / text::pathFromUtf8(" " + std::string(kind) + "-" + tag);
}

// listed says whether the name is in the name list. Only a listed name may take the ready folder,
// because a save lists a new name before installing it.
void ProjectFiles::recoverInterruptedSave(std::string_view name, bool listed) const {
    const fs::path target = folderOf(name);
    const fs::path ready = scratchFolder("ready", name);
    const fs::path old = scratchFolder("old", name);
    std::error_code ec;
    if (!existsAtAll(target)) {
        // Stopped after the name was listed (a new project) or between the two renames of a swap: the
        // complete new folder comes in; without one, the old folder comes back.
        bool failed = false;
        if (listed && isRealFolder(ready)) {
            failed = !platform::renameDurably(ready, target);
        } else if (isRealFolder(old)) {
            failed = !platform::renameDurably(old, target);
        }
        if (!failed) store::syncFolder(dir_);
    }
    // When the target is still missing for a listed name, both scratch folders stay so that a
    // later call can try again.
    if (existsAtAll(target) || !listed) {
        fs::remove_all(ready, ec);
        fs::remove_all(old, ec);
    }
    removeLeftovers(dir_, text::utf8FromPath(scratchFolder("new", name).filename()));
}

ProjectLists::Lists ProjectFiles::load(std::string_view name) const {
    const fs::path folder = folderOf(name);
    // Run before reading, so a stop in the middle of a swap shows the completed project rather
    // than a missing folder.
    recoverInterruptedSave(name, true);
    ProjectLists::Lists lists;
    for (const auto& file : kProjectListFiles) {
        const fs::path path = folder / file.name;
        // A link in the project's folder may point anywhere; what it reaches must still be under Projects.
        if (!store::leadsInside(path, dir_))
            throw AppError(text::w("Файл \"") + store::displayPath(path) +
                           text::w("\" находится за пределами папки Projects"));
        lists[static_cast<size_t>(file.column)] = listFromFile(store::readWholeFile(path));
    }
    // The files must agree in line count; each is measured against the first file, and a mismatch
    // refuses the whole project.
    if (const auto mismatch = lineCountMismatch(lists))
        throw FileError(text::w("Число строк в файле \"") +
                        store::displayPath(folder / mismatch->file->name) + "\" (" +
                        std::to_string(mismatch->lines) + text::w(") не равно числу строк в файле \"") +
                        store::displayPath(folder / kProjectListFiles[0].name) + "\" (" +
                        std::to_string(mismatch->expected) + text::w("): проект повреждён и не открыт"));
    return lists;
}

ProjectFiles::LoadedRoutes ProjectFiles::loadRoutes(std::string_view name) const {
    const fs::path folder = folderOf(name);
    const fs::path path = folder / kRouteFileName;
    // No routes' file is an ordinary project without routes, with no message.
    if (!existsAtAll(path)) return {};
    const auto unreadable = [&](const std::string& why) {
        // Kept aside under a name of its own: the next save writes the routes afresh beside it.
        std::error_code ec;
        // A failed rename is ignored; the message still reports the problem, and the lists still
        // open.
        fs::rename(path, folder / kUnreadRouteFileName, ec);
        std::string message = text::w("Трассы проекта не удалось прочитать (") + why + text::w("). Файл \"") +
                              store::displayPath(path) + text::w("\" сохранён под именем ") +
                              kUnreadRouteFileName + text::w("; строки проекта открыты.");
        return LoadedRoutes{{}, std::move(message)};
    };
    if (!store::leadsInside(path, dir_)) return unreadable(text::w("файл за пределами папки Projects"));
    std::string bytes;
    try {
        bytes = store::readWholeFile(path);
    } catch (const AppError& e) {
        return unreadable(e.message());
    }
    try {
        return {readRouteFile(bytes), std::nullopt};
    } catch (const RouteFileError& e) {
        return unreadable(text::w("строка ") + std::to_string(e.line) + ": " + e.what());
    }
}

void ProjectFiles::writeReadyFolder(std::string_view name, const ProjectLists& project) const {
    const fs::path fresh =
        store::uniqueScratchName(dir_, text::utf8FromPath(scratchFolder("new", name).filename()).substr(1));
    const fs::path ready = scratchFolder("ready", name);
    std::error_code ec;
    step(fresh);
    if (!fs::create_directory(fresh, ec) || ec) throw cannotWrite(fresh);
    try {
        for (const auto& file : kProjectListFiles) {
            step(fresh / file.name);
            store::writeNewFileDurably(fresh / file.name, listFileBytes(project, file));
        }
        // Without routes the folder stays the eight files it always was.
        if (!project.routes().empty()) {
            step(fresh / kRouteFileName);
            store::writeNewFileDurably(fresh / kRouteFileName, routeFileBytes(project.routes()));
        }
        // A route file that could not be read is kept until the user deals with it.
        if (const fs::path unread = folderOf(name) / kUnreadRouteFileName; existsAtAll(unread)) {
            step(fresh / kUnreadRouteFileName);
            store::writeNewFileDurably(fresh / kUnreadRouteFileName, store::readWholeFile(unread));
        }
        // The fresh folder is synced before the rename, so a ready folder always holds complete
        // files.
        step(fresh);
        store::syncFolder(fresh);
        // Only now is an earlier ready folder dropped; on failure before this point it is kept,
        // after it only fresh is removed.
        fs::remove_all(ready, ec);
        step(ready);
        renameOrThrow(fresh, ready);
        step(dir_);
        store::syncFolder(dir_);
    } catch (const AppError&) {
        fs::remove_all(fresh, ec);
        throw;
    }
}

void ProjectFiles::installReadyFolder(std::string_view name) const {
    const fs::path target = folderOf(name);
    const fs::path ready = scratchFolder("ready", name);
    const fs::path old = scratchFolder("old", name);
    std::error_code ec;
    // The old folder stays under its scratch name until the new one is in place, so
    // recoverInterruptedSave can bring it back after a stop between the two renames.
    if (existsAtAll(target)) {
        fs::remove_all(old, ec);
        step(old);
        renameOrThrow(target, old);
        try {
            step(target);
            renameOrThrow(ready, target);
        } catch (const AppError&) {
            // The result is not checked; if this rename also fails, the next
            // recoverInterruptedSave restores the old folder from its scratch name.
            platform::renameDurably(old, target);
            throw;
        }
    } else {
        step(target);
        renameOrThrow(ready, target);
    }
    step(dir_);
    store::syncFolder(dir_);
    fs::remove_all(old, ec);
}

void ProjectFiles::save(std::string_view name, const ProjectLists& project, bool addToNameList) const {
    const fs::path target = folderOf(name);
    std::error_code ec;
    fs::create_directories(dir_, ec);
    // For a new name, listed is false, so a ready folder left from an earlier attempt is removed
    // rather than installed.
    recoverInterruptedSave(name, !addToNameList);
    // Never move away a file or a link that merely carries the name.
    if (existsAtAll(target) && !isRealFolder(target)) throw cannotWrite(target);
    // Order matters: ready folder, then name list, then install. If a stop comes after listing,
    // recovery finds a listed name with a ready folder and installs it.
    writeReadyFolder(name, project);
    if (addToNameList) {
        try {
            NameListFile list = readNameListFile();
            list.append(name);
            writeNameListFile(list);
        } catch (const AppError&) {
            // The name was not listed, so the ready folder must not survive to be installed by a
            // later recovery.
            fs::remove_all(scratchFolder("ready", name), ec);
            throw;
        }
    }
    installReadyFolder(name);
}

void ProjectFiles::removeFiles(std::string_view name) const {
    // A name that could not have a folder is skipped without error, so deleting a bad entry from
    // the list still goes ahead.
    if (name.empty() || projectNameProblem(name)) return;
    const fs::path folder = folderOf(name);
    std::error_code ec;
    removeLeftovers(dir_, text::utf8FromPath(scratchFolder("new", name).filename()));
    fs::remove_all(scratchFolder("ready", name), ec);
    fs::remove_all(scratchFolder("old", name), ec);
    if (!isRealFolder(folder)) return;
    for (const char* file : kDeleteOrder) fs::remove(folder / file, ec);
    fs::remove(folder, ec);
}

void ProjectFiles::beginOpen(SpecMesDialog& dialog) const {
    dialog.show(SpecMesMode::Open, readNameList());
}

void ProjectFiles::beginSave(SpecMesDialog& dialog, const ProjectLists& project) const {
    dialog.show(SpecMesMode::Save, readNameList());
    dialog.setEdit1(project.projectName());
}

void ProjectFiles::beginDelete(SpecMesDialog& dialog) const {
    dialog.show(SpecMesMode::Delete, readNameList());
}

// With no selection the dialog closes; on a load error it stays open for another choice.
void ProjectFiles::confirmOpen(ProjectLists& project, SpecMesDialog& dialog, Prompter& prompter) const {
    const auto selected = dialog.selected();
    if (!selected) {
        dialog.close();
        return;
    }
    std::optional<std::string> routesProblem;
    try {
        routesProblem = open(project, dialog.names()[*selected]);
    } catch (const AppError& e) {
        prompter.error(e.message());
        return;
    }
    dialog.close();
    if (routesProblem) prompter.message(*routesProblem);
}

std::optional<std::string> ProjectFiles::open(ProjectLists& project, const std::string& name) const {
    // Both are read before the undo step, so a failure leaves the project untouched.
    ProjectLists::Lists lists = load(name);
    LoadedRoutes routes = loadRoutes(name);
    // The name list is unchanged, so it is left as it is: written back as read, it would lose what the reader
    // passes over, and a name another program added meanwhile.
    const ProjectStep step(project);
    project.replaceAll(std::move(lists));
    project.setRoutes(std::move(routes.routes));
    project.setProjectName(name);
    project.markUnmodified();
    return std::move(routes.problem);
}

void ProjectFiles::confirmSave(ProjectLists& project, SpecMesDialog& dialog, Prompter& prompter) const {
    if (dialog.edit1Unholdable()) {
        prompter.message(unholdableNameMessage());
        return;
    }
    const std::string name = dialog.edit1();
    if (name.empty()) return;
    if (auto problem = projectNameProblem(name)) {
        prompter.message(*problem);
        return;
    }
    // Example: the list holds "Мост" and the user typed "мост": the question names "Мост", and on
    // yes the save goes to "Мост" and is not new.
    std::optional<bool> replace;  // the answer for the last equal entry decides
    std::string saved = name;     // a name that differs in letter case only is the listed project
    for (const auto& entry : dialog.names())
        if (sameProjectName(entry, name)) {
            replace = prompter.ask(text::w("Проект  ") + entry + text::w("  уже существует. Заменить его ?"));
            saved = entry;
        }
    // No equal entry leaves replace empty, which makes the save a new project that is added to the
    // name list.
    if (replace && !*replace) return;

    const bool isNew = !replace;
    try {
        save(saved, project, isNew);
    } catch (const AppError&) {
        // On failure the dialog closes and the project keeps its unsaved mark.
        prompter.message(isNew ? text::w("Невозможно сохранить файл  !")
                               : text::w("Невозможно сохранить файл !"));
        dialog.close();
        return;
    }
    project.setSavedName(saved);
    project.markUnmodified();
    dialog.close();
}

void ProjectFiles::confirmDelete(SpecMesDialog& dialog, Prompter& prompter) const {
    const auto selected = dialog.selected();
    if (!selected) return;
    const auto& shown = dialog.names();
    const std::string name = shown[*selected];
    if (!prompter.ask(text::w("Удалить проект «") + name + text::w("» с диска?"))) return;
    removeFiles(name);
    // The line of this very entry goes, read afresh so that nothing else in the file changes.
    const auto before = shown.begin() + static_cast<std::ptrdiff_t>(*selected);
    // Example: names A, B, A with the third selected gives occurrence 1, the second A in the file.
    const auto occurrence = static_cast<size_t>(std::count(shown.begin(), before, name));
    NameListFile list = readNameListFile();
    if (list.remove(name, occurrence)) writeNameListFile(list);
    // Refilled from the file just read, so lines another program added show up as well.
    dialog.setNames(list.names());
}

// All four changes are one undo step.
void closeProject(ProjectLists& project) {
    const ProjectStep step(project);
    project.clear();
    project.setRoutes({});
    project.setProjectName("");
    project.markClosed();
}

}  // namespace brenvoll::project
