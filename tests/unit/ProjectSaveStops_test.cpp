// Saves stopped at every change they make on disk, as a crash or a kill would stop them: the program must
// then find the old project or the complete new one, name list included.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "ChildProcess.h"
#include "ProjectRows.h"
#include "TempFolder.h"
#include "core/project/ProjectFiles.h"
#include "core/store/HostFiles.h"
#include "core/text/FileNames.h"

namespace brenvoll::project {
namespace {
using testing::productRow;
namespace fs = std::filesystem;

// Maps the child's exit code: 0 is the _Exit inside the step observer, 1 a save that returned, and
// any other code, including the 2 of a thrown save, counts as Failed.
enum class Outcome { Stopped, Finished, Failed };

// rows rows, and as many route records each holding one of them.
ProjectLists projectOf(int rows, const std::string& quantity) {
    // Rows are coded C0, C1, … and routes R0, R1, … in both projects, so the old project (3 rows
    // of quantity 1) and the new one (5 rows of quantity 2) are told apart by row count and
    // quantity.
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

const ProjectLists& newProject() {
    // Built once and shared, so the child's save and the parent's comparisons use the same lists
    // and routes.
    static const ProjectLists project = projectOf(5, "2");
    return project;
}

// The child's part: the save of the new project, ended on the spot, without unwinding or cleaning up, before
// its stop-th change on disk. The task: "stop isNew folder".
int saveUntilStop(const std::string& task) {
    std::istringstream in(task);
    int stop = 0;
    bool isNew = false;
    in >> stop >> isNew;
    std::string dir;
    std::getline(in >> std::ws, dir);
    ProjectFiles files(text::pathFromUtf8(dir));
    int steps = 0;
    files.setStepObserver([&](const fs::path&) {
        // steps counts observer calls from zero, so with stop = k the first k changes happen and
        // the process ends at the next one; stop = 0 ends it before any change.
        if (steps++ == stop) std::_Exit(0);
    });
    try {
        files.save("P", newProject(), isNew);
    } catch (...) {
        return 2;
    }
    return 1;
}

Outcome saveStoppedAt(const fs::path& dir, int stop, bool isNew) {
    const int code = brenvoll::testing::runChild(
        std::to_string(stop) + " " + (isNew ? "1 " : "0 ") + text::utf8FromPath(dir), saveUntilStop);
    return code == 0 ? Outcome::Stopped : code == 1 ? Outcome::Finished : Outcome::Failed;
}

// Entries whose names begin with a space are left out; any other file left in the folder shows up
// here and fails the set comparisons.
std::set<std::string> visibleEntries(const fs::path& dir) {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(dir))
        if (const std::string name = text::utf8FromPath(e.path().filename()); name.front() != ' ')
            names.insert(name);
    return names;
}

TEST(ProjectSaveStops, EveryStopLeavesTheOldOrTheNewProject) {
    brenvoll::testing::runChildTaskIfAny(saveUntilStop);
    const ProjectLists oldProject = projectOf(3, "1");
    for (const bool isNew : {true, false}) {
        int finishedAt = -1;
        int sawOld = 0, sawNew = 0;
        // Each pass stops the save one change later than the last; the loop ends at the first stop
        // the save no longer reaches, or after 100 passes.
        for (int stop = 0; finishedAt < 0 && stop < 100; ++stop) {
            SCOPED_TRACE((isNew ? "new project, stop " : "replaced project, stop ") + std::to_string(stop));
            brenvoll::testing::TempFolder folder{"stops"};
            const fs::path dir = folder / "Projects";
            fs::create_directory(dir);
            // The name list starts with one other project, Q, so a save that reached the list
            // shows as Q followed by P.
            std::ofstream(dir / "ListNmPr", std::ios::binary) << "Q\r\n";
            if (!isNew) {
                ProjectFiles(dir).save("P", oldProject, true);
            }
            const std::string listBefore = store::readWholeFile(dir / "ListNmPr");

            const Outcome outcome = saveStoppedAt(dir, stop, isNew);
            ASSERT_NE(outcome, Outcome::Failed);
            if (outcome == Outcome::Finished) finishedAt = stop;

            // What the next run of the program finds.
            ProjectFiles files(dir);
            const auto names = files.readNameList();
            // Only Q listed means the stop came before the list was written, which is allowed only
            // for a new project, and then no other visible entry may remain.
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
            // The rows decide which project was found, and the routes must belong to the same one,
            // so a mix of old and new parts fails either branch.
            if (lists == newProject().lists()) {
                EXPECT_EQ(routes.routes, newProject().routes()) << "the new rows with the old routes";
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
        // A stop at k that finishes means the save made at most k changes, while the stop at k − 1
        // ended it, so finishedAt is exactly the number of observed changes.
        EXPECT_GT(finishedAt, 10) << "a save makes a change on disk for each file and rename";
        EXPECT_GT(sawOld, 0);
        // The finishing run itself counts once, so more than one needs at least one stopped save
        // that already shows the new project.
        EXPECT_GT(sawNew, 1) << "stops after the point of no return find the new project";
    }
}

}  // namespace
}  // namespace brenvoll::project
