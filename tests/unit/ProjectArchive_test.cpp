/*
 * Tests writeProjectArchive and readProjectArchive, which put a project's eight lists, plus its
 * routes' file when it has routes, into a zip file under one folder and read them back. Helpers
 * build and read zip files directly through libzip, so tests can craft archives another tool might
 * make and compare bytes with what ProjectFiles saves. Refusals come back as FileError, whose
 * message names the file and, where known, the reason. The tests also hold the size limits for
 * writer and reader alike, and check that a failed write leaves the target and its folder as they
 * were.
 */
#include <gtest/gtest.h>
#include <zip.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "ProjectRows.h"
#include "TempFolder.h"
#include "core/project/ProjectArchive.h"
#include "core/project/ProjectFiles.h"
#include "core/project/RouteFile.h"
#include "core/store/HostFiles.h"
#include "core/text/Cp1251.h"
#include "core/text/Errors.h"

namespace brenvoll::project {
namespace {
using testing::productRow;
using text::w;
namespace fs = std::filesystem;

// The eight lists in the order the archive holds them after the folder entry, as the first test
// expects.
constexpr const char* kListNames[] = {"TVSumm",  "TV_Name", "TV_Kol",   "TV_Cod",
                                      "TV_Cod1", "TV_Izm",  "TV_Index", "TV_Prim"};

using Entries = std::vector<std::pair<std::string, std::string>>;  // name in the archive, bytes

// A zip file as any tool might make it, entries stored uncompressed so that a test can find their bytes.
void writeZip(const fs::path& file, const Entries& entries) {
    int error = 0;
    // ZIP_TRUNCATE makes each call start from an empty archive, so one path can be reused across
    // cases.
    zip_t* archive = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_NE(archive, nullptr);
    for (const auto& [name, bytes] : entries) {
        // A name ending in / becomes a folder entry with no bytes.
        if (name.ends_with('/')) {
            ASSERT_GE(zip_dir_add(archive, name.c_str(), ZIP_FL_ENC_UTF_8), 0) << name;
            continue;
        }
        // With 0 as its last argument the source does not free the caller's bytes. libzip reads
        // sources when zip_close writes, so the entries must outlive that call, which they do as
        // the caller's argument.
        zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
        // ZIP_FL_ENC_UTF_8 marks the name as UTF-8, so Cyrillic folder names are stored as given.
        const zip_int64_t index = zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8);
        ASSERT_GE(index, 0) << name;
        zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0);
    }
    ASSERT_EQ(zip_close(archive), 0);
}

// The names and bytes of every entry, in archive order.
Entries readZip(const fs::path& file) {
    Entries entries;
    int error = 0;
    zip_t* archive = zip_open(file.c_str(), ZIP_RDONLY, &error);
    if (!archive) {
        ADD_FAILURE() << "not a zip file: " << file;
        return entries;
    }
    for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i) {
        zip_stat_t stat;
        zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &stat);
        // stat.size is the uncompressed size, so bytes receives the entry as it was before
        // packing.
        std::string bytes(stat.size, '\0');
        zip_file_t* entry = zip_fopen_index(archive, static_cast<zip_uint64_t>(i), 0);
        // Empty entries, such as folders, are not read.
        if (stat.size > 0) {
            EXPECT_EQ(zip_fread(entry, bytes.data(), stat.size), static_cast<zip_int64_t>(stat.size));
        }
        zip_fclose(entry);
        entries.emplace_back(stat.name, bytes);
    }
    // Nothing was changed, so the archive is closed without writing.
    zip_discard(archive);
    return entries;
}

std::set<std::string> folderEntries(const fs::path& dir) {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.insert(e.path().filename().string());
    return names;
}

std::string bytesOf(const fs::path& file) {
    return store::readWholeFile(file);
}

ProjectLists sampleProject() {
    ProjectLists project;
    project.append(productRow("PLN-100.50", "Лоток прокатный 100х50", "12", "М", "2", "  на склад"));
    project.append(commentRow(w("Этаж 2")));
    project.append(productRow("ZARN-8", "Анкер клиновой ё", "7,5", "Шт", "9"));
    return project;
}

