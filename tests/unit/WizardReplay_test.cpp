// A route replayed from its record: the same operations a user's clicks run give the rows its finish gave,
// and a message the choices bring up is shown once.
#include <algorithm>
#include <set>

#include "WizardFixture_test.h"
#include "core/project/ProjectLists.h"
#include "core/wizard/RouteReplay.h"

namespace brenvoll::wizard {
namespace {

class Replay : public WizardFixture {
  protected:
    void SetUp() override {
        WizardFixture::SetUp();
        // The wall hanger's kit for the trays of hanger key H1, and its fixing.
        catalog.heading("Крепёж");
        product({.code = "AN8",
                 .name = "Анкер 8",
                 .unit = "Шт",
                 .kind = "Метиз",
                 .build = "Для подвеса",
                 .level = 1});
        catalog.listFile("Structure\\Podv\\HW_H1", {kitEntry("PLATE", 1), kitEntry("BOLT", 2)});
        catalog.listFile("Structure\\Svm\\HW", {"AN8_"});
        catalog.listFile("Structure\\Podv\\AN8_", {kitEntry("AN8", 1), kitEntry("NUT", 1)});
    }

    // Every choice of the three steps, the undo of step 2 among them, up to the confirmed fixing.
    void chooseRoute() {
        stepOneDone();  // LP100, 10 m, connector SP1
        addAccessory("AKS1", "2");
        wiz().stepTwo.AddNextAccessory();
        addAccessory("AKS2", "1");
        wiz().stepTwo.UndoAccessory();  // AKS2 taken back
        wiz().stepTwo.AddNextAccessory();
        addAccessory("UG90", "1");
        wiz().stepTwo.PickAccessoryConnector(rowWithCode(wiz().TV_Pict22, "SU1"));
        wiz().stepTwo.ConfirmAccessoryConnector();
        wiz().stepTwo.GoToStep3();
        wiz().stepThree.MaskEd_31Change("1,8");
        select("ComBox_Vid_Krep", "Настенный");
        wiz().stepThree.ComBox_Vid_KrepChange();
        select("ComBox_31", "Унитарный");
        wiz().stepThree.ComBox_31Change();
        wiz().stepThree.TV_Pict31Click(rowWithCode(wiz().TV_Pict31, "HW"));
        wiz().stepThree.OK_31Click();
        wiz().stepThree.TV_Pict32Click(rowWithCode(wiz().TV_Pict32, "AN8"));
        wiz().stepThree.OK_33Click();
    }
    // The finish into an empty project.
    project::ProjectLists finish() {
        project::ProjectLists project;
        wiz().finish.BeginFinish(project);
        EXPECT_TRUE(wiz().finish.But_Yes1Click());
        EXPECT_TRUE(wiz().finish.EndFinish(project));
        return project;
    }
};

TEST_F(Replay, APlayedRouteGivesTheRowsItsFinishGave) {
    chooseRoute();
    const auto shownByHand = prompter.take();
    const project::ProjectLists byHand = finish();
    ASSERT_EQ(byHand.routes().size(), 1u);
    const project::RouteRecord& record = byHand.routes()[0];
    EXPECT_EQ(record.choices.accessories.size(), 2u) << "the accessory taken back is not part of the route";
    EXPECT_EQ(record.choices.accessories[1].connector, "SU1");
    EXPECT_EQ(record.choices.hanger, "HW");
    EXPECT_EQ(record.choices.fixing, "AN8");

    ASSERT_TRUE(replayRoute(wiz(), record));
    EXPECT_TRUE(controls().visible("Tab3"));
    EXPECT_TRUE(controls().enabled("But_Gotovo_3")) << "as if the fixing had just been confirmed";
    EXPECT_FALSE(controls().enabled("Pan_Podves"));
    const auto shownByReplay = prompter.take();
    const auto spacingNote =
        "message: " + std::string("Не рекомендуется делать расстоянии между подвесами более 1,5 метра!");
    EXPECT_EQ(std::count(shownByHand.begin(), shownByHand.end(), spacingNote), 1) << "typed once by hand";
    EXPECT_EQ(std::count(shownByReplay.begin(), shownByReplay.end(), spacingNote), 1);
    EXPECT_EQ(std::set<std::string>(shownByReplay.begin(), shownByReplay.end()).size(), shownByReplay.size())
        << "no message twice in one replay";

    const project::ProjectLists replayed = finish();
    EXPECT_EQ(replayed.lists(), byHand.lists());
    EXPECT_EQ(replayed.routes()[0].choices, record.choices);
}

}  // namespace
}  // namespace brenvoll::wizard
