// Step 2 of the route wizard: accessories, virtual corners, metre products, connectors of corners and
// transitions, undo.
#include <functional>

#include "WizardFixture_test.h"
#include "core/project/ProjectLists.h"
#include "core/text/Errors.h"
#include "core/text/Quantity.h"

namespace brenvoll::wizard {
namespace {

using StepTwo = WizardFixture;
using Shown = std::vector<std::string>;

// Controls shown only for a product sold by the metre; the tests check their visibility together.
const char* const kMetreControls[] = {"NumerEd_21_LM", "Label53", "Label54", "NumerEd_21_M", "Label2_M"};

// Each accessory enters through its own kit. AKS1 2 gives AKS1 2 and BOLT 4. AKS1 3 more adds to
// the same rows (5, and BOLT 4 + 6). AKS2 1 then raises BOLT by 1 to 11 and appends WASHER 2.
TEST_F(StepTwo, TheSameAccessoryTwiceAddsUpAndSharedFastenersMerge) {
    stepOneDone();
    addAccessory("AKS1", "2");
    EXPECT_EQ(rowsOf(wiz().TV_Virt_Speka_21), (Rows{{"AKS1", "2"}}))
        << "the accessory enters through its own kit";
    EXPECT_EQ(rowsOf(wiz().TV_Virt_Speka_22), (Rows{{"BOLT", "4"}}));
    // After a confirmation, the accessory panel is locked until AddNextAccessory, while undo, done
    // and back are open.
    EXPECT_FALSE(controls().enabled("Pan_Akses"));
    for (const char* button : {"RzToolButton67", "Otmena_21", "But_Gotovo_2", "But_Nazad_2"})
        EXPECT_TRUE(controls().enabled(button)) << button;
    EXPECT_FALSE(controls().enabled("But_OK_22"));

    // AddNextAccessory stores the current accessory label in Remembered_Line, reopens the panel,
    // and closes the ways out until the next confirmation.
    wiz().stepTwo.AddNextAccessory();
    EXPECT_EQ(wiz().Remembered_Line, wiz().Label_Akses);
    EXPECT_TRUE(controls().enabled("Pan_Akses"));
    EXPECT_FALSE(controls().enabled("Pan_Akses_Soed"));
    for (const char* button : {"Otmena_21", "But_Gotovo_2", "But_Nazad_2"})
        EXPECT_FALSE(controls().enabled(button)) << button;

    addAccessory("AKS1", "3");
    wiz().stepTwo.AddNextAccessory();
    addAccessory("AKS2", "1");
    EXPECT_EQ(rowsOf(wiz().TV_Virt_Speka_21), (Rows{{"AKS1", "5"}, {"AKS2", "1"}}));
    EXPECT_EQ(rowsOf(wiz().TV_Virt_Speka_22), (Rows{{"BOLT", "11"}, {"WASHER", "2"}}))
        << "the shared fastener grows, the other part of the second kit is appended";
    const GroupRow row = wiz().TV_Virt_Speka_21.row(0);
    EXPECT_EQ(row.line, MakeRowLine(RowForm::Two, "AKS1", w("Заглушка"), "5", w("Шт")));
    EXPECT_EQ(row.line.find(" "), 80u) << "form 2: the quantity ends in column 80";
    EXPECT_EQ(row.code1, "1AKS1");
    EXPECT_EQ(prompter.take(), Shown{});
}

// Virtual corners come with the wire tray WP100. The kit view shows KVD20 1, yet 2 corners give
// KVD20 6, and one virt_02 corner adds 2 to the same row, giving 8.
TEST_F(StepTwo, VirtualCornersCountDoubleConnectors) {
    stepOneDone("Проволочный", "WP100");
    pickAccessory("virt_01");
    EXPECT_EQ(wiz().TV_Norm_Soed2, StringList{kitEntry("KVD20", 1)}) << "the corner's kit is shown";
    EXPECT_EQ(wiz().Image_21, "Pictur0\\virt_01.jpg");
    EXPECT_EQ(wiz().Akses_Unit, w("Шт"));
    wiz().stepTwo.FilterCount("2");
    wiz().stepTwo.ConfirmAccessory();
    EXPECT_EQ(rowsOf(wiz().TV_Virt_Speka_21), (Rows{{"virt_01", "2"}, {"KVD20", "6"}}));
    const GroupRow corner = wiz().TV_Virt_Speka_21.row(0);
    // The corner row carries code1 99 and absolute index 9999. The KVD20 row takes the same index,
    // with its own code1.
    EXPECT_EQ(corner.code1, "99");
    EXPECT_EQ(corner.absIndex, "9999");
    EXPECT_EQ(corner.name, w("Т-образный угол"));
    const GroupRow kvd = wiz().TV_Virt_Speka_21.row(1);
    EXPECT_EQ(kvd.line.rfind(w("KVD20__Соединитель проволочного лотка двойной 20 (крепежный комплект )"), 0),
              0u);
    EXPECT_EQ(kvd.code1, "517302");
    EXPECT_EQ(kvd.absIndex, "9999");
    EXPECT_EQ(kvd.unit, w("Шт"));

    wiz().stepTwo.AddNextAccessory();
    addAccessory("virt_02", "1");
    EXPECT_EQ(rowsOf(wiz().TV_Virt_Speka_21), (Rows{{"virt_01", "2"}, {"KVD20", "8"}, {"virt_02", "1"}}));
    EXPECT_EQ(
        wiz().TV_Virt_Speka_21.lines[1],
        MakeRowLine(RowForm::Two, "KVD20",
                    w("Соединитель проволочного лотка двойной 20 (крепежный комплект )"), "8", w("Шт")));
    // Virtual corners add nothing to the fasteners list.
    EXPECT_TRUE(wiz().TV_Virt_Speka_22.empty());
    EXPECT_EQ(prompter.take(), Shown{});
}

// STRIP comes in 3 m pieces, so 5 m rounds up to 2 pieces, or 6 m. On confirming, metre parts take
// the real 6 m, while piece parts take count × per-unit: CLIP 2 per piece → 4.
TEST_F(StepTwo, AMetreProductIsRoundedToWholePiecesAndItsKitTakesTheRealQuantity) {
    stepOneDone();
    pickAccessory("STRIP");
    for (const char* name : kMetreControls) EXPECT_TRUE(controls().visible(name)) << name;
    wiz().stepTwo.EnterMetres("5");
    EXPECT_EQ(controls().text("NumerEd_21"), "2");
    EXPECT_EQ(controls().text("NumerEd_21_M"), "6");
    wiz().stepTwo.ConfirmAccessory();
    EXPECT_EQ(rowsOf(wiz().TV_Virt_Speka_21), (Rows{{"STRIP", "6"}, {"CLIP", "4"}}))
        << "metre parts get the real quantity, piece parts count × per-unit";
    EXPECT_EQ(wiz().TV_Virt_Speka_21.units[0], w("М"));

    wiz().stepTwo.AddNextAccessory();
    pickAccessory("STRIP");
    // Typing "1a2" keeps only the digits, giving 12 pieces or 36 m. Entering 4,5 m then recomputes
    // 2 pieces and 6 m, and the rows sum to 12 and 8.
    wiz().stepTwo.FilterCount("1a2");
    EXPECT_EQ(controls().text("NumerEd_21"), "12") << "only digits stay";
    EXPECT_EQ(controls().text("NumerEd_21_M"), "36");
    wiz().stepTwo.EnterMetres("4,5");
    EXPECT_EQ(controls().text("NumerEd_21_M"), "6");
    wiz().stepTwo.ConfirmAccessory();
    EXPECT_EQ(rowsOf(wiz().TV_Virt_Speka_21), (Rows{{"STRIP", "12"}, {"CLIP", "8"}})) << "a real sum";

    // An empty or zero metre entry clears the field and shows a message. A lone comma cannot be
    // read and throws.
    for (const char* typed : {"", "0", "0,0"}) {
        SCOPED_TRACE(std::string("metres '") + typed + "'");
        controls().setText("NumerEd_21_M", "6");
        wiz().stepTwo.EnterMetres(typed);
        EXPECT_EQ(controls().text("NumerEd_21_M"), "");
        EXPECT_EQ(prompter.take(), Shown{"message: Задайте  отличное от нуля количество!"});
    }
    EXPECT_THROW(wiz().stepTwo.EnterMetres(","), ConversionError);
}

// A piece accessory ignores the metres left in the hidden field; its STRIP part is 4 for a count
// of 2.
TEST_F(StepTwo, APieceAccessoryCountsItsMetrePartsByItsOwnCount) {
    stepOneDone();
    pickAccessory("STRIP");
    wiz().stepTwo.EnterMetres("5");  // leaves "6" in the hidden metre field
    pickAccessory("AKS3");
    for (const char* name : kMetreControls) EXPECT_FALSE(controls().visible(name)) << name;
    wiz().stepTwo.FilterCount("2");
    wiz().stepTwo.ConfirmAccessory();
    EXPECT_EQ(rowsOf(wiz().TV_Virt_Speka_21), (Rows{{"AKS3", "2"}, {"STRIP", "4"}}));
}

// For a virtual corner, the hidden metre field does not count. A count of 0 is refused and the
// panel stays open; a count of 1 then adds virt_03 1 and KVD20 2.
TEST_F(StepTwo, AVirtualCornerAfterAMetreProductTestsTheCount) {
    stepOneDone("Проволочный", "WP100");
    pickAccessory("STRIP");
    wiz().stepTwo.EnterMetres("5");
    pickAccessory("virt_03");
    for (const char* name : kMetreControls) EXPECT_FALSE(controls().visible(name)) << name;
    wiz().stepTwo.FilterCount("0");
    wiz().stepTwo.ConfirmAccessory();
    EXPECT_EQ(prompter.take(), Shown{"message: Задайте отличное от нуля количество"});
    EXPECT_TRUE(wiz().TV_Virt_Speka_21.empty());
    EXPECT_TRUE(controls().enabled("Pan_Akses"));
    wiz().stepTwo.FilterCount("1");
    wiz().stepTwo.ConfirmAccessory();
    EXPECT_EQ(rowsOf(wiz().TV_Virt_Speka_21), (Rows{{"virt_03", "1"}, {"KVD20", "2"}}));
}

// STRIP0 has no usable piece length. Entering metres, typing a count and confirming each show the
// same refusal, leave the metre field empty and add nothing, and undo stays off.
TEST_F(StepTwo, AMetreAccessoryWithoutAPieceLengthIsRefused) {
    stepOneDone();
    pickAccessory("STRIP0");
    const std::string refusal =
        "message: В каталоге не задана длина одной штуки продукта STRIP0 (пусто, ноль или не число): "
        "количество "
        "посчитать нельзя.";
    wiz().stepTwo.EnterMetres("5");
    EXPECT_EQ(prompter.take(), Shown{refusal});
    EXPECT_EQ(controls().text("NumerEd_21_M"), "");
    wiz().stepTwo.FilterCount("2");
    EXPECT_EQ(prompter.take(), Shown{refusal});
    EXPECT_EQ(controls().text("NumerEd_21_M"), "");
    wiz().stepTwo.ConfirmAccessory();
    EXPECT_EQ(prompter.take(), Shown{refusal});
    EXPECT_TRUE(wiz().TV_Virt_Speka_21.empty());
    EXPECT_TRUE(controls().enabled("Pan_Akses"));
    EXPECT_FALSE(controls().enabled("Otmena_21"));
}

// Confirming without a picked accessory, without a typed count, or with an empty or all-zero count
// shows a message and adds no row.
TEST_F(StepTwo, ConfirmingNeedsAnAccessoryAndACount) {
    stepOneDone();
    wiz().stepTwo.ConfirmAccessory();
    EXPECT_EQ(prompter.take(), Shown{"message: Выберите Аксессуар"});
    pickAccessory("AKS1");
    wiz().stepTwo.ConfirmAccessory();
    EXPECT_EQ(prompter.take(), Shown{"message: Задайте отличное от нуля количество"}) << "no count typed yet";
    for (const char* count : {"", "0", "00"}) {
        SCOPED_TRACE(std::string("count '") + count + "'");
        wiz().stepTwo.FilterCount(count);
        wiz().stepTwo.ConfirmAccessory();
        EXPECT_EQ(prompter.take(), Shown{"message: Задайте отличное от нуля количество"});
    }
    EXPECT_TRUE(wiz().TV_Virt_Speka_21.empty());
}

// The arrows add their steps to the typed count, and the result is kept between 0 and
// kAccessoryCountMaximum. An empty field counts as 0. 19999 + 5 reaches the maximum, and a typed
// 25000 stepped down comes out as the maximum.
TEST_F(StepTwo, TheArrowsMoveTheCountWithinItsRange) {
    const std::string maximum = text::formatWhole(kAccessoryCountMaximum);
    struct Case {
        const char* name;
        std::string typed;
        int steps;
        std::string count;
    };
    const Case cases[] = {
        {"up", "4", 3, "7"},
        {"down", "4", -1, "3"},
        {"down from nothing typed", "", -1, "0"},
        {"up to the largest count", "19999", 5, maximum},
        {"a larger typed count comes down to the largest", "25000", -1, maximum},
    };
    stepOneDone();
    pickAccessory("AKS1");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        wiz().stepTwo.FilterCount(c.typed);
        wiz().stepTwo.StepAccessoryCount(c.steps);
        EXPECT_EQ(controls().text("NumerEd_21"), c.count);
    }
}

// At 0 a step down changes nothing, so the metres are not recomputed and the field stays empty.
// Two steps up give 2 pieces and 6 m.
TEST_F(StepTwo, TheArrowsCountAMetreAccessoryOnlyWhenTheCountChanges) {
    stepOneDone();
    pickAccessory("STRIP");
    wiz().stepTwo.StepAccessoryCount(-1);
    EXPECT_EQ(controls().text("NumerEd_21"), "0");
    EXPECT_EQ(controls().text("NumerEd_21_M"), "") << "at the end of the range the arrows change nothing";
    wiz().stepTwo.StepAccessoryCount(2);
    EXPECT_EQ(controls().text("NumerEd_21"), "2");
    EXPECT_EQ(controls().text("NumerEd_21_M"), "6") << "two pieces of 3 m";
}

// UGNO is a corner with no fastening. Only its own row is added, no connector list appears, and
// the next accessory can be added at once.
TEST_F(StepTwo, ACornerWithoutFasteningIsAddedAlone) {
    stepOneDone();
    addAccessory("UGNO", "2");
    EXPECT_EQ(rowsOf(wiz().TV_Virt_Speka_21), (Rows{{"UGNO", "2"}}));
    EXPECT_TRUE(wiz().TV_Pict22.empty());
    EXPECT_TRUE(controls().visible("TV_Pict21"));
    EXPECT_FALSE(controls().visible("TV_Pict22"));
    EXPECT_TRUE(controls().enabled("RzToolButton67"));
    EXPECT_FALSE(controls().enabled("But_OK_22"));
}

// UG90 opens a list holding only its connectors, SU1 and SP2, with kit key U1. Picking SU1 shows
// its per-unit kit of PLATE 2 and BOLT 3 for the corner count 2. Confirming adds PLATE 4 to the
// parts and 6 bolts to AKS1's 2, making 8.
TEST_F(StepTwo, ACornersConnectorKitIsMultipliedAndUndoneWithTheCorner) {
    stepOneDone();
    addAccessory("AKS1", "1");
    wiz().stepTwo.AddNextAccessory();
    addAccessory("UG90", "2");
    EXPECT_EQ(rowsOf(wiz().TV_Virt_Speka_21), (Rows{{"AKS1", "1"}, {"UG90", "2"}}));
    EXPECT_EQ(codesOf(wiz().TV_Pict22), (std::vector<std::string>{"SU1", "SP2"})) << "connectors only";
    EXPECT_EQ(wiz().Akses_Kit_Key, "U1");
    EXPECT_FALSE(controls().visible("TV_Pict21"));
    EXPECT_TRUE(controls().visible("TV_Pict22"));
    EXPECT_TRUE(controls().enabled("Pan_Akses_Soed"));
    EXPECT_TRUE(controls().enabled("But_OK_22"));
    EXPECT_FALSE(controls().enabled("RzToolButton67"));

    wiz().stepTwo.ConfirmAccessoryConnector();
    EXPECT_EQ(prompter.take(), Shown{"message: Выберите соединитель"});

    wiz().stepTwo.PickAccessoryConnector(rowWithCode(wiz().TV_Pict22, "SU1"));
    EXPECT_EQ(wiz().AkSoed_Code, "SU1");
    EXPECT_EQ(wiz().Akses_Count, 2);
    EXPECT_EQ(wiz().Image_21, "Pictur0\\SU1.jpg");
    EXPECT_EQ(wiz().TV_Norm_Soed2, (StringList{kitEntry("PLATE", 2), kitEntry("BOLT", 3)}));
    EXPECT_FALSE(controls().visible("NumerEd_21_M")) << "catalog units never show the real quantity here";

    wiz().stepTwo.ConfirmAccessoryConnector();
    EXPECT_EQ(rowsOf(wiz().TV_Virt_Speka_21), (Rows{{"AKS1", "1"}, {"UG90", "2"}, {"PLATE", "4"}}));
    EXPECT_EQ(rowsOf(wiz().TV_Virt_Speka_22), (Rows{{"BOLT", "8"}}));
    EXPECT_TRUE(wiz().TV_Pict22.empty());
    EXPECT_TRUE(wiz().TV_Norm_Soed2.empty());
    for (const char* button : {"RzToolButton67", "Otmena_21", "But_Gotovo_2", "But_Nazad_2"})
        EXPECT_TRUE(controls().enabled(button)) << button;
    EXPECT_FALSE(controls().enabled("But_OK_22"));

    // Undo removes the corner and its connector rows together, so BOLT returns to 2.
    wiz().stepTwo.UndoAccessory();
    EXPECT_EQ(rowsOf(wiz().TV_Virt_Speka_21), (Rows{{"AKS1", "1"}})) << "the corner and its kit rows go";
    EXPECT_EQ(rowsOf(wiz().TV_Virt_Speka_22), (Rows{{"BOLT", "2"}}));
    EXPECT_FALSE(controls().enabled("Otmena_21"));
    EXPECT_TRUE(controls().enabled("RzToolButton67")) << "nothing else changes";
    EXPECT_EQ(prompter.take(), Shown{});
}

// A transition of PER1 3 with WKT5 uses WKT5's own kit, NUT 5 per unit → 15. SU1 has no kit for
// this transition, so its kit view stays empty, the missing-kit message appears at picking and
// again at confirming, and only the transition row remains.
TEST_F(StepTwo, ATransitionWithAWktConnectorUsesItsOwnKit) {
    struct Case {
        const char* connector;
        Shown shown;
        Rows parts, fasteners;
    };
    const Case cases[] = {
        {"WKT5", {}, {{"PER1", "3"}}, {{"NUT", "15"}}},
        {"SU1",
         {"message: Коплект продуктов для соединения не найден!",
          "message: Коплект продуктов для соединения не найден!"},
         {{"PER1", "3"}},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.connector);
        stepOneDone();
        addAccessory("PER1", "3");
        wiz().stepTwo.PickAccessoryConnector(rowWithCode(wiz().TV_Pict22, c.connector));
        // The kit view is empty exactly when a missing-kit message is expected.
        EXPECT_EQ(wiz().TV_Norm_Soed2.empty(), !c.shown.empty());
        wiz().stepTwo.ConfirmAccessoryConnector();
        EXPECT_EQ(prompter.take(), c.shown) << "kit view and kit expansion";
        EXPECT_EQ(rowsOf(wiz().TV_Virt_Speka_21), c.parts);
        EXPECT_EQ(rowsOf(wiz().TV_Virt_Speka_22), c.fasteners);
    }
}

// In the accessory kit, the GHOST lines, the blank line and the "_" line add nothing, while both
// BOLT lines add up, (1 + 2) × 2 = 6, in one row; only GHOST is named, and once. The connector kit
// then adds BOLT 1 for one corner, making 7, and names LOST.
TEST_F(StepTwo, KitCodesMissingFromTheCatalogAreSkippedAndNamedOnce) {
    catalog.listFile("Structure\\Akses\\AKS1_1",
                     {kitEntry("AKS1", 1), kitEntry("GHOST", 2), "", kitEntry("_", 1), kitEntry("BOLT", 1),
                      kitEntry("GHOST", 1), kitEntry("BOLT", 2)});
    catalog.listFile("Structure\\Krep\\SU1_U1", {kitEntry("LOST", 1), kitEntry("BOLT", 1)});
    stepOneDone();
    addAccessory("AKS1", "2");
    EXPECT_EQ(rowsOf(wiz().TV_Virt_Speka_21), (Rows{{"AKS1", "2"}}));
    EXPECT_EQ(rowsOf(wiz().TV_Virt_Speka_22), (Rows{{"BOLT", "6"}}))
        << "a code twice in one kit adds up in one row";
    EXPECT_EQ(prompter.take(),
              Shown{"message: В каталоге нет продуктов с кодами: GHOST. Строки с этими кодами пропущены."});
    wiz().stepTwo.AddNextAccessory();
    addAccessory("UG90", "1");
    wiz().stepTwo.PickAccessoryConnector(rowWithCode(wiz().TV_Pict22, "SU1"));
    wiz().stepTwo.ConfirmAccessoryConnector();
    EXPECT_EQ(rowsOf(wiz().TV_Virt_Speka_22), (Rows{{"BOLT", "7"}}));
    EXPECT_EQ(prompter.take(),
              Shown{"message: В каталоге нет продуктов с кодами: LOST. Строки с этими кодами пропущены."});
}

// A confirmation that stops half-way, tried twice: each stops with a message holding `where` and leaves the
// wizard as it was, so the second cannot add the first one's rows again.
class KitStops : public WizardFixture {
  protected:
    // A kit line with a code but no quantity. Tests place it after a good line, so a confirmation
    // stopped half-way would already have changed the state.
    const std::string bad = "BOLT__no quantity";

