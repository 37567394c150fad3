/*
 * Tests the catalog browser. Showing a node fills the product card from the catalog lists, then
 * loads the tab-1 text and the six pictures through a recording loader, and sets tab visibility
 * from the node's picture count. The cases also cover a failure part way through that sequence,
 * headings versus search hits, and tab clicks and tree selection. They check the quantity and
 * metre inputs that follow the unit, and the card's key filter, spinner and add-button picture.
 * Each fixture test builds a fresh catalog and a browser bound to one loader, so a case that
 * reuses the loader clears its recorded state by hand.
 */
#include <gtest/gtest.h>

#include <optional>

#include "CatalogBuilder.h"
#include "RecordingLoader.h"
#include "core/browser/CatalogBrowser.h"

namespace brenvoll::browser {
namespace {
using testing::picturePath;
using testing::textPath;
using text::w;

using Tabs = std::array<bool, 6>;
constexpr Tabs kOnlyFirst{true, false, false, false, false, false};
constexpr Tabs kAll{true, true, true, true, true, true};

// Nodes 0 … 8 with their picture counts (TV_N_Pict); page files named by node.
store::CatalogStore makeCatalog() {
    // Node indices follow the order of the add calls. The picture counts include 2, 6 and 3 inside
    // the range 1 to 6, 0 and 9 outside it, and "x" and "" that are not integers; later tests pick
    // these cases by index.
    testing::CatalogBuilder nodes;
    nodes.add({.name = "Раздел", .pictureCount = "1"});  // 0 heading
    nodes.add(
        {.code = "L-100", .name = "Лоток 100", .unit = "М", .code1 = "101", .level = 1, .pictureCount = "2"});
    nodes.add({.code = "K-100",
               .name = "Крышка 100",
               .unit = "Шт",
               .code1 = "102",
               .level = 1,
               .pictureCount = "6"});
    nodes.add(
        {.code = "GM6", .name = "Гайка М6", .unit = "Шт", .code1 = "103", .level = 1, .pictureCount = "3"});
    nodes.add(
        {.code = "T-1", .name = "Лента", .unit = "Рул", .code1 = "104", .level = 1, .pictureCount = "0"});
    nodes.add(
        {.code = "KM", .name = "Комплект", .unit = "Компл", .code1 = "105", .level = 1, .pictureCount = "9"});
    nodes.add(
        {.code = "P-1", .name = "Провод", .unit = "М", .code1 = "106", .level = 1, .pictureCount = "x"});
    nodes.add({.code = "A-1", .name = "Анкер", .unit = "Шт", .code1 = "107", .level = 1, .pictureCount = ""});
    nodes.add(
        {.code = "C-1", .name = "Кабель", .unit = "М", .code1 = "108", .level = 1, .pictureCount = "1"});
    store::CatalogStore catalog = nodes.build();
    // Page files are named from the node index, so expectations below can be computed with
    // textPath and picturePath instead of being spelled out.
    testing::namePageFilesByNode(catalog);
    return catalog;
}

// The browser keeps a pointer to loader. Because it is declared after loader, it is built after
// the loader and destroyed before it.
struct BrowserTest : ::testing::Test {
    store::CatalogStore catalog = makeCatalog();
    testing::RecordingLoader loader;
    Browser browser{catalog, &loader};
};

// The expected call list fixes the order: the tab-1 text first, then picture slots 1 to 6. With a
// count of 2, only tabs 1 and 2 become visible and tab 1 is active.
TEST_F(BrowserTest, ShowNodeFillsCardThenLoadsTextAndAllSixPictures) {
    browser.ShowNode(1);
    const ProductCard& card = browser.card();
    EXPECT_EQ(browser.CurAbsIndex(), 1);
    EXPECT_EQ(card.text("Label_Cod"), "L-100");
    EXPECT_EQ(card.text("Label_Cod1"), "101");
    EXPECT_EQ(card.text("Label_Name"), w("Лоток 100"));
    EXPECT_EQ(card.text("Label_EdIzm"), w("М"));
    EXPECT_EQ(card.Ed_Izm, w("М"));
    EXPECT_EQ(card.Label_AbsIndex, "1");
    const std::vector<std::string> expected = {
        "text " + textPath(1, 1),         "picture 1 " + picturePath(1, 1), "picture 2 " + picturePath(1, 2),
        "picture 3 " + picturePath(1, 3), "picture 4 " + picturePath(1, 4), "picture 5 " + picturePath(1, 5),
        "picture 6 " + picturePath(1, 6)};
    EXPECT_EQ(loader.calls, expected) << "a count of 2 still loads all six pictures";
    EXPECT_EQ(browser.page().tabVisible, (Tabs{true, true, false, false, false, false}));
    EXPECT_EQ(browser.page().activeTab, 0);
    EXPECT_EQ(browser.page().textFile, textPath(1, 1));
}

// Each case first shows node 2 (count 6, so all tabs are visible) and activates tab 4, so the
// state left over is kAll with a tab other than the first active. Counts 0 and 9 lie outside 1 to
// 6 and leave kAll untouched. In every case the text still switches to tab 1 of the new node.
TEST_F(BrowserTest, OnlyCountsOneToSixChangeTabVisibility) {
    struct Case {
        const char* name;
        int node;
        Tabs expected;
    };
    const Case cases[] = {
        {"count 3", 3, {true, true, true, false, false, false}},
        {"count 0 keeps the tabs of the node before", 4, kAll},
        {"count 9 keeps the tabs of the node before", 5, kAll},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        browser.ShowNode(2);
        ASSERT_EQ(browser.page().tabVisible, kAll);
        browser.ShowTabText(3);
        browser.ShowNode(c.node);
        EXPECT_EQ(browser.page().tabVisible, c.expected);
        EXPECT_EQ(browser.page().activeTab, 0) << "tab 1 is made active for any count";
        EXPECT_EQ(loader.text, textPath(c.node, 1));
    }
}

// Nodes 6 and 7 carry "x" and "" as counts. The expectations show the order inside ShowNode:
// CurAbsIndex is set and the add-button picture reset before the count is converted, while the
// card text, the loads and the tab visibility all come after it and keep node 2's state.
TEST_F(BrowserTest, CountThatIsNotAnIntegerStopsRightAfterCurAbsIndex) {
    for (int node : {6, 7}) {  // "x" and ""
        SCOPED_TRACE(node);
        browser.ShowNode(2);
        // The card is marked as added so that the reset to Normal during the failing show can be
        // seen.
        browser.card().markAdded();
        const ProductCard before = browser.card();
        const PageDisplay page = browser.page();
        loader.calls.clear();
        EXPECT_THROW(browser.ShowNode(node), ConversionError);
        EXPECT_EQ(browser.CurAbsIndex(), node);
        EXPECT_EQ(browser.card().addPicture, AddButtonPicture::Normal);
        EXPECT_EQ(browser.card().text("Label_Cod"), before.text("Label_Cod")) << "the card is not updated";
        EXPECT_EQ(browser.card().Label_AbsIndex, before.Label_AbsIndex);
        EXPECT_TRUE(loader.calls.empty());
        EXPECT_EQ(browser.page().tabVisible, page.tabVisible);
    }
}

// Node 2 is shown with tab 5 active before each case, so every slot and the text start with node
// 2's files. Showing node 1 then throws at the broken file: loads before it show node 1, and the
// broken one and those after it keep node 2. For example, a broken picture 3 leaves slots 1 and 2
// new, so newPictures is 2.
TEST_F(BrowserTest, UnreadableFileStopsAtThatFile) {
    struct Case {
        const char* name;
        std::string broken;
        int newPictures;  // slots already showing the new node
    };
    const Case cases[] = {
        {"text", textPath(1, 1), 0},
        {"picture 3", picturePath(1, 3), 2},
        {"picture 6", picturePath(1, 6), 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The loader is shared by all cases, so earlier broken paths are removed and only this
        // case's file fails.
        loader.broken.clear();
        browser.ShowNode(2);
        browser.ShowTabText(4);
        loader.broken.insert(c.broken);
        EXPECT_THROW(browser.ShowNode(1), FileError);
        EXPECT_EQ(browser.card().text("Label_Cod"), "L-100") << "the card comes before the files";
        // A broken text file is the first load, so the text stays node 2's tab-5 file. Otherwise
        // node 1's tab-1 text was loaded before the failing picture.
        EXPECT_EQ(loader.text, c.newPictures == 0 ? textPath(2, 5) : textPath(1, 1));
        for (int slot = 0; slot < 6; ++slot)
            EXPECT_EQ(loader.pictures[slot], picturePath(slot < c.newPictures ? 1 : 2, slot + 1)) << slot;
        EXPECT_EQ(browser.page().activeTab, 4) << "the tab selection is not updated";
        EXPECT_EQ(browser.page().tabVisible, kAll) << "nor the tab visibility";
    }
}

// A plain show of the heading (node 0) empties the codes and the name but still loads the
// heading's own page files.
TEST_F(BrowserTest, HeadingEmptiesCodesAndNameButShowsItsPage) {
    browser.ShowNode(2);
    browser.ShowNode(0);
    EXPECT_EQ(browser.card().text("Label_Cod"), "");
    EXPECT_EQ(browser.card().text("Label_Cod1"), "");
    EXPECT_EQ(browser.card().text("Label_Name"), "");
    EXPECT_EQ(browser.card().Label_AbsIndex, "0");
    EXPECT_EQ(loader.text, textPath(0, 1));
    EXPECT_EQ(loader.pictures[5], picturePath(0, 6));

    browser.ShowNode(0, {.cardFilledForHeading = true, .emptyMetres = true});
    EXPECT_EQ(browser.card().text("Label_Name"), w("Раздел"))
        << "a search hit fills the card also for a heading";
}

// ShowTabText uses a 0-based tab index: 2 loads the file of tab 3, and only that text, without the
// pictures. The next ShowNode goes back to tab 1.
TEST_F(BrowserTest, TabClickShowsThatTabsTextUntilAnotherNodeIsShown) {
    browser.ShowNode(2);
    loader.calls.clear();
    browser.ShowTabText(2);
    EXPECT_EQ(loader.calls, std::vector<std::string>{"text " + textPath(2, 3)})
        << "pictures are not reloaded";
    EXPECT_EQ(browser.page().activeTab, 2);
    browser.ShowNode(3);
    EXPECT_EQ(loader.text, textPath(3, 1));
    EXPECT_EQ(browser.page().activeTab, 0);
}

// selectTreeNode returns whether the selection changed and shows the node only in that case.
// selectAndShow shows the node even when it is unchanged, which the seven calls (one text, six
// pictures) confirm. treeSelectionChanged updates both the selection and CurAbsIndex.
TEST_F(BrowserTest, TreeSelectionShowsOnlyWhenItChanges) {
    EXPECT_TRUE(browser.selectTreeNode(2));
    EXPECT_EQ(browser.CurAbsIndex(), 2);
    loader.calls.clear();
    EXPECT_FALSE(browser.selectTreeNode(2));
    EXPECT_TRUE(loader.calls.empty());
    browser.selectAndShow(2);
    EXPECT_EQ(loader.calls.size(), 7u) << "shown again although already selected";
    browser.treeSelectionChanged(3);
    EXPECT_EQ(browser.treeSelection(), 3);
    EXPECT_EQ(browser.CurAbsIndex(), 3);
}

// A browser built without a loader still records what the page would show, in page().textFile and
// pictureFiles, after a node and a tab click.
TEST(BrowserWithoutWindow, ShowsTheCardAndThePageStateOnly) {
    const store::CatalogStore catalog = makeCatalog();
    Browser browser(catalog);
    browser.ShowNode(2);
    browser.ShowTabText(3);
    EXPECT_EQ(browser.card().text("Label_Cod"), "K-100");
    EXPECT_EQ(browser.page().pictureFiles[5], picturePath(2, 6));
    EXPECT_EQ(browser.page().textFile, textPath(2, 4));
}

// A count of 3 shows the first three tabs, while 0, 7 and no value all give tab 1 alone. A fresh
// browser per case keeps one case's visibility from carrying into the next.
TEST_F(BrowserTest, InitialPictureTabs) {
    struct Case {
        std::optional<int> n;
        Tabs expected;
    };
    const Case cases[] = {{3, {true, true, true, false, false, false}},
                          {0, kOnlyFirst},
                          {7, kOnlyFirst},
                          {std::nullopt, kOnlyFirst}};
    for (const auto& c : cases) {
        Browser fresh(catalog, &loader);
        fresh.setInitialPictureTabs(c.n);
        EXPECT_EQ(fresh.page().tabVisible, c.expected) << c.n.value_or(-1);
    }
}

// The steps run in order on one browser, so each step's expected input state depends on the step
// before it. For example, "5" typed at node 2 is still there at node 3 with the same unit, and is
// emptied at node 4 with a different unit text.
TEST_F(BrowserTest, QuantityInputFollowsTheUnit) {
    struct Step {
        int node;
        const char* typedCount;  // typed into Edit_Kol after showing, or nullptr
        bool count, metres, enabled;
        const char* countText;
    };
    const Step steps[] = {
        {0, nullptr, false, false, false, ""},
        {2, "5", true, false, true, ""},       // "Шт" after a heading: empty, enabled
        {3, nullptr, true, false, true, "5"},  // another "Шт": the typed number stays
        {4, "7", true, false, true, ""},       // "Рул" is another unit text: emptied
        {5, nullptr, true, false, true, "7"},  // an unknown unit keeps the input shown before
        {0, nullptr, false, false, false, "7"},
        {5, nullptr, false, false, false, "7"},  // … also a heading's: nothing shown, disabled
        {1, nullptr, false, true, true, "7"},
    };
    // A default card is checked first: no quantity input is visible and the add button is disabled
    // before any product is shown.
    const ProductCard fresh;
    EXPECT_FALSE(fresh.controls.visible("Edit_Kol") || fresh.controls.visible("Ed_Input_Db") ||
                 fresh.controls.visible("Label2"))
        << "no quantity input before a product is shown";
    EXPECT_FALSE(fresh.controls.enabled("But_ToPrj"));
    for (const auto& s : steps) {
        SCOPED_TRACE(s.node);
        browser.ShowNode(s.node);
        const controls::ControlStates& shown = browser.card().controls;
        EXPECT_EQ(shown.visible("Edit_Kol"), s.count);
        EXPECT_EQ(shown.visible("UpD"), s.count);
        EXPECT_EQ(shown.visible("Ed_Input_Db"), s.metres);
        EXPECT_EQ(shown.visible("Label2"), s.count || s.metres);
        EXPECT_EQ(shown.enabled("But_ToPrj"), s.enabled);
        EXPECT_EQ(shown.text("Edit_Kol"), s.countText);
        // The count is typed after the checks, so it shows up in the next step's countText.
        if (s.typedCount) browser.card().setCount(s.typedCount);
    }
}

// Nodes 1 and 8 share the unit М, so the metre input stays shown between them. Only the
// emptyMetres option decides whether its text survives the show.
TEST_F(BrowserTest, MetreInputIsEmptiedByEveryShowUnlessTheCallerKeepsIt) {
    browser.ShowNode(1);
    browser.card().setMetres("2,5");
    browser.ShowNode(8);
    EXPECT_EQ(browser.card().text("Ed_Input_Db"), "") << "a second metre product";
    browser.card().setMetres("4");
    browser.ShowNode(8, {.cardFilledForHeading = true, .emptyMetres = false});
    EXPECT_EQ(browser.card().text("Ed_Input_Db"), "4");
}

// Each character is offered to FilterMetreKey together with the field built so far, and only
// accepted characters are appended. Traced: in "1,5," the second comma is refused, giving "1,5"
// and one beep. In ",,9" a leading comma is kept and the second refused. In "12.5" the dot is
// refused, giving "125".
TEST(ProductCard, MetreKeyFilter) {
    struct Case {
        const char* typed;
        const char* text;
        int beeps;
    };
    const Case cases[] = {
        {"1,5,", "1,5", 1}, {"a", "", 1}, {",,9", ",9", 1}, {"12.5", "125", 1}, {"0", "0", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        std::string field;
        int beeps = 0;
        for (const char* p = c.typed; *p; ++p) {
            if (ProductCard::FilterMetreKey(*p, field))
                field += *p;
            else
                ++beeps;
        }
        EXPECT_EQ(field, c.text);
        EXPECT_EQ(beeps, c.beeps);
    }
    // Backspace is accepted although it is neither a digit nor a comma.
    EXPECT_TRUE(ProductCard::FilterMetreKey('\b', "1,5")) << "backspace";
    EXPECT_FALSE(ProductCard::FilterMetreKey(w("ж")[0], ""));
}

// Each case starts from the given text and steps once. The result stays within 0 and 32 000 and is
// shown with a space between thousands. An empty start reads as 0 and "005" as 5, and "999999"
// plus 1 ends at "32 000". Stepping down from "32 000" shows that grouped text is read back.
TEST(ProductCard, SpinnerStepsWithinItsLimitsAndGroupsDigits) {
    struct Case {
        const char* start;
        int delta;
        const char* expected;
    };
    const Case cases[] = {
        {"", 1, "1"},         {"", -1, "0"},           {"0", -3, "0"},           {"31999", 5, "32 000"},
        {"1499", 1, "1 500"}, {"999999", 1, "32 000"}, {"32 000", -1, "31 999"}, {"005", 1, "6"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.start);
        ProductCard card;
        card.setCount(c.start);
        card.stepCount(c.delta);
        EXPECT_EQ(card.text("Edit_Kol"), c.expected);
    }
}

// The sequence shows what resets the Added picture: typing or stepping the count keeps it, while
// setting metres or showing another node resets it. markAdded also empties the count. card stays a
// reference to the browser's card across ShowNode(3).
TEST_F(BrowserTest, AddButtonPicture) {
    browser.ShowNode(2);
    ProductCard& card = browser.card();
    card.setCount("3");
    card.markAdded();
    EXPECT_EQ(card.addPicture, AddButtonPicture::Added);
    EXPECT_EQ(card.text("Edit_Kol"), "") << "the count is emptied after an addition";
    card.setCount("4");
    card.stepCount(1);
    EXPECT_EQ(card.addPicture, AddButtonPicture::Added) << "editing the count keeps the picture";
    card.setMetres("1");
    EXPECT_EQ(card.addPicture, AddButtonPicture::Normal) << "editing the length resets it";
    card.markAdded();
    browser.ShowNode(3);
    EXPECT_EQ(card.addPicture, AddButtonPicture::Normal) << "showing a node resets it";
}

}  // namespace
}  // namespace brenvoll::browser
