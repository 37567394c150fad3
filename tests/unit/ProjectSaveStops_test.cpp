// Saves stopped at every change they make on disk, as a crash or a kill would stop them: the program must
// then find the old project or the complete new one, name list included.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "ProjectRows.h"
#include "TempFolder.h"
#include "core/project/ProjectFiles.h"
#include "core/store/HostFiles.h"

namespace brenvoll::project {
namespace {
using testing::productRow;
namespace fs = std::filesystem;

enum class Outcome { Stopped, Finished, Failed };

// Runs the save in a child process that ends on the spot, without unwinding or cleaning up, before its
// stop-th change on disk.
Outcome saveStoppedAt(const fs::path& dir, int stop, const ProjectLists& project, bool isNew) {
    const pid_t child = fork();
    if (child == 0) {
        ProjectFiles files(dir);
        int steps = 0;
        files.setStepObserver([&](const fs::path&) {
            if (steps++ == stop) _exit(0);
        });
        try {
            files.save("P", project, isNew);
        } catch (...) {
            _exit(2);
        }
        _exit(1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status)) return Outcome::Failed;
    return WEXITSTATUS(status) == 0   ? Outcome::Stopped
           : WEXITSTATUS(status) == 1 ? Outcome::Finished
                                      : Outcome::Failed;
}

// rows rows, and as many route records each holding one of them.
ProjectLists projectOf(int rows, const std::string& quantity) {
    ProjectLists p;
    for (int r = 0; r < rows; ++r) {
        const std::string code = "C" + std::to_string(r);
        p.append(productRow(code, "x", quantity, "M", "1"));
        p.addRoute({"R" + std::to_string(r),
                    {.trayCode = code, .length = quantity},
                    {{code, "", "x", "M", quantity, "1"}}});
    }
    return p;
}

std::set<std::string> visibleEntries(const fs::path& dir) {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(dir))
        if (e.path().filename().string().front() != ' ') names.insert(e.path().filename().string());
    return names;
}

TEST(ProjectSaveStops, EveryStopLeavesTheOldOrTheNewProject) {
    const ProjectLists oldProject = projectOf(3, "1"), newProject = projectOf(5, "2");
    for (const bool isNew : {true, false}) {
        int finishedAt = -1;
        int sawOld = 0, sawNew = 0;
        for (int stop = 0; finishedAt < 0 && stop < 100; ++stop) {
            SCOPED_TRACE((isNew ? "new project, stop " : "replaced project, stop ") + std::to_string(stop));
            brenvoll::testing::TempFolder folder{"stops"};
            const fs::path dir = folder / "Projects";
            fs::create_directory(dir);
            std::ofstream(dir / "ListNmPr", std::ios::binary) << "Q\r\n";
            if (!isNew) {
                ProjectFiles(dir).save("P", oldProject, true);
            }
            const std::string listBefore = store::readWholeFile(dir / "ListNmPr");

            const Outcome outcome = saveStoppedAt(dir, stop, newProject, isNew);
            ASSERT_NE(outcome, Outcome::Failed);
            if (outcome == Outcome::Finished) finishedAt = stop;

            // What the next run of the program finds.
            ProjectFiles files(dir);
            const auto names = files.readNameList();
            if (names.size() == 1) {
                EXPECT_EQ(names.front(), "Q");
                ASSERT_TRUE(isNew) << "a replaced project's name stays listed";
                EXPECT_EQ(store::readWholeFile(dir / "ListNmPr"), listBefore);
                EXPECT_EQ(visibleEntries(dir), (std::set<std::string>{"ListNmPr"}));
                EXPECT_NE(outcome, Outcome::Finished);
                ++sawOld;
                continue;
            }
            ASSERT_EQ(names, (std::vector<std::string>{"Q", "P"}));
            const auto lists = files.load("P");
            const auto routes = files.loadRoutes("P");
            EXPECT_FALSE(routes.problem) << *routes.problem;
            if (lists == newProject.lists()) {
                EXPECT_EQ(routes.routes, newProject.routes()) << "the new rows with the old routes";
                ++sawNew;
            } else {
                EXPECT_EQ(lists, oldProject.lists()) << "neither the old project nor the new one";
                EXPECT_EQ(routes.routes, oldProject.routes()) << "the old rows with the new routes";
                EXPECT_NE(outcome, Outcome::Finished);
                ++sawOld;
            }
            EXPECT_EQ(visibleEntries(dir), (std::set<std::string>{"ListNmPr", "P"}));
            // The next save runs cleanly over whatever the stopped one left.
            files.save("P", oldProject);
            EXPECT_EQ(files.load("P"), oldProject.lists());
            EXPECT_EQ(files.loadRoutes("P").routes, oldProject.routes());
            EXPECT_EQ(visibleEntries(dir), (std::set<std::string>{"ListNmPr", "P"}));
        }
        EXPECT_GT(finishedAt, 10) << "a save makes a change on disk for each file and rename";
        EXPECT_GT(sawOld, 0);
        EXPECT_GT(sawNew, 1) << "stops after the point of no return find the new project";
    }
}

}  // namespace
}  // namespace brenvoll::project