    // Earlier messages are drained before the snapshot, so the final check sees only what the
    // stopped runs queued. Only an exception caught as AppError counts; any other type ends the
    // test.
    void expectStopsAndChangesNothing(const std::function<void()>& confirm, const std::string& where) {
        prompter.take();
        const WizardState before = wiz();
        for (int attempt = 1; attempt <= 2; ++attempt) {
            SCOPED_TRACE(attempt);
            try {
                confirm();
                ADD_FAILURE() << "confirmed";
            } catch (const AppError& e) {
                const std::string message = text::toUtf8(e.message());
                EXPECT_NE(message.find(where), std::string::npos) << message;
            }
            expectSameState(before, wiz());
        }
        EXPECT_EQ(prompter.take(), Shown{}) << "no code reported as skipped when nothing was added";
    }
};

// Step one's connector kit stops the same way, and the message gives the file with forward
// slashes, the line and the reason.
TEST_F(KitStops, StepOnesConnectorKitWithABadLine) {
    catalog.listFile("Structure\\Krep\\SP1_K1", {kitEntry("PLATE", 2), bad});
    start();
    confirmTray("Прокатный", "LP100", "10");
    pickConnector("SP1");
    expectStopsAndChangesNothing([&] { wiz().stepOne.ConfirmConnector(); },
                                 "Structure/Krep/SP1_K1, строка 2: В строке комплекта нет количества");
}

// AKS2 is confirmed first, so the state already holds rows that a partial AKS1 confirmation could
// alter.
TEST_F(KitStops, AnAccessoryKitWithABadLine) {
    catalog.listFile("Structure\\Akses\\AKS1_1", {kitEntry("AKS1", 1), bad});
    stepOneDone();
    addAccessory("AKS2", "1");
    wiz().stepTwo.AddNextAccessory();
    pickAccessory("AKS1");
    wiz().stepTwo.FilterCount("2");
    expectStopsAndChangesNothing([&] { wiz().stepTwo.ConfirmAccessory(); },
                                 "Structure/Akses/AKS1_1, строка 2: ");
}

TEST_F(KitStops, ACornersConnectorKitWithABadLine) {
    catalog.listFile("Structure\\Krep\\SU1_U1", {kitEntry("PLATE", 2), bad});
    stepOneDone();
    addAccessory("UG90", "1");
    wiz().stepTwo.PickAccessoryConnector(rowWithCode(wiz().TV_Pict22, "SU1"));
    expectStopsAndChangesNothing([&] { wiz().stepTwo.ConfirmAccessoryConnector(); },
                                 "Structure/Krep/SU1_U1, строка 2: ");
}

// A deleted accessory kit stops the confirmation with a message naming that kit file.
TEST_F(KitStops, AMissingAccessoryKit) {
    stepOneDone();
    addAccessory("AKS1", "1");
    wiz().stepTwo.AddNextAccessory();
    std::filesystem::remove(folder / "0_TELVA/Structure/Akses/AKS2_1");
    pickAccessory("AKS2");
    wiz().stepTwo.FilterCount("1");
    expectStopsAndChangesNothing([&] { wiz().stepTwo.ConfirmAccessory(); }, "Structure/Akses/AKS2_1");
}

TEST_F(KitStops, AKitSumTooLargeForACount) {
    // Ten entries of one part, each close to 10^18 for the largest count typed: the tenth would wrap.
    catalog.listFile("Structure\\Akses\\AKS1_1", std::vector<std::string>(10, kitEntry("BOLT", 999)));
    stepOneDone();
    pickAccessory("AKS1");
    wiz().stepTwo.FilterCount("1000000000000000");
    expectStopsAndChangesNothing([&] { wiz().stepTwo.ConfirmAccessory(); },
                                 "Structure/Akses/AKS1_1, строка 10: Слишком большое количество");
}

// A product built without fastening still enters through its kit and is counted once: AKSNO 3, and
// BOLT 2 × 3.
TEST_F(StepTwo, AnAccessoryWithoutFasteningEntersOnceThroughItsKit) {
    product({.code = "AKSNO",
             .name = "Заглушка",
             .unit = "Шт",
             .kind = "Аксессуар",
             .build = "Без крепежа",
             .level = 1});
    catalog.listFile("Structure\\Svm\\LP100", {"SP1_", "AKSNO_"});
    catalog.listFile("Structure\\Akses\\AKSNO_1", {kitEntry("AKSNO", 1), kitEntry("BOLT", 2)});
    stepOneDone();
    addAccessory("AKSNO", "3");
    EXPECT_EQ(rowsOf(wiz().TV_Virt_Speka_21), (Rows{{"AKSNO", "3"}}));
    EXPECT_EQ(rowsOf(wiz().TV_Virt_Speka_22), (Rows{{"BOLT", "6"}}));
}

// This entry has its code padded to 77 characters and then its quantity, with no "__" separator.
// The unknown code is named as the text before the padding, "GONE V-8".
TEST_F(StepTwo, AnUnknownKitEntryWithoutAnUnderscoreIsNamedByItsCodeAlone) {
    catalog.listFile("Structure\\Akses\\AKS1_1",
                     {kitEntry("AKS1", 1), text::padRight("GONE V-8", 77) + "  1 pcs"});
    stepOneDone();
    addAccessory("AKS1", "1");
    EXPECT_EQ(
        prompter.take(),
        Shown{"message: В каталоге нет продуктов с кодами: GONE V-8. Строки с этими кодами пропущены."});
}

// While a corner's connector is pending, done and back stay off; they open only after the
// connector is confirmed.
TEST_F(StepTwo, StepTwoCannotBeLeftWhileACornersConnectorIsPending) {
    stepOneDone();
    addAccessory("UG90", "1");
    EXPECT_TRUE(controls().enabled("But_OK_22"));
    EXPECT_FALSE(controls().enabled("But_Gotovo_2"));
    EXPECT_FALSE(controls().enabled("But_Nazad_2"));
    wiz().stepTwo.PickAccessoryConnector(rowWithCode(wiz().TV_Pict22, "SU1"));
    wiz().stepTwo.ConfirmAccessoryConnector();
    EXPECT_TRUE(controls().enabled("But_Gotovo_2"));
    EXPECT_TRUE(controls().enabled("But_Nazad_2"));
}

// PickAccessory with no row still empties the kit view. With the accessory panel disabled, a pick
// is ignored. PickAccessoryConnector with no row resets the connector label.
TEST_F(StepTwo, PickingNeedsASelectionAndAUsableGroup) {
    stepOneDone("Проволочный", "WP100");
    pickAccessory("virt_02");
    ASSERT_FALSE(wiz().TV_Norm_Soed2.empty());
    const std::string picked = wiz().Label_Akses;
    wiz().stepTwo.PickAccessory(std::nullopt);
    EXPECT_TRUE(wiz().TV_Norm_Soed2.empty()) << "the kit view is emptied even so";
    controls().disable("Pan_Akses");
    wiz().stepTwo.PickAccessory(0);
    EXPECT_EQ(wiz().Label_Akses, picked);
    wiz().stepTwo.PickAccessoryConnector(std::nullopt);
    EXPECT_EQ(wiz().Label_Akses_Soed, w("Соединитель"));
}

// Back to step one shows the first page (index 0) and resets step two's view to its accessories.
// Going on to step three shows the third page (index 2), with done enabled and the focus on the
// spacing field.
TEST_F(StepTwo, TheStepsTakeTurnsOnOneSheet) {
    stepOneDone();
    // A corner leaves its connector list shown once its connector is confirmed.
    addAccessory("UG90", "1");
    wiz().stepTwo.PickAccessoryConnector(rowWithCode(wiz().TV_Pict22, "SU1"));
    wiz().stepTwo.ConfirmAccessoryConnector();
    ASSERT_TRUE(controls().visible("TV_Pict22"));

    wiz().stepTwo.BackToStep1();
    EXPECT_TRUE(controls().visible("Tab1"));
    EXPECT_FALSE(controls().visible("Tab2"));
    EXPECT_EQ(controls().selection("PageContr_Helper"), 0);
    EXPECT_TRUE(controls().visible("TV_Pict21")) << "step 2 is found again at its accessories";
    EXPECT_FALSE(controls().visible("TV_Pict22"));

    wiz().stepOne.GoToStep2();
    wiz().stepTwo.GoToStep3();
    EXPECT_FALSE(controls().visible("Tab2"));
    EXPECT_TRUE(controls().visible("Tab3"));
    EXPECT_EQ(controls().selection("PageContr_Helper"), 2);
    EXPECT_TRUE(controls().enabled("But_Gotovo_3"));
    EXPECT_EQ(controls().takeFocus(), "MaskEd_31") << "the spacing comes first";
}

// Step 3 keeps its hanger choice while the user moves between the steps, and starts afresh for the route
// after a finish.
class StepThreeAfterAFinish : public WizardFixture {
  protected:
    // Adds the wall assembled base BW and the console KN3, the variant picture for a rolled tray,
    // and the tray's hanger list with both. It also adds a console kit of PLATE 2 and an empty
    // fixing list.
    void SetUp() override {
        WizardFixture::SetUp();
        product({.code = "BW",
                 .name = "Основа настенная",
                 .unit = "Шт",
                 .kind = "Подвес",
                 .type = "Настенный",
                 .build = "Сборный",
                 .role = "Основа",
                 .variant = "Подвес настенный (сборный)",
                 .level = 1});
        product({.code = "KN3",
                 .name = "Консоль 300",
                 .unit = "Шт",
                 .kind = "Подвес",
                 .type = "Настенный",
                 .build = "Сборный",
                 .level = 1});
        catalog.rawFile("Pictur0\\Наст_сб_прокат.jpg", "picture");
        catalog.listFile("Structure\\Svm\\LP100", {"SP1_", "AKS1_", "BW_", "KN3_"});
        catalog.listFile("Structure\\Kmpl\\BVR-120_1", {kitEntry("PLATE", 2)});
        catalog.listFile("Structure\\Svm\\BVR-120", {});  // the console hanger takes no fixing
    }

