// The routes a project keeps: their file, their names, taking a route's rows out of the project, and their
// place in the project's undo, modified state and folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "ProjectRows.h"
#include "Prompters.h"
#include "TempFolder.h"
#include "core/project/ProjectFiles.h"
#include "core/project/RouteEditing.h"
#include "core/project/RouteFile.h"
#include "core/store/HostFiles.h"
#include "core/text/Cp1251.h"

namespace brenvoll::project {
namespace {

namespace fs = std::filesystem;
using testing::productRow;
using text::w;

// A route with every choice filled and two rows whose code, quantity and last field match the two
// project rows used in the undo test. Removing the route there then takes both rows out and
// empties the project.
RouteRecord sampleRoute(const std::string& name = "Трасса 1") {
    RouteRecord r;
    r.name = w(name);
    r.choices = {.trayType = w("Проволочный"),
                 .trayCode = "QZN-200.35",
                 .cover = w("Да"),
                 .length = "24",
                 .connector = "KVD20",
                 .accessories = {{"UG90", "2", "", "KVD20"}, {"CV-200", "3", "7,5", ""}},
                 .spacing = "1,5 ",
                 .place = w("Потолочный"),
                 .construction = w("Сборный"),
                 .variant = w("Шпильки с использованием профиля"),
                 .console = w("Шпилька М6"),
                 .studLength = "1",
                 .profile = w("Профиль JX100"),
                 .profileLength = "0,5",
                 .fixing = "AN8"};
    r.rows = {{"QZN-200.35", "517", w("Лоток проволочный"), w("М"), "24", "12"},
              {"KVD20", "518", w("Соединитель"), w("Шт"), "11", "13"}};
    return r;
}

// The codes of the project's rows in list order, to check which rows a subtraction left.
std::vector<std::string> codes(const ProjectLists& project) {
    return project.list(Column::TVW_Cod);
}

// Each record set is written and read back and must compare equal. That includes an empty set and
// a route with no choices and no rows placed before a full one.
TEST(RouteFile, RecordsComeBackAsWritten) {
    RouteRecord bare;
    bare.name = w("Голая");
    RouteRecord tabbed = sampleRoute("Трасса 2");
    tabbed.rows[0].name = w("Имя\tс табуляцией");
    const struct {
        const char* name;
        RouteRecords routes;
    } cases[] = {
        {"no routes", {}},
        {"every choice and row", {sampleRoute()}},
        {"a route with nothing chosen, then a full one", {bare, sampleRoute("Трасса 7")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string bytes = routeFileBytes(c.routes);
        // The header line is 17 characters plus CR LF, hence the 19 bytes.
        EXPECT_EQ(bytes.substr(0, 19), "BRENVOLL-ROUTES 1\r\n") << "the format version heads the file";
        EXPECT_EQ(readRouteFile(bytes), c.routes);
    }
    // A tab in a text is read back as a space, so the name does not come back exactly as set.
    const RouteRecords read = readRouteFile(routeFileBytes({tabbed}));
    EXPECT_EQ(read[0].rows[0].name, w("Имя с табуляцией")) << "a tab inside a text cannot split its line";
    // The smallest complete route: a header, ROUTE with its name, one choice and END.
    EXPECT_EQ(readRouteFile("BRENVOLL-ROUTES 1\nROUTE\tA\nTRAY\tX\nEND\n")[0].choices.trayCode, "X")
        << "bare LF line ends are read too";
}

// RouteFileError carries the line number where reading stopped, or 0 for a file with no first
// line. A missing END is reported at the last line read, and a key out of place at its own line.
TEST(RouteFile, DamageIsReportedWithItsLine) {
    const struct {
        const char* name;
        std::string bytes;
        size_t line;
    } cases[] = {
        {"empty file", "", 0},
        {"another format or version", "BRENVOLL-ROUTES 2\r\n", 1},
        {"unknown key", "BRENVOLL-ROUTES 1\r\nROUTE\tA\r\nCOLOUR\tred\r\nEND\r\n", 3},
        {"a row without its fields", "BRENVOLL-ROUTES 1\r\nROUTE\tA\r\nROW\tX\t1\r\nEND\r\n", 3},
        {"a choice outside a route", "BRENVOLL-ROUTES 1\r\nTRAY\tX\r\n", 2},
        {"cut off before END", "BRENVOLL-ROUTES 1\r\nROUTE\tA\r\nTRAY\tX\r\n", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A return from readRouteFile fails the case, and an exception of another type escapes and
        // fails the test.
        try {
            readRouteFile(c.bytes);
            ADD_FAILURE() << "read as a route file";
        } catch (const RouteFileError& e) {
            EXPECT_EQ(e.line, c.line);
        }
    }
}

// The next name is the numbered default with one above the highest number among names of exactly
// that form. Other names and a number followed by letters are not counted.
TEST(RouteNames, NextNumberIsAboveEveryNumberUsed) {
    const auto named = [](std::vector<std::string> names) {
        RouteRecords routes;
        // Routes carrying only a name, with no choices and no rows.
        for (auto& n : names) routes.push_back({w(n), {}, {}});
        return routes;
    };
    EXPECT_EQ(nextRouteName({}), w("Трасса 1"));
    EXPECT_EQ(nextRouteName(named({"Трасса 1", "Трасса 3"})), w("Трасса 4")) << "a gap is not filled";
    EXPECT_EQ(nextRouteName(named({"Цех", "Трасса 2x", "Трасса 2"})), w("Трасса 3"));
}

// The route's rows ask for TRAY 24 in М and KVD 11 plus 4 in Шт, so a project must hold 15 KVD in
// Шт for the route to come out.
class RouteSubtractionTest : public ::testing::Test {
  protected:
    ProjectLists project;
    brenvoll::testing::StrictPrompter prompter;
    std::vector<RouteRow> rows = {{"TRAY", "", "x", w("М"), "24", "1"},
                                  {"KVD", "", "x", w("Шт"), "11", "2"},
                                  {"KVD", "", "x", w("Шт"), "4", "2"}};
};

// Rows of the same code and unit are drawn from the last one up. The KVD row of 15 covers 11 and 4
// and drops to zero, and TRAY 24 also drops to zero. Both zero rows are removed, leaving the first
// KVD in Шт and the KVD in М untouched.
TEST_F(RouteSubtractionTest, RowsAreTakenByCodeAndUnitFromTheLastFirst) {
    project.append(productRow("KVD", "x", "5", "Шт", "2"));  // added by hand before the route
    project.append(productRow("TRAY", "x", "24", "М", "1"));
    project.append(productRow("KVD", "x", "15", "Шт", "2"));
    project.append(productRow("KVD", "x", "9", "М", "2"));  // another unit: never taken
    const RouteSubtraction plan = planRouteSubtraction(project, rows);
    ASSERT_TRUE(plan.missing.empty());
    applyRouteSubtraction(project, plan);
    EXPECT_EQ(codes(project), (std::vector<std::string>{"KVD", "KVD"}));
    EXPECT_EQ(project.row(0).quantity, "5") << "the hand-added row stays";
    EXPECT_EQ(project.row(1).quantity, "9");

    // Summed by hand into one row, the route's part still comes out of it.
    ProjectLists summed;
    // With one row per code, KVD 20 − 15 leaves 5 and TRAY 30 − 24 leaves 6. A row left above zero
    // stays.
    summed.append(productRow("KVD", "x", "20", "Шт", "2"));
    summed.append(productRow("TRAY", "x", "30", "М", "1"));
    applyRouteSubtraction(summed, planRouteSubtraction(summed, rows));
    EXPECT_EQ(summed.row(0).quantity, "5");
    EXPECT_EQ(summed.row(1).quantity, "6");
}

// TRAY holds 20 against the route's 24. After the confirmation, answered by queue(true),
// removeRoute refuses and returns false, and neither the lists nor the record change.
TEST_F(RouteSubtractionTest, ARouteTheProjectNoLongerHoldsChangesNothing) {
    project.append(productRow("TRAY", "x", "20", "М", "1"));  // reduced by hand below the route's 24
    project.append(productRow("KVD", "x", "15", "Шт", "2"));
    project.addRoute({w("Трасса 1"), {}, rows});
    const auto before = project.lists();
    prompter.queue(true);
    EXPECT_FALSE(removeRoute(project, 0, prompter));
    EXPECT_EQ(project.lists(), before);
    EXPECT_EQ(project.routes().size(), 1u);
    const auto shown = prompter.take();
    // Two messages: the confirmation, then the list of rows that fall short.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_NE(shown[1].find("TRAY 24 М"), std::string::npos) << shown[1];
    EXPECT_EQ(shown[1].find("KVD"), std::string::npos) << "only the rows that are short are named";
}

// Each route change that succeeds is its own undo step. Four undos undo the removal, rename, copy
// and add, so the two refused renames left no step. The last undo returns to the unmodified state
// marked before addRoute.
TEST(ProjectRoutes, EveryRecordChangeIsAnUndoStepAndMarksTheProject) {
    ProjectLists project;
    brenvoll::testing::StrictPrompter prompter;
    project.append(productRow("QZN-200.35", "x", "24", "М", "12"));
    project.append(productRow("KVD20", "x", "11", "Шт", "13"));
    project.markUnmodified();
    project.addRoute(sampleRoute());
    EXPECT_TRUE(project.modified());

    // The copy takes the next free number and the same choices.
    copyRoute(project, 0);
    ASSERT_EQ(project.routes().size(), 2u);
    EXPECT_EQ(project.routes()[1].name, w("Трасса 2"));
    EXPECT_EQ(project.routes()[1].choices, project.routes()[0].choices);
    EXPECT_TRUE(project.routes()[1].rows.empty()) << "a copy has no rows in the project yet";

    EXPECT_TRUE(renameRoute(project, 1, w("Вдоль стены"), prompter));
    EXPECT_FALSE(renameRoute(project, 1, w("Трасса 1"), prompter)) << "taken by the other route";
    EXPECT_FALSE(renameRoute(project, 1, " ", prompter));
    // Each refused rename showed one message.
    EXPECT_EQ(prompter.take().size(), 2u);
    EXPECT_EQ(project.routes()[1].name, w("Вдоль стены"));

    prompter.queue(true);
    // Both route rows equal the project's rows, so taking them out empties the project.
    ASSERT_TRUE(removeRoute(project, 0, prompter));
    EXPECT_TRUE(project.empty());
    ASSERT_EQ(project.routes().size(), 1u);

    project.undo();  // the removal: rows and record back together
    EXPECT_EQ(project.size(), 2u);
    EXPECT_EQ(project.routes().size(), 2u);
    project.undo();  // the rename
    EXPECT_EQ(project.routes()[1].name, w("Трасса 2"));
    project.undo();
    project.undo();
    EXPECT_TRUE(project.routes().empty());
    EXPECT_FALSE(project.modified()) << "back where it was saved";
    project.redo();
    EXPECT_EQ(project.routes(), RouteRecords{sampleRoute()});
}

// A temporary Projects folder holding an empty ListNmPr file, created before any ProjectFiles is
// built. filesOf lists the file names inside one project's subfolder.
class RouteFolder : public ::testing::Test {
  protected:
    brenvoll::testing::TempFolder folder{"routes"};
    fs::path dir = folder / "Projects";
    void SetUp() override {
        fs::create_directory(dir);
        std::ofstream(dir / "ListNmPr", std::ios::binary) << "";
    }
    std::set<std::string> filesOf(const std::string& name) {
        std::set<std::string> names;
        for (const auto& e : fs::directory_iterator(dir / name)) names.insert(e.path().filename().string());
        return names;
    }
};

// The route file is written only when the project has routes. An open that succeeds returns no
// message and leaves the project unmodified, with the same rows and routes.
TEST_F(RouteFolder, RoutesAreSavedAsANinthFileOnlyWhenThereAreAny) {
    ProjectFiles files(dir);
    ProjectLists project;
    project.append(productRow("QZN-200.35", "x", "24", "М", "12"));
    files.save("P", project, true);
    EXPECT_EQ(filesOf("P").size(), 8u) << "a project without routes is the eight files it always was";

    project.addRoute(sampleRoute());
    files.save("P", project);
    EXPECT_EQ(filesOf("P").count(kRouteFileName), 1u);
    ProjectLists opened;
    EXPECT_FALSE(files.open(opened, "P"));
    EXPECT_EQ(opened.routes(), project.routes());
    EXPECT_EQ(opened.lists(), project.lists());
    EXPECT_FALSE(opened.modified());

    files.removeFiles("P");
    EXPECT_FALSE(fs::exists(dir / "P")) << "the ninth file does not keep the folder";
}

// The route file is overwritten with a ROUTE whose TRAY has no value and that has no END. Opening
// still loads the rows, returns a message naming kUnreadRouteFileName, and leaves the routes
// empty.
TEST_F(RouteFolder, AnUnreadableRouteFileIsKeptAsideAndTheRowsOpen) {
    ProjectFiles files(dir);
    ProjectLists project;
    project.append(productRow("QZN-200.35", "x", "24", "М", "12"));
    project.addRoute(sampleRoute());
    files.save("P", project, true);
    const std::string damaged = "BRENVOLL-ROUTES 1\r\nROUTE\tA\r\nTRAY\r\n";
    std::ofstream(dir / "P" / kRouteFileName, std::ios::binary | std::ios::trunc) << damaged;

    ProjectLists opened;
    const auto problem = files.open(opened, "P");
    ASSERT_TRUE(problem);
    EXPECT_NE(text::toUtf8(*problem).find(kUnreadRouteFileName), std::string::npos) << text::toUtf8(*problem);
    EXPECT_EQ(opened.lists(), project.lists());
    EXPECT_TRUE(opened.routes().empty());
    EXPECT_FALSE(files.open(opened, "P")) << "said once: the file is aside now";

    // A later save writes the new routes and leaves the set-aside damaged bytes unchanged beside
    // them.
    opened.addRoute(sampleRoute("Трасса 5"));
    files.save("P", opened);
    EXPECT_EQ(store::readWholeFile(dir / "P" / kUnreadRouteFileName), damaged) << "a save keeps it";
    EXPECT_EQ(files.loadRoutes("P").routes, opened.routes());
}

}  // namespace
}  // namespace brenvoll::project
