// The route wizard and the routes a project keeps: the record a finish makes, the replacement of a replayed
// route's rows, the replay's stop at a choice the catalog no longer offers, and its messages shown once.
#include "WizardStepThreeFixture_test.h"
#include "core/project/ProjectLists.h"
#include "core/wizard/RouteReplay.h"

namespace brenvoll::wizard {
namespace {

using project::Column;

// One project lasts through a whole test, so the routes and rows of an earlier finish are still
// there for the next.
class WizardRoutes : public StepThreeFixture {
  protected:
    project::ProjectLists project;

    // Step 3 as a route of 6 m leaves it, with the wall console and the fixing AN8 confirmed.
    void confirmRoute() {
        // Enters step 3 on a 6 m wire tray, with one accessory of two UG90 on connector KVD20,
        // before the hanger and fixing are confirmed.
        enterStepThree("QZN-200.35", "Проволочный", "6", 5);
        controls().setText("MaskEd_Dlina", "6");
        wiz().Route_Accessories = {{"UG90", "2", "", "KVD20"}};
        confirmWallConsole();
        confirmFixing("AN8");
    }
    // When the first answer does not finish, a second question follows. There RBut_1 is the choice
    // that keeps the rows already in the project, and EndFinish then writes the rows and the route
    // record.
    bool transfer() {
        wiz().finish.BeginFinish(project);
        if (!wiz().finish.But_Yes1Click()) {
            controls().setChecked("RBut_1", true);
            controls().setChecked("RBut_2", false);
            wiz().finish.But_Yes2Click();
        }
        return wiz().finish.EndFinish(project);
    }
};

TEST_F(WizardRoutes, EveryFinishKeepsTheRouteAsChosenWithItsRows) {
    confirmRoute();
    ASSERT_TRUE(transfer());
    ASSERT_EQ(project.routes().size(), 1u);
    const project::RouteRecord& route = project.routes()[0];
    EXPECT_EQ(route.name, w("Трасса 1"));
    const project::RouteChoices& c = route.choices;
    EXPECT_EQ(c.trayCode, "QZN-200.35");
    EXPECT_EQ(c.length, "6");
    EXPECT_EQ(c.accessories, (std::vector<project::AccessoryChoice>{{"UG90", "2", "", "KVD20"}}));
    EXPECT_EQ(c.spacing, "1,5 ");
    EXPECT_EQ(c.place, w("Настенный"));
    EXPECT_EQ(c.construction, w("Сборный"));
    EXPECT_EQ(c.variant, w("Подвес настенный (сборный)"));
    EXPECT_EQ(c.console, w("Консоль 300"));
    EXPECT_EQ(c.fixing, "AN8");
    // This is the first route into an empty project, so the record's rows and the project's rows
    // match one for one, in order.
    ASSERT_EQ(route.rows.size(), project.size()) << "the record's rows are the rows the finish added";
    for (size_t i = 0; i < project.size(); ++i) {
        EXPECT_EQ(route.rows[i].code, project.row(i).code);
        EXPECT_EQ(route.rows[i].quantity, project.row(i).quantity);
    }
    EXPECT_TRUE(wiz().Route_Accessories.empty()) << "the next route starts without them";

    // A second route keeps the lines and adds "Трасса 2"; one that empties the project drops both.
    confirmRoute();
    ASSERT_TRUE(transfer());
    EXPECT_EQ(project.routes().back().name, w("Трасса 2"));
    // On this third finish RBut_2 empties the project and takes both records with it, so the new
    // route is named "Трасса 1" again.
    confirmRoute();
    wiz().finish.BeginFinish(project);
    wiz().finish.But_Yes1Click();
    controls().setChecked("RBut_1", false);
    controls().setChecked("RBut_2", true);
    wiz().finish.But_Yes2Click();
    ASSERT_TRUE(wiz().finish.EndFinish(project));
    ASSERT_EQ(project.routes().size(), 1u);
    EXPECT_EQ(project.routes()[0].name, w("Трасса 1"));
    project.undo();
    EXPECT_EQ(project.routes().size(), 2u) << "the emptying and its records are undone together";
}

TEST_F(WizardRoutes, AReplacedRouteTakesItsOwnRowsOutOrNothingChanges) {
    confirmRoute();
    ASSERT_TRUE(transfer());
    project.append(project::Row{"hand", "AN8", "", "x", "3", w("Шт"), "1", ""});  // a row added by hand
    const std::uint64_t id = project.routes()[0].id;

    // Played again with another spacing: the old rows out, the new in, the record updated, as one step.
    confirmRoute();
    // Replayed_Route marks this finish as a replay of record id. The queued yes answers
    // AskReplace, and ReplaceRoute then swaps the rows while keeping the record's id.
    wiz().Replayed_Route = id;
    prompter.queue(true);
    ASSERT_TRUE(wiz().finish.AskReplace(project));
    ASSERT_TRUE(wiz().finish.ReplaceRoute(project));
    EXPECT_EQ(project.routes().size(), 1u);
    EXPECT_EQ(project.routes()[0].id, id);
    EXPECT_EQ(project.rowsWithCode("AN8").size(), 2u) << "the hand-added 3 stay in the project";
    // The route's new rows go after the rows already there, which is why the hand row now comes
    // first.
    EXPECT_EQ(project.row(0).code, "AN8") << "the route's rows went, the hand row moved up";
    EXPECT_EQ(project.row(0).quantity, "3");
    EXPECT_FALSE(wiz().Replayed_Route);
    // Drains the messages so the next part counts only its own.
    prompter.take();

    // A row of the route deleted by hand: the message names it, the project and records stay.
    const auto kn3 = project.rowsWithCode("KN3");
    ASSERT_EQ(kn3.size(), 1u);
    project.remove(static_cast<size_t>(kn3[0]));
    const auto rows = project.lists();
    const auto routes = project.routes();
    confirmRoute();
    wiz().Replayed_Route = id;
    EXPECT_FALSE(wiz().finish.ReplaceRoute(project));
    EXPECT_EQ(project.lists(), rows);
    EXPECT_EQ(project.routes(), routes);
    const auto shown = prompter.take();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NE(shown[0].find("KN3 5 Шт"), std::string::npos) << shown[0];
    EXPECT_TRUE(controls().visible("Tab3")) << "the user stays on step 3";
}

TEST_F(WizardRoutes, AChoiceTheCatalogNoLongerOffersStopsTheReplayThere) {
    struct Case {
        const char* name;
        std::string trayType, trayCode;
        std::string message;
    };
    // Each case fails at step 1, on the tray type in the first case and on the tray code in the
    // second.
    const Case cases[] = {
        {"a tray type of no list", "Деревянный", "QZN-200.35",
         "message: Трасса «Старая» воспроизведена до шага 1: нельзя выбрать тип лотка «Деревянный» (нет в "
         "каталоге или не предлагается для этого лотка). Продолжите выбор вручную."},
        {"a tray gone from the catalog", "Проволочный", "QZN-200.35",
         "message: Трасса «Старая» воспроизведена до шага 1: нельзя выбрать лоток QZN-200.35 (нет в каталоге "
         "или не предлагается для этого лотка). Продолжите выбор вручную."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        start();
        project::RouteRecord record{
            w("Старая"), {.trayType = w(c.trayType), .trayCode = c.trayCode, .length = "6"}, {}};
        record.id = 7;
        // The replay stops at the first choice it cannot make and shows one message naming the
        // route and the step. It leaves step 1 open with Pan_Lot enabled and keeps Replayed_Route
        // at the record's id.
        EXPECT_FALSE(replayRoute(wiz(), record));
        EXPECT_EQ(prompter.take(), std::vector<std::string>{c.message});
        EXPECT_TRUE(controls().visible("Tab1"));
        EXPECT_TRUE(controls().enabled("Pan_Lot")) << "left for the user to go on by hand";
        EXPECT_EQ(wiz().Replayed_Route, 7u) << "its finish will still offer to replace the record";
    }
}

TEST_F(WizardRoutes, AReplayAsksBeforeItDropsARouteUnderWay) {
    start();
    const project::RouteRecord record{w("Старая"), {}, {}};
    // With no rows and Pan_Lot enabled, nothing is under way, so no question is asked.
    EXPECT_TRUE(mayReplay(wiz(), record)) << "nothing under way: no question";
    GroupAppend(wiz().TV_Virt_Speka, {"line", "TRAY", "", "x", "6", w("М"), "1"});
    // A row in the route and a disabled Pan_Lot count as a route under way. Each call then asks,
    // and returns the queued answer.
    controls().disable("Pan_Lot");
    prompter.queue(false);
    EXPECT_FALSE(mayReplay(wiz(), record));
    prompter.queue(true);
    EXPECT_TRUE(mayReplay(wiz(), record));
    EXPECT_EQ(prompter.take().size(), 2u);
}

// Outside a replay every message passes through. beginReplay starts with nothing recorded as
// shown, so "a" shows again and only its repeat inside the replay is dropped. Of the two beeps,
// one reaches the real prompter.
TEST(ReplayPrompterTest, ARepeatedMessageIsShownOncePerReplay) {
    brenvoll::testing::StrictPrompter real;
    ReplayPrompter prompter(real);
    prompter.message("a");
    prompter.message("a");
    prompter.beginReplay();
    prompter.message("a");
    prompter.message("b");
    prompter.message("a");
    prompter.beep();
    prompter.endReplay();
    prompter.beep();
    EXPECT_EQ(real.take(),
              (std::vector<std::string>{"message: a", "message: a", "message: a", "message: b", "beep"}));
}

}  // namespace
}  // namespace brenvoll::wizard
