/*
 * Tests keyword search over a 13-node catalog. Listing mode fills TV_Poisk with product names and
 * TV_Poisk_Virt with each code padded to 20 characters followed by the name. Stepping mode moves
 * the browser to one hit per SearchKeyword call, until the hits run out or the search restarts.
 * The fixture builds the code and name pickers from the catalog's lists and wires Search to the
 * browser, the pickers and a StrictPrompter. Opening result rows, picking codes and names, refused
 * keywords and KeywordIndex's agreement with containsIgnoringCase are checked as well.
 */
#include <gtest/gtest.h>

#include "CatalogBuilder.h"
#include "Prompters.h"
#include "RecordingLoader.h"
#include "core/browser/CatalogBrowser.h"
#include "core/search/KeywordSearch.h"
#include "core/text/Fields.h"

namespace brenvoll::search {
namespace {
using browser::AddButtonPicture;
using testing::textPath;
using text::w;

// The trailing numbers are node indices; the units matter because listing keeps only products in
// "Шт" or "М", and nodes without a unit are headings.
store::CatalogStore makeCatalog() {
    testing::CatalogBuilder nodes;
    const auto product = [&](int level, const char* name, const char* unit, const char* code,
                             const char* code1) {
        nodes.add({.code = code, .name = name, .unit = unit, .code1 = code1, .level = level});
    };
    product(0, "Лотки и крышки", "", "", "");                                 // 0
    product(1, "ЛОТОК прокатный", "М", "LT-1", "501");                        // 1
    product(1, "Лента монтажная", "Рул", "LT-2", "502");                      // 2
    product(1, "Лоток WIRE", "Шт", "WIRE-3", "503");                          // 3
    product(1, "Лоток: раздел", "", "LT-H", "");                              // 4 heading that has a code
    product(2, "лоток лестничный", "Шт", "LD-5", "505");                      // 5
    product(1, "Анкер клиновой М8х75", "Шт", "ANKER-KLINOVOY-M8x75", "506");  // 6: 20 characters
    product(1, "Анкер клиновой М10х100", "Шт", "ANKER-KLINOVOY-M10x100-ZN", "507");  // 7: 25 characters
    product(1, "Гайка М6", "Шт", "GM6", "508");                                      // 8
    product(1, "Гайка М6 самоконтрящаяся", "Шт", "GM6", "509");                      // 9: same code
    product(1, "Шайба М6", "Шт", "SH6", "510");                                      // 10
    product(1, "Шайба М6", "Шт", "SH6-Z", "511");                                    // 11: same name
    product(1, "Комплект монтажный", "Компл", "KM", "512");                          // 12
    store::CatalogStore catalog = nodes.build();
    testing::namePageFilesByNode(catalog);
    return catalog;
}

struct SearchTest : ::testing::Test {
    store::CatalogStore catalog = makeCatalog();
    testing::RecordingLoader loader;
    testing::StrictPrompter prompter;
    browser::Browser browser{catalog, &loader};
    Pickers pickers;
    Search search{catalog, browser, pickers, prompter};

