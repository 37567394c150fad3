/*
 * Tests addFromCard, which turns a catalog card into a project row. It checks the card's name and
 * quantity, and for metre products derives the quantity from the wanted length and the piece
 * length. For a product already in the project, it asks about each matching row before adding to
 * it. The prompter's queue() supplies answers and take() returns the shown messages and questions
 * as text, so each test checks both the outcome and the exact wording.
 */
#include <gtest/gtest.h>

#include "CatalogBuilder.h"
#include "ProjectRows.h"
#include "Prompters.h"
#include "core/project/AddFromCard.h"
#include "core/text/Errors.h"

namespace brenvoll::project {
namespace {
using testing::productRow;
using text::w;

class ProjectAdd : public ::testing::Test {
  protected:
    // Absolute index 0 is the heading Лотки and indices 1 to 6 are products. T3 and P25 are in
    // metres with piece lengths 3 and 2,5. B8 is in pieces, K0 is in metres with no piece length,
    // R1 is in rolls and S1 is in sets.
    const store::CatalogStore catalog = testing::catalogOf({
        {.name = "Лотки"},
        {.code = "T3", .name = "Лоток прокатный", .unit = "М", .length = "3", .kind = "Лоток", .level = 1},
        {.code = "P25", .name = "Профиль", .unit = "М", .length = "2,5", .level = 1},
        {.code = "B8", .name = "Болт М8", .unit = "Шт", .kind = "Метиз", .level = 1},
        {.code = "K0", .name = "Кабель", .unit = "М", .level = 1},
        {.code = "R1", .name = "Лента", .unit = "Рул", .level = 1},
        {.code = "S1", .name = "Шкаф", .unit = "Компл", .level = 1},
    });

    // Builds the fields a card shows for the catalog entry at absIndex. count and length are what
    // the user typed.
    CardFields card(int absIndex, std::string count, std::string length = "") const {
        return CardFields{std::string(catalog.Entry(store::List::TV_Cod, absIndex)),
                          std::string(catalog.Entry(store::List::TV_Cod1, absIndex)),
                          std::string(catalog.caption(absIndex)),
                          std::string(catalog.Entry(store::List::TV_Izm, absIndex)),
                          std::to_string(absIndex),
                          std::move(count),
                          w(length)};
    }
    AddOutcome add(const CardFields& c) { return addFromCard(project, catalog, c, prompter); }

