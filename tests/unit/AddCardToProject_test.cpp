/*
 * Runs addCardToProject over a Workspace whose store is a small built catalog: a group, then B8
 * counted in Шт and T3 measured in М. The prompter answers the question about a row of the same
 * code from its queue. The cases in the first test share one project and run in order, so each
 * starts from the rows the earlier ones left. The card's add-button picture and its count field
 * show the outcome of each call.
 */
#include <gtest/gtest.h>

#include "CatalogBuilder.h"
#include "Prompters.h"
#include "RecordingLoader.h"
#include "core/app/AddCardToProject.h"
#include "core/text/Errors.h"

namespace brenvoll::app {
namespace {
using browser::AddButtonPicture;
using project::Column;
using text::w;

class AddCardToProjectTest : public ::testing::Test {
  protected:
    void SetUp() override {
        workspace.store = testing::catalogOf({
            {.name = "Крепёж"},
            {.code = "B8", .name = "Болт М8", .unit = "Шт", .level = 1},
            {.code = "T3", .name = "Лоток", .unit = "М", .length = "3", .level = 1},
        });
        testing::namePageFilesByNode(workspace.store);
    }
    browser::ProductCard& card() { return workspace.browser.card(); }

    testing::StrictPrompter prompter;
    testing::FilePictureProbe pictures;
    Workspace workspace{{}, {}, prompter, pictures};
};

TEST_F(AddCardToProjectTest, TheCardShowsWhatBecameOfItsProduct) {
    struct Case {
        const char* name;
        const char* count;
        std::optional<bool> answer;  // to the question about the row of the same code
        AddButtonPicture picture;
        const char* countAfter;
        const char* quantity;  // of the row of code B8
    };
    // Cumulative: the first case adds 5 and the second merges 2 into 7. No and a failed count of 0
    // leave 7.
    const Case cases[] = {
        {"a new row", "5", std::nullopt, AddButtonPicture::Added, "", "5"},
        {"merged", "2", true, AddButtonPicture::Added, "", "7"},
        {"No: nothing added, the normal picture", "3", false, AddButtonPicture::Normal, "3", "7"},
        {"a failed check: the card stays", "0", std::nullopt, AddButtonPicture::Added, "0", "7"},
    };
    // Node 1 is B8, node 2 is T3.
    workspace.browser.ShowNode(1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Reset before each call, so that Normal after a No shows that the call changed it.
        card().addPicture = AddButtonPicture::Added;
        card().setCount(c.count);
        if (c.answer) prompter.queue(*c.answer);
        addCardToProject(workspace, prompter);
        EXPECT_EQ(card().addPicture, c.picture);
        // The count field is cleared after a row is added or merged, and kept after No or a failed
        // check.
        EXPECT_EQ(card().text("Edit_Kol"), c.countAfter);
        ASSERT_EQ(workspace.project.size(), 1u);
        EXPECT_EQ(workspace.project.at(Column::TVW_Kol, 0), c.quantity);
        prompter.take();
    }
}

TEST_F(AddCardToProjectTest, ALengthThatIsNoNumberChangesNothing) {
    workspace.browser.ShowNode(2);
    card().setMetres(",");
    card().addPicture = AddButtonPicture::Added;
    // "," is no number: the call throws before the project, the picture or the typed length
    // change.
    EXPECT_THROW(addCardToProject(workspace, prompter), ConversionError);
    EXPECT_TRUE(workspace.project.empty());
    EXPECT_EQ(card().addPicture, AddButtonPicture::Added);
    EXPECT_EQ(card().text("Ed_Input_Db"), ",");
}

}  // namespace
}  // namespace brenvoll::app