    void SetUp() override {
        const auto& units = catalog.list(store::List::TV_Izm);
        pickers.codes = buildPicker(catalog.list(store::List::TV_Cod), units, 115);
        pickers.names = buildPicker(catalog.list(store::List::TV_Name), units, 45);
    }
    // Area, mode and keyword are set before a single SearchKeyword call; setting the same keyword
    // again does not restart stepping.
    void run(Area area, Mode mode, const char* keyword) {
        search.setArea(area);
        search.setMode(mode);
        search.setKeyword(w(keyword));
        search.SearchKeyword();
    }
    // ASSERT_TRUE inside a helper only returns from the helper, so the calling test goes on after
    // a failed choice.
    void choose(Picker& picker, const std::string& text) {
        picker.show(text);
        ASSERT_TRUE(picker.selected) << text;
    }
};

TEST_F(SearchTest, ListingFindsAnyLetterCaseAndOnlyPiecesOrMetres) {
    struct Case {
        const char* name;
        Area area;
        const char* keyword;
        std::vector<int> nodes;
    };
    // Code1 "50" matches 501 to 509 but not 510 to 512; node 2 (502) is dropped for its unit
    // "Рул", and node 4 has no second code.
    const Case cases[] = {
        {"Cyrillic capitals; a heading is not listed", Area::Name, "лоток", {1, 3, 5}},
        {"Latin capitals", Area::Name, "wire", {3}},
        {"rolls and a heading with a code are not listed", Area::Code, "lt", {1}},
        {"second code", Area::Code1, "50", {1, 3, 5, 6, 7, 8, 9}},
        {"another unit is not listed", Area::Code1, "512", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        run(c.area, Mode::Listing, c.keyword);
        std::vector<std::string> rows, virt;
        for (int k : c.nodes) {
            const std::string name(catalog.list(store::List::TV_Name)[static_cast<size_t>(k)]);
            rows.push_back(name);
            // The expected virtual row is the code padded to 20 characters, then the name.
            virt.push_back(text::padRight(catalog.list(store::List::TV_Cod)[static_cast<size_t>(k)], 20) +
                           name);
        }
        EXPECT_EQ(search.TV_Poisk(), rows);
        EXPECT_EQ(search.TV_Poisk_Virt(), virt);
        EXPECT_TRUE(search.resultsShown());
        EXPECT_TRUE(search.returnShown());
    }
    // The last case found nothing, so the virtual list is empty.
    EXPECT_EQ(search.TV_Poisk_Virt().size(), 0u);
    run(Area::Name, Mode::Listing, "лоток");
    // "LT-1" has 4 characters, so 16 blanks pad it to 20.
    EXPECT_EQ(search.TV_Poisk_Virt()[0], "LT-1" + std::string(16, ' ') + w("ЛОТОК прокатный"));
}

TEST_F(SearchTest, SteppingShowsOneHitPerPressUntilRestarted) {
    run(Area::Name, Mode::Stepping, "лоток");
    std::vector<int> shown{browser.CurAbsIndex()};
    for (int press = 0; press < 3; ++press) {
        search.SearchKeyword();
        shown.push_back(browser.CurAbsIndex());
    }
    // The fourth press finds no further hit and leaves the browser on node 5.
    EXPECT_EQ(shown, (std::vector<int>{1, 3, 5, 5}))
        << "three hits in list order, the heading skipped, then nothing";
    // After the hits are used up the position is 14 for 13 nodes; a restart sets it back to 1.
    EXPECT_EQ(search.SeqSearchPos(), 14);
    EXPECT_EQ(browser.treeSelection(), 5);
    EXPECT_EQ(pickers.names.text(), w("лоток лестничный"));
    EXPECT_FALSE(search.resultsShown());

    search.setArea(Area::Code);
    search.setMode(Mode::Listing);
    // Leaving stepping and coming back does not restart it either.
    search.setMode(Mode::Stepping);
    search.setKeyword(w("лоток"));
    EXPECT_EQ(search.SeqSearchPos(), 14) << "area, mode and the same keyword do not restart";
    search.setKeyword(w("лото"));
    EXPECT_EQ(search.SeqSearchPos(), 1) << "editing the keyword restarts";
    search.setArea(Area::Name);
    search.SearchKeyword();
    EXPECT_EQ(browser.CurAbsIndex(), 1);
    search.SearchKeyword();
    // The second press reached node 3; RestartStepping resets the position, so the third press
    // shows node 1 again.
    search.RestartStepping();
    search.SearchKeyword();
    EXPECT_EQ(browser.CurAbsIndex(), 1) << "the restart button starts from the top";
}

TEST_F(SearchTest, SteppingHitOnAHeadingInACodeAreaFillsTheCard) {
    // Stepping in a code area does reach the heading with code LT-H, which listing leaves out, and
    // fills the card from it.
    run(Area::Code, Mode::Stepping, "LT-H");
    EXPECT_EQ(browser.CurAbsIndex(), 4);
    EXPECT_EQ(browser.card().text("Label_Cod"), "LT-H");
    EXPECT_EQ(browser.card().text("Label_Name"), w("Лоток: раздел"));
    EXPECT_FALSE(pickers.codes.selected) << "no picker entry has the heading's code";
    // Code1 "507" finds node 7, whose 25-character article code the code picker then shows.
    run(Area::Code1, Mode::Stepping, "507");
    EXPECT_EQ(pickers.codes.text(), "ANKER-KLINOVOY-M10x100-ZN") << "the code picker shows the article code";
}

TEST_F(SearchTest, SteppingPastAPageThatFailsToShow) {
    // The page of node 3 fails to load, so the second press throws FileError; the position has
    // already moved past that hit, so the third press shows node 5.
    loader.broken.insert(textPath(3, 1));
    run(Area::Name, Mode::Stepping, "лоток");
    EXPECT_THROW(search.SearchKeyword(), FileError);
    search.SearchKeyword();
    EXPECT_EQ(browser.CurAbsIndex(), 5) << "the next press goes on after the failed hit";
}

TEST_F(SearchTest, MissingAreaOrKeywordIsReportedInTurn) {
    // This listing leaves 3 rows in place. With no area and an empty keyword, one press reports
    // both in turn; with an area set, only the keyword is reported.
    run(Area::Name, Mode::Listing, "лоток");
    search.setArea(std::nullopt);
    search.setKeyword("");
    search.SearchKeyword();
    search.setArea(Area::Code);
    search.SearchKeyword();
    EXPECT_EQ(prompter.shown, (std::vector<std::string>{"message: Выберите область поиска !",
                                                        "message: Введите ключевое слово!",
                                                        "message: Введите ключевое слово!"}));
    EXPECT_EQ(search.TV_Poisk().size(), 3u) << "nothing else changes";
}

TEST_F(SearchTest, ResultRowOpensItsProductByTheFirstTwentyCharacters) {
    struct Case {
        const char* name;
        const char* keyword;
        int row;
        int expected;
    };
    // OpenResult looks a product up by the first 20 characters of the virtual row. Node 6's code
    // is exactly 20 characters and opens it. Node 7's code is cut to "ANKER-KLINOVOY-M10x1", which
    // matches nothing, so node 2 stays shown. Of the two GM6 nodes, 8 and 9, the later one opens
    // from either row.
    const Case cases[] = {
        {"code of 20 characters", "ANKER", 0, 6},
        {"code of 25 characters opens nothing", "ANKER", 1, 2},
        {"two products with one code: the later", "GM6", 0, 9},
        {"… from either row", "GM6", 1, 9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Showing node 2 before each case makes a failed lookup visible as the browser staying on
        // 2.
        browser.ShowNode(2);
        run(Area::Code, Mode::Listing, c.keyword);
        search.OpenResult(c.row);
        EXPECT_EQ(browser.CurAbsIndex(), c.expected);
        EXPECT_EQ(browser.card().Label_AbsIndex, std::to_string(c.expected));
        EXPECT_TRUE(search.resultsShown()) << "the result list stays";
    }
    browser.card().markAdded();
    // With no row selected nothing happens, so the card keeps its Added picture.
    search.OpenResult(std::nullopt);
    EXPECT_EQ(browser.card().addPicture, AddButtonPicture::Added) << "no selected row: nothing happens";
}

TEST_F(SearchTest, OpenResultKeepsTheMetreTextOfTheSameUnit) {
    // Node 1 is in metres; opening a result with the same unit keeps the metre text typed on the
    // card.
    browser.ShowNode(1);
    browser.card().setMetres("12");
    run(Area::Name, Mode::Listing, "прокатный");
    search.OpenResult(0);
    EXPECT_EQ(browser.card().text("Ed_Input_Db"), "12");
}

TEST_F(SearchTest, PickersShowTheProductTheyName) {
    run(Area::Name, Mode::Listing, "лоток");
    // Picking a code shows its product, empties and hides the result list and the return button,
    // and keeps the tree's highlight.
    choose(pickers.codes, "GM6");
    search.PickCode();
    EXPECT_EQ(browser.CurAbsIndex(), 9) << "two products with one code: the later";
    EXPECT_EQ(browser.treeSelection(), 9);
    EXPECT_TRUE(search.TV_Poisk().empty());
    EXPECT_FALSE(search.resultsShown());
    EXPECT_FALSE(search.returnShown());
    EXPECT_TRUE(search.treeKeepsHighlight());

    // The tree stays on node 10, the node carrying the code, while node 11, the last node named
    // "Шайба М6", is shown with the picked code and its own Code1.
    choose(pickers.codes, "SH6");
    search.PickCode();
    EXPECT_EQ(browser.treeSelection(), 10) << "the tree keeps the node of the code";
    EXPECT_EQ(browser.CurAbsIndex(), 11) << "the last node carrying the product's name is shown";
    EXPECT_EQ(browser.card().text("Label_Cod"), "SH6") << "with the picked code on the card";
    EXPECT_EQ(browser.card().text("Label_Cod1"), "511");

    // Run twice so that the second pick happens with node 11 already shown; the page loads all
    // over again each time.
    for (int time = 0; time < 2; ++time) {
        SCOPED_TRACE(time);
        choose(pickers.names, w("Шайба М6"));
        loader.calls.clear();
        search.PickName();
        EXPECT_EQ(browser.CurAbsIndex(), 11);
        EXPECT_EQ(browser.card().text("Label_Cod"), "SH6-Z") << "its own article code";
        EXPECT_EQ(loader.calls.size(), 7u) << "shown once, also when already selected";
    }
}

TEST_F(SearchTest, ACodeListedPastTheTreesEndIsRefusedByTheTree) {
    const auto& listed = catalog.list(store::List::TV_Cod);
    std::vector<std::string> codes(listed.begin(), listed.end());
    // The appended GM6 sits at index 13, past the last node 12; PickCode takes the last match, the
    // tree refuses it with AppError, and the browser and tree stay on node 5.
    codes.push_back("GM6");  // one entry more than the tree has nodes: the last match of GM6
    catalog.setList(store::List::TV_Cod, codes);
    browser.selectAndShow(5);
    choose(pickers.codes, "GM6");
    try {
        search.PickCode();
        FAIL() << "node 13 does not exist";
    } catch (const AppError& e) {
        EXPECT_EQ(e.message(), w("Индекс 13 вне границ содержания каталога"));
    }
    EXPECT_EQ(browser.CurAbsIndex(), 5);
    EXPECT_EQ(browser.treeSelection(), 5);
}

TEST_F(SearchTest, ATypedKeywordTheCodePageCannotHoldIsRefused) {
    // The typed UTF-8 text is stored in the code page, as w("Лоток") shows.
    search.keywordTyped("Лоток");
    EXPECT_EQ(search.keyword(), w("Лоток"));
    EXPECT_TRUE(prompter.take().empty());
    // "✓" has no Windows-1251 form, so the whole text is refused with a message.
    search.keywordTyped("Лоток ✓");
    EXPECT_EQ(search.keyword(), w("Лоток")) << "the keyword stays as it was";
    EXPECT_EQ(prompter.take(),
              std::vector<std::string>{
                  "message: Ключевое слово может содержать только символы кодировки Windows-1251 !"});
}

TEST_F(SearchTest, ReturnToContentsKeepsTheRows) {
    run(Area::Name, Mode::Listing, "лоток");
    // ReturnToContents only hides the results; the rows stay until the next search empties them.
    search.ReturnToContents();
    EXPECT_FALSE(search.resultsShown());
    EXPECT_FALSE(search.returnShown());
    EXPECT_EQ(search.TV_Poisk().size(), 3u);
    run(Area::Name, Mode::Stepping, "лоток");
    EXPECT_TRUE(search.TV_Poisk().empty()) << "the next search empties them";
}

TEST(KeywordIndex, AgreesWithContainsIgnoringCase) {
    const std::vector<std::string> entries = {"ab",  "cd",      w("ЖУК и жук"), "",
                                              "xAb", w("Ёлка"), "ab\ncd",       "abab"};
    const char* keywords[] = {"b\nc", "ab", "AB", "жук и", "Жук", "ёл", "abab", "ba", "bab", "d", "zzzz"};
    // For every keyword and every start from 0 to one past the last entry, nextContaining must
    // name the first entry from there on that containsIgnoringCase accepts, or none. The entries
    // include an empty string, a newline inside an entry, Ё and an overlapping "abab".
    KeywordIndex index(entries);
    for (const char* k : keywords) {
        const std::string keyword = w(k);
        SCOPED_TRACE(k);
        const KeywordIndex::Keyword prepared(index, keyword);
        for (size_t from = 0; from <= entries.size(); ++from) {
            std::optional<size_t> expected;
            for (size_t e = from; e < entries.size() && !expected; ++e)
                if (text::containsIgnoringCase(entries[e], keyword)) expected = e;
            EXPECT_EQ(index.nextContaining(from, prepared), expected) << "from " << from;
        }
    }
}

}  // namespace
}  // namespace brenvoll::search