    ProjectLists project;
    testing::StrictPrompter prompter;
};

TEST_F(ProjectAdd, ChecksReportAndTakeNothing) {
    const std::string chooseProduct = "message: Выберите продукт !",
                      nonZero = "message: Задайте отличное от нуля количество !";
    struct Case {
        const char* name;
        CardFields card;
        std::vector<std::string> shown;
    };
    // Card 3 with its name cleared, to show that both messages are given, in order, when both
    // checks fail.
    CardFields noName = card(3, "0");
    noName.name.clear();
    // Card 1 is in metres and uses the length field, so an empty length is refused even with count
    // 5. A set-counted product and a heading are refused silently.
    const Case cases[] = {
        {"count 0", card(3, "0"), {nonZero}},
        {"empty count", card(5, ""), {nonZero}},
        {"count of zeros only", card(3, "00"), {nonZero}},
        {"length 0", card(1, "", "0"), {nonZero}},
        {"length 0,0", card(1, "", "0,0"), {nonZero}},
        {"empty length", card(1, "5", ""), {nonZero}},
        {"no name and count 0: both messages", noName, {chooseProduct, nonZero}},
        {"a unit without quantity entry", card(6, "5"), {}},
        {"a heading", card(0, "5"), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(add(c.card), AddOutcome::NothingTaken);
        EXPECT_EQ(prompter.take(), c.shown);
        EXPECT_TRUE(project.empty());
    }
}

TEST_F(ProjectAdd, NewRowTakesTheCardAndTheQuantity) {
    struct Case {
        const char* name;
        CardFields card;
        const char* quantity;
    };
    // For metres the quantity is whole pieces covering the length. 10 m of 3 m pieces needs 4
    // pieces, giving 12. 9 m needs exactly 3, giving 9. 6 m of 2,5 m pieces needs 3, giving 7,5.
    const Case cases[] = {
        {"length 10, piece 3", card(1, "", "10"), "12"},
        {"length 9, piece 3", card(1, "", "9"), "9"},
        {"length 6, piece 2,5", card(2, "", "6"), "7,5"},
        {"count with leading zeros", card(3, "005"), "5"},
        {"rolls", card(5, "2"), "2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        project.clear();
        EXPECT_EQ(add(c.card), AddOutcome::Added);
        ASSERT_EQ(project.size(), 1u);
        const auto& k = c.card;
        // A new row gets the composed display line, the card's codes, name and unit, the quantity,
        // the card's absolute index and an empty note.
        EXPECT_EQ(project.row(0), (Row{composeDisplayLine(k.code, k.name, c.quantity, k.unit), k.code,
                                       k.code1, k.name, c.quantity, k.unit, k.absIndex, ""}));
    }
    EXPECT_TRUE(prompter.take().empty());
}

TEST_F(ProjectAdd, EveryMatchIsAskedAndTheLastAnswerDecides) {
    struct Case {
        const char* name;
        bool first, second;
        std::vector<std::string> quantities;
        AddOutcome outcome;
    };
    // Rows 0 and 2 both hold B8, with 3 and 4. Each is asked about in order and only the last
    // answer counts. A last yes adds 5 to row 2's 4, giving 9; a last no declines and leaves both
    // rows as they were.
    const Case cases[] = {
        {"Yes then No adds nothing", true, false, {"3", "4"}, AddOutcome::Declined},
        {"No then Yes adds to the second", false, true, {"3", "9"}, AddOutcome::Added},
        {"Yes then Yes adds to the second only", true, true, {"3", "9"}, AddOutcome::Added},
    };
    const auto said = [](bool yes) { return std::string(yes ? " -> yes" : " -> no"); };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        project.clear();
        project.append(productRow("B8", "Болт М8", "3", "Шт", "3"));
        project.append(productRow("X", "Другое", "1", "Шт", "3"));
        project.append(productRow("B8", "Болт М8", "4", "Шт", "3"));
        prompter.queue(c.first);
        prompter.queue(c.second);
        EXPECT_EQ(add(card(3, "005")), c.outcome);
        EXPECT_EQ(prompter.take(),
                  (std::vector<std::string>{
                      "question: В проекте уще есть  3  Шт.   Добавить ещё  005 ?" + said(c.first),
                      "question: В проекте уще есть  4  Шт.   Добавить ещё  005 ?" + said(c.second)}))
            << "the count shows as typed";
        EXPECT_EQ(project.at(Column::TVW_Kol, 0), c.quantities[0]);
        EXPECT_EQ(project.at(Column::TVW_Kol, 2), c.quantities[1]);
        // The merged row's display line is recomposed with the new quantity.
        EXPECT_EQ(project.at(Column::TVWirt, 2),
                  composeDisplayLine("B8", w("Болт М8"), c.quantities[1], w("Шт")));
        EXPECT_EQ(project.size(), 3u);
    }
}

TEST_F(ProjectAdd, MergeAddsRealsForMetresAndWholesForPieces) {
    // Metre rows add as numbers with a comma, so 7,5 + 2,5 gives 10 with no fraction shown. Piece
    // rows add as whole numbers, so 12 + 3 gives 15.
    project.append(productRow("P25", "Старое имя", "7,5", "М", "2", "примечание"));
    project.append(productRow("B8", "Болт М8", "12", "Шт", "3"));
    prompter.queue(true);
    prompter.queue(true);
    // A length of 2,5 with 2,5 m pieces is one piece, 2,5 m.
    add(card(2, "", "2,5"));
    add(card(3, "3"));
    EXPECT_EQ(prompter.take()[0], "question: В проекте уще есть  7,5  М.   Добавить ещё  2,5 ? -> yes");
    EXPECT_EQ(project.at(Column::TVW_Kol, 0), "10");
    EXPECT_EQ(project.at(Column::TVWirt, 0), composeDisplayLine("P25", w("Профиль"), "10", w("М")))
        << "the line takes the card's name";
    EXPECT_EQ(project.at(Column::TVW_Name, 0), w("Старое имя")) << "the row's other fields stay";
    EXPECT_EQ(project.at(Column::TVW_Prim, 0), w("примечание"));
    EXPECT_EQ(project.at(Column::TVW_Kol, 1), "15");
}

TEST_F(ProjectAdd, UnreadableNumbersChangeNothing) {
    EXPECT_THROW(add(card(1, "", ",")), ConversionError) << "a lone comma in the length field";
    EXPECT_TRUE(project.empty());

    const struct {
        const char* held;
        const char* why;
    } stored[] = {{"1,5", "a stored count that is not whole"},
                  {"9223372036854775807", "a stored count that cannot grow any more"}};
    project.append(productRow("B8", "Болт М8", "", "Шт", "3"));
    for (const auto& [held, why] : stored) {
        // Each held count cannot be read as a growable whole number. Marking the project
        // unmodified first lets the test see that the throw changed neither the row nor the
        // modified flag.
        project.setQuantity(0, held);
        project.markUnmodified();
        const Row before = project.row(0);
        prompter.queue(true);
        EXPECT_THROW(add(card(3, "1")), ConversionError) << why;
        EXPECT_EQ(project.row(0), before) << why;
        EXPECT_FALSE(project.modified()) << why;
    }
}

TEST_F(ProjectAdd, MetreProductWithoutPieceLengthIsRefused) {
    // K0 is in metres but has no piece length, so no quantity can be derived from 10 m.
    EXPECT_EQ(add(card(4, "", "10")), AddOutcome::NothingTaken);
    EXPECT_EQ(prompter.take(), std::vector<std::string>{"message: " + text::toUtf8(noPieceLengthMessage())});
    EXPECT_TRUE(project.empty());
}

TEST_F(ProjectAdd, AddingMarksTheProjectModifiedAndKeepsTheSelection) {
    project.append(productRow("X", "Другое", "1", "Шт", "3"));
    project.select(0);
    project.markUnmodified();
    // B8 is not in the project, so this appends a new row, yet the selection stays on row 0.
    add(card(3, "1"));
    EXPECT_TRUE(project.modified());
    EXPECT_EQ(project.current(), 0u);
}

}  // namespace
}  // namespace brenvoll::project