    // Selects the item first, then runs the handlers the form fires for that selection, in the
    // given order.
    void choose(const std::string& combo, const std::string& item, const std::function<void()>& operations) {
        select(combo, item);
        operations();
    }
    // A wall console chosen down to its kit view.
    void chooseWallConsole() {
        StepThree& step = wiz().stepThree;
        choose("ComBox_Vid_Krep", "Настенный", [&] { step.ComBox_Vid_KrepChange(); });
        choose("ComBox_31", "Сборный", [&] { step.ComBox_31Change(); });
        // For the variant and console boxes, the click handler runs before the change handler.
        choose("ComBox_Vid_Podves", "Подвес настенный (сборный)", [&] {
            step.ComBox_Vid_PodvesClick();
            step.ComBox_Vid_PodvesChange();
        });
        choose("ComBox_Kons_Sp", "Консоль 300", [&] {
            step.ComBox_Kons_SpClick();
            step.ComBox_Kons_SpChange();
        });
    }
    // Confirms a rolled tray, LP100 10, with connector SP1, then passes through step two into step
    // three.
    void routeToStepThree() {
        confirmTray("Прокатный", "LP100", "10");
        pickConnector("SP1");
        wiz().stepOne.ConfirmConnector();
        wiz().stepOne.GoToStep2();
        wiz().stepTwo.GoToStep3();
    }
    // Leaves step three for step two and returns, without finishing the route.
    void backAndOnAgain() {
        wiz().stepThree.But_Nazad_3Click();
        wiz().stepTwo.GoToStep3();
    }
};

// Until a finish, leaving and re-entering step three keeps the confirmed hanger, its kit view and
// the open fixing panel. After BeginFinish, But_Yes1Click and EndFinish, the next route enters
// step three with the chain closed and empty.
TEST_F(StepThreeAfterAFinish, TheChoiceStaysUntilTheRouteIsFinished) {
    start();
    routeToStepThree();
    chooseWallConsole();
    wiz().stepThree.OK_31Click();
    // The console's empty fixing list gives this message instead of a fixing choice.
    ASSERT_EQ(prompter.take(), Shown{"message: Для выбранного подвеса крепёж не нужен."});
    const StringList kitView = wiz().TV_Pict33;
    ASSERT_FALSE(kitView.empty());

    backAndOnAgain();
    EXPECT_TRUE(controls().visible("ComBox_Vid_Podves")) << "no finish yet: the choice waits as it was";
    EXPECT_FALSE(controls().enabled("Pan_Podves"));
    EXPECT_TRUE(controls().enabled("Pan_Anker"));
    EXPECT_EQ(wiz().TV_Pict33, kitView);

    // The finish runs against a fresh ProjectLists, and both calls must report success before the
    // next route starts.
    project::ProjectLists project;
    wiz().finish.BeginFinish(project);
    ASSERT_TRUE(wiz().finish.But_Yes1Click());
    ASSERT_TRUE(wiz().finish.EndFinish(project));

    routeToStepThree();
    for (const char* box :
         {"ComBox_Vid_Podves", "ComBox_Kons_Sp", "ComBox_Shp_L", "ComBox_Profil", "ComBox_Prof_L"}) {
        EXPECT_FALSE(controls().visible(box)) << box;
        EXPECT_TRUE(controls().items(box).empty()) << box;
    }
    EXPECT_TRUE(wiz().TV_Pict33.empty());
    EXPECT_TRUE(wiz().TV_Norm_Soed3.empty());
    EXPECT_TRUE(controls().enabled("Pan_Podves")) << "the next route chooses its hanger again";
    EXPECT_FALSE(controls().enabled("Pan_Anker"));
    for (const char* button : {"OK_31", "Otmena_31", "But_Verch_31"})
        EXPECT_FALSE(controls().enabled(button));

    // Only the first entry after the finish starts afresh: the new route's choice then stays.
    chooseWallConsole();
    backAndOnAgain();
    EXPECT_TRUE(controls().visible("ComBox_Vid_Podves"));
    EXPECT_TRUE(controls().enabled("OK_31"));
}

}  // namespace
}  // namespace brenvoll::wizard