// The route's single tray line repeats the first row's product.
ProjectLists withRoute(ProjectLists project) {
    project.addRoute({w("Трасса 1"),
                      {.trayCode = "PLN-100.50", .length = "12"},
                      {{"PLN-100.50", "", w("Лоток прокатный 100х50"), w("М"), "12", "2"}}});
    return project;
}

// The eight lists of a project with three rows, in archive form inside the folder P.
Entries projectEntries() {
    // The folder entry comes first, as the first test expects of writeProjectArchive too.
    Entries entries{{"P/", ""}};
    for (const char* name : kListNames) entries.emplace_back(std::string("P/") + name, "a\r\nb\r\nc\r\n");
    return entries;
}

// Why an archive whose routes' file holds bytes is refused (UTF-8).
std::string routesRefusal(const std::string& bytes) {
    // readRouteFile throws RouteFileError carrying the failing line. The reason is formatted the
    // way the archive reader is expected to report it.
    try {
        readRouteFile(bytes);
    } catch (const RouteFileError& e) {
        return "список трасс не читается, строка " + std::to_string(e.line) + ": " + text::toUtf8(e.what());
    }
    return "the bytes read as routes";
}

class ProjectArchiveTest : public ::testing::Test {
  protected:
    // The expected refusal is the path as given and, when reason is not empty, a colon and the
    // reason.
    std::string notAProject(const fs::path& file, const std::string& reason = {}) const {
        return "Файл \"" + file.string() + "\" не является проектом или повреждён" +
               (reason.empty() ? "" : ": " + reason);
    }
    // The error's message (UTF-8), or "" when the file was read.
    static std::string refusal(const fs::path& file, const ArchiveLimits& limits = {}) {
        try {
            readProjectArchive(file, limits);
        } catch (const FileError& e) {
            return text::toUtf8(e.message());
        }
        return "";
    }

    testing::TempFolder folder_{"archive"};
};

TEST_F(ProjectArchiveTest, HoldsTheSavedFolderByteForByteAndReadsBackAsTheFolderOpens) {
    struct Case {
        const char* name;
        ProjectLists project;
        std::string projectName;  // UTF-8; "" for a project never saved
        std::string folder;       // the folder inside the archive
    };
    const std::vector<Case> cases = {
        {"rows with Cyrillic texts and a note with leading blanks", sampleProject(), "Цех № 1", "Цех № 1"},
        {"an empty project", ProjectLists(), "Пустой", "Пустой"},
        {"a project never saved", sampleProject(), "", "Проект"},
        {"a project with a route", withRoute(sampleProject()), "Трасса", "Трасса"},
    };
    const ProjectFiles files(folder_ / "Projects");
    fs::create_directories(files.dir());
    // Each case saves the project into Projects under its folder name and then archives it. The
    // archive must hold that folder's files byte for byte.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ProjectLists project = c.project;
        // A project with an empty name is expected in the archive under the folder Проект, the
        // same name this case saves under.
        project.setProjectName(w(c.projectName));
        files.save(w(c.folder), project);
        const fs::path file = folder_ / (c.folder + ".bvp");
        writeProjectArchive(file, project);

        Entries expected{{c.folder + "/", ""}};
        for (const char* name : kListNames)
            expected.emplace_back(c.folder + "/" + name, bytesOf(files.dir() / c.folder / name));
        // The routes' file joins the entries only when the project has routes.
        if (!project.routes().empty())
            expected.emplace_back(c.folder + "/" + kRouteFileName,
                                  bytesOf(files.dir() / c.folder / kRouteFileName));
        EXPECT_EQ(readZip(file), expected) << "the project's folder as a save leaves it";
        const ArchivedProject archived = readProjectArchive(file);
        // Reading an archive and opening the saved folder must give the same lists row for row.
        EXPECT_EQ(archived.lists, files.load(w(c.folder))) << "the lists as opening the folder gives";
        EXPECT_EQ(archived.routes, project.routes());
    }
}

TEST_F(ProjectArchiveTest, WhatIsNotAProjectIsRefusedWithAMessageNamingTheFile) {
    const fs::path file = folder_ / "Проект.bvp";
    // Each helper copies the entries and changes one thing: a list's bytes, a removed entry, an
    // added entry, or a renamed one.
    const auto withList = [](Entries entries, const std::string& name, const std::string& bytes) {
        for (auto& entry : entries)
            if (entry.first == name) entry.second = bytes;
        return entries;
    };
    const auto without = [](Entries entries, const std::string& name) {
        std::erase_if(entries, [&](const auto& entry) { return entry.first == name; });
        return entries;
    };
    const auto plus = [](Entries entries, const std::string& name) {
        entries.emplace_back(name, "x\r\n");
        return entries;
    };
    const auto renamed = [](Entries entries, const std::string& from, const std::string& to) {
        for (auto& entry : entries)
            if (entry.first == from) entry.first = to;
        return entries;
    };
    const std::string stray = "в нём есть посторонние файлы";
    const std::string badPath = "в нём есть файл с недопустимым путём";
    struct Case {
        const char* name;
        Entries entries;
        std::string reason;
    };
    // Paths that leave the folder, start at the root, use backslashes or contain a . are refused
    // as bad paths. Anything beyond the one folder and its known files is refused as stray.
    const std::vector<Case> cases = {
        {"a zip file of something else", {{"readme.txt", "hello"}}, stray},
        {"a zip file without the lists", {{"P/", ""}}, "в нём нет списка TVSumm"},
        {"one list missing", without(projectEntries(), "P/TV_Prim"), "в нём нет списка TV_Prim"},
        {"lists of different lengths", withList(projectEntries(), "P/TV_Kol", "1\r\n2\r\n3\r\n4\r\n"),
         "число строк в списке TV_Kol (4) не равно числу строк в списке TVSumm (3)"},
        {"a list that climbs out of the folder", renamed(projectEntries(), "P/TV_Prim", "P/../TV_Prim"),
         badPath},
        {"a parent folder ahead of the lists", renamed(projectEntries(), "P/", "../"), badPath},
        {"a name from the root", renamed(projectEntries(), "P/TV_Prim", "/P/TV_Prim"), badPath},
        {"a Windows path", renamed(projectEntries(), "P/TV_Prim", "P\\..\\TV_Prim"), badPath},
        {"a current folder in the path", renamed(projectEntries(), "P/TV_Prim", "P/./TV_Prim"), badPath},
        {"a file beside the lists", plus(projectEntries(), "P/notes.txt"), stray},
        {"a list in a folder of its own", plus(projectEntries(), "P/Q/TVSumm"), stray},
        {"lists at the top", plus(without(projectEntries(), "P/"), "TVSumm"), stray},
        {"lists in two folders", plus(without(projectEntries(), "P/TV_Cod"), "Q/TV_Cod"), stray},
        {"a routes' file that is none", plus(projectEntries(), "P/TV_Trass"), routesRefusal("x\r\n")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeZip(file, c.entries);
        EXPECT_EQ(refusal(file), notAProject(file, c.reason));
    }

    // The library makes no file with a name twice; another tool may.
    writeZip(file, renamed(projectEntries(), "P/", "P/TV_Coe"));
    std::string bytes = bytesOf(file);
    // Each pass edits one occurrence of the same-length name, in the local and the central header
    // alike. Offsets therefore stay valid, and the archive ends with two TV_Cod entries, one of
    // them empty.
    for (size_t at; (at = bytes.find("TV_Coe")) != std::string::npos;) bytes[at + 5] = 'd';
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    EXPECT_EQ(refusal(file), notAProject(file)) << "a list twice";
}

TEST_F(ProjectArchiveTest, AFileThatIsNotAZipOrIsDamagedIsRefusedWithAMessageNamingTheFile) {
    const fs::path good = folder_ / "good.bvp";
    writeZip(good, projectEntries());
    // The untouched archive must read, so each damage below is the only cause of its refusal.
    ASSERT_EQ(refusal(good), "");
    const std::string bytes = bytesOf(good);
    // The stored bytes of the first list, to damage in place.
    const size_t data = bytes.find("a\r\nb\r\nc\r\n");
    ASSERT_NE(data, std::string::npos);
    std::string flipped = bytes;
    // Only one content byte changes; every header and size stays as written.
    flipped[data] = 'z';

    const fs::path file = folder_ / "Смета.bvp";
    struct Case {
        const char* name;
        std::string bytes;
    };
    const std::vector<Case> cases = {
        {"an empty file", ""},
        {"a text file", "TVSumm\r\nTV_Name\r\n"},
        {"the first half of a project file", bytes.substr(0, bytes.size() / 2)},
        {"a project file without its last byte", bytes.substr(0, bytes.size() - 1)},
        {"a list's bytes changed", flipped},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::ofstream(file, std::ios::binary | std::ios::trunc) << c.bytes;
        EXPECT_EQ(refusal(file), notAProject(file));
    }
    // A missing file gets a different message, about opening the file, and no reason.
    EXPECT_EQ(refusal(folder_ / "missing.bvp"),
              "Не удаётся открыть файл \"" + (folder_ / "missing.bvp").string() + "\"");
}

TEST_F(ProjectArchiveTest, TheLimitsHoldForEachListTheEightTogetherAndTheFileAndForWriterAndReaderAlike) {
    ProjectLists project;
    // 200 equal rows make the lists long and repetitive, so packing shrinks them.
    for (int i = 0; i < 200; ++i) project.append(productRow("PLN-100.50", "Лоток прокатный", "12", "М", "2"));
    const fs::path file = folder_ / "big.bvp";
    writeProjectArchive(file, project);
    size_t largest = 0, lists = 0;
    // Sums the unpacked sizes of all entries; the folder entry adds 0.
    for (const auto& [name, bytes] : readZip(file)) {
        largest = std::max(largest, bytes.size());
        lists += bytes.size();
    }
    const size_t packed = fs::file_size(file);
    // Checks that the writer compresses, so the file's size is a smaller number than the lists'
    // total.
    ASSERT_LT(packed, lists) << "the lists are packed";

    const std::string tooLarge = "проект слишком велик для одного файла";
    struct Case {
        const char* name;
        ArchiveLimits limits;
        bool fits;
    };
    // The first case sits exactly at every bound and must pass. Each other case lowers one bound
    // below what this project needs.
    const std::vector<Case> cases = {
        {"just within", {largest, lists}, true},
        {"the largest list over", {largest - 1, lists}, false},
        {"the eight over", {largest, lists - 1}, false},
        {"the file over", {largest, packed - 1}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The reader and the writer get the same limits and must agree on whether the project
        // fits.
        EXPECT_EQ(refusal(file, c.limits), c.fits ? "" : notAProject(file, tooLarge));
        const fs::path written = folder_ / "written.bvp";
        try {
            writeProjectArchive(written, project, c.limits);
            EXPECT_TRUE(c.fits);
        } catch (const FileError& e) {
            EXPECT_FALSE(c.fits);
            EXPECT_EQ(text::toUtf8(e.message()),
                      "Не удаётся записать файл \"" + written.string() + "\": " + tooLarge);
        }
    }
}

TEST_F(ProjectArchiveTest, AFailedWriteLeavesTheExistingFileAsItWasAndNothingBeside) {
    const fs::path file = folder_ / "Цех.bvp";
    std::ofstream(file, std::ios::binary) << "old";
    fs::create_directory(folder_ / "taken.bvp");
    const auto before = folderEntries(folder_.path());
    struct Case {
        const char* name;
        fs::path target;
        ArchiveLimits limits;
    };
    // A too-large project, a folder at the target path, and a missing parent folder each make the
    // write fail in a different way.
    const std::vector<Case> cases = {
        {"a project too large for the file", file, {.listBytes = 10, .totalBytes = 1000}},
        {"a folder in the way", folder_ / "taken.bvp", {}},
        {"a folder that does not exist", folder_ / "missing" / "Цех.bvp", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_THROW(writeProjectArchive(c.target, sampleProject(), c.limits), FileError);
        EXPECT_EQ(bytesOf(file), "old");
        EXPECT_EQ(folderEntries(folder_.path()), before) << "no temporary file left";
    }

    // A write that succeeds replaces the old bytes and leaves the folder's entries as they were.
    writeProjectArchive(file, sampleProject());
    EXPECT_EQ(readProjectArchive(file).lists[0], sampleProject().list(Column::TVWirt))
        << "replaced once written";
    EXPECT_EQ(folderEntries(folder_.path()), before);
}

}  // namespace
}  // namespace brenvoll::project
