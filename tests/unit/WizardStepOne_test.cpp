// Step 1 of the route wizard: tray type, tray, cover, route length, connector, cancel.
#include <functional>

#include "TypedKeys.h"
#include "WizardFixture_test.h"
#include "core/text/Errors.h"

namespace brenvoll::wizard {
namespace {

using StepOne = WizardFixture;

// The moments run in sequence on one wizard started once below, so each row checks the state left
// by all earlier acts: the wire type is chosen after the ladder type, the rolled tray is confirmed
// after both, and the cancel comes after the connector.
TEST_F(StepOne, ItsPartsOpenInTurnAsTheUserGoesOn) {
    // One state of step 1: the act that reaches it, then what the tray pane, connector pane,
    // cancel and Next buttons and the cover question should show, the one pick list that should be
    // visible, and the prompt.
    struct Moment {
        const char* name;
        std::function<void()> act;
        bool trayInputs, connector, cancel, next, coverAsked;
        const char* shownList;
        const char* prompt;  // Label_Lot
    };
    const Moment moments[] = {
        {"at start", [] {}, true, false, false, false, false, "TV_Pict11", "Выберите лоток :"},
        {"a ladder tray's type", [&] { chooseType("Лестничный"); }, true, false, false, false, false,
         "TV_Pict13", "Выберите лоток :"},
        {"a wire tray's type", [&] { chooseType("Проволочный"); }, true, false, false, false, false,
         "TV_Pict12", "Выберите лоток :"},
        {"a rolled tray confirmed for 10 m", [&] { confirmTray("Прокатный", "LP100", "10"); }, false, true,
         true, false, true, "TV_Pict14", "Выберите соединитель"},
        {"its connector confirmed",
         [&] {
             // A connector must be picked before ConfirmConnector; confirming with no pick only
             // asks for one, as AMissingConnectionKitIsToldAndAddsNoParts shows.
             pickConnector("SP1");
             wiz().stepOne.ConfirmConnector();
         },
         false, true, true, true, true, "TV_Pict14", "Выберите соединитель"},
        {"cancelled", [&] { wiz().stepOne.CancelStep1(); }, true, false, true, false, true, "TV_Pict11",
         "Выберите лоток"},
    };
    start();
    for (const Moment& m : moments) {
        SCOPED_TRACE(m.name);
        m.act();
        // Besides these panes and buttons, the loop below requires that exactly one of the six
        // pick lists is visible at every moment: the one named in shownList.
        EXPECT_EQ(controls().enabled("Pan_Lot"), m.trayInputs);
        EXPECT_EQ(controls().enabled("Pan_Soed"), m.connector);
        EXPECT_EQ(controls().enabled("Otmena_11"), m.cancel);
        EXPECT_EQ(controls().enabled("But_Next"), m.next);
        EXPECT_EQ(controls().visible("ComBox_Cover"), m.coverAsked);
        for (const char* list :
             {"TV_Pict11", "TV_Pict12", "TV_Pict13", "TV_Pict14", "TV_Pict15", "TV_Pict16"})
            EXPECT_EQ(controls().visible(list), std::string(list) == m.shownList) << list;
        EXPECT_EQ(controls().text("Label_Lot"), w(m.prompt));
        // Steps 2 and 3 stay out of reach until "Готово".
        EXPECT_TRUE(controls().visible("Tab1"));
        EXPECT_FALSE(controls().visible("Tab2"));
        EXPECT_FALSE(controls().visible("Tab3"));
        // The helper page stays at 0 throughout step 1; GoToStep2 moves it to 1, as the last test
        // shows.
        EXPECT_EQ(controls().selection("PageContr_Helper"), 0);
    }
    // No moment, the cancel included, may raise a message or a beep.
    EXPECT_EQ(prompter.take(), std::vector<std::string>{});
}

// Choosing a type fills only that type's list, with each pick line holding the code padded to 20
// columns and then the name; the cover question belongs to rolled trays alone.
TEST_F(StepOne, ATypeListsItsTraysAndAsksForACoverOnlyForRolledTrays) {
    start();
    chooseType("Прокатный");
    EXPECT_EQ(codesOf(wiz().TV_Pict11),
              (std::vector<std::string>{"LP100", "LP250", "LP240", "LPNOLEN", "LPZERO"}));
    EXPECT_EQ(wiz().TV_Pict11[0], text::padRight("LP100", 20) + w("Лоток прокатный 100")) << "pick line";
    EXPECT_TRUE(controls().visible("ComBox_Cover"));
    EXPECT_EQ(controls().takeFocus(), "MaskEd_Dlina");

    // The answer is given before the type switch, so the test can show that hiding the question
    // keeps the answer; CoverRowFollowsTheAnswerEvenWhileTheQuestionIsHidden shows that the hidden
    // answer still adds the cover row.
    select("ComBox_Cover", "Да");
    chooseType("Лестничный");
    // Switching to the ladder type empties the rolled list, not just hides it.
    EXPECT_TRUE(wiz().TV_Pict11.empty());
    EXPECT_EQ(codesOf(wiz().TV_Pict13), std::vector<std::string>{"LL100"});
    EXPECT_TRUE(controls().visible("TV_Pict13"));
    EXPECT_FALSE(controls().visible("TV_Pict11"));
    EXPECT_FALSE(controls().visible("ComBox_Cover"));
    EXPECT_EQ(controls().chosenItem("ComBox_Cover"), w("Да")) << "the answer stays while hidden";
    EXPECT_EQ(wiz().Tray_Type, w("Лестничный"));
}

// The confirmed rolled tray has filled the connector list TV_Pict14; the type change must empty it
// with the other tray lists, and the sixth list, TV_Pict12, is refilled with the wire tray
// instead.
TEST_F(StepOne, AnotherTypeEmptiesAllSixChoiceLists) {
    start();
    confirmTray("Прокатный", "LP100", "10");
    ASSERT_FALSE(wiz().TV_Pict14.empty());
    chooseType("Проволочный");
    for (const char* name : {"TV_Pict11", "TV_Pict13", "TV_Pict14", "TV_Pict15", "TV_Pict16"}) {
        EXPECT_TRUE(listByName(wiz(), name)->empty()) << name;
        EXPECT_FALSE(controls().visible(name)) << name;
    }
    EXPECT_EQ(codesOf(wiz().TV_Pict12), std::vector<std::string>{"WP100"});
    EXPECT_TRUE(controls().visible("TV_Pict12"));
}

// Pieces are the route length over the piece length, rounded up, and the total is pieces times
// piece length: LP100 pieces are 3 m, so 10 m gives 4 pieces and 12 m, and 6,1 m gives 3 pieces
// and 9 m. Hangers come from that total, not from the typed length: 12 / 1,5 = 8 spans plus one
// gives 9, where 10 / 1,5 would give 8. For LP240, 7,2 / 1,5 = 4,8 rounds up to 5 spans, which
// gives 6 hangers.
TEST_F(StepOne, CountsPiecesJointsAndHangersExactly) {
    struct Case {
        const char* tray;
        const char* length;
        const char* spacing;
        std::int64_t pieces;
        const char* total;
        std::int64_t hangers;
    };
    // The spacing texts end in a blank, as entered. A spacing of 0,00 or a bare comma counts as no
    // spacing and leaves 0 hangers and an empty field, with no error, unlike a bare comma in the
    // length field.
    const Case cases[] = {
        {"LP100", "10", "1,5 ", 4, "12", 9}, {"LP100", "6", "1,5 ", 2, "6", 5},
        {"LP100", "6,1", "1,5 ", 3, "9", 7}, {"LP100", "2", "1,5 ", 1, "3", 3},
        {"LP250", "6", "1,5 ", 3, "7,5", 6}, {"LP240", "7,2", "1,5 ", 3, "7,2", 6},
        {"LP100", "9", "0,90", 3, "9", 11},  {"LP100", "9", "1,80", 3, "9", 6},
        {"LP100", "9", "0,00", 3, "9", 0},   {"LP100", "9", ",", 3, "9", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tray) + " over " + c.length + " at " + c.spacing);
        // Each case starts a fresh wizard, so no count carries over from the previous row.
        start();
        // The spacing is set before the tray is confirmed because ConfirmTray is where the hanger
        // count is taken.
        controls().setText("MaskEd_31", c.spacing);
        confirmTray("Прокатный", c.tray, c.length);
        EXPECT_EQ(wiz().Tray_Count, c.pieces);
        EXPECT_EQ(wiz().Tray_Total.format(), c.total);
        EXPECT_EQ(wiz().Joint_Count, c.pieces - 1);
        EXPECT_EQ(wiz().Hanger_Count, c.hangers);
        EXPECT_EQ(controls().text("Ed_Kol_Podves"), c.hangers ? std::to_string(c.hangers) : "")
            << "a spacing of 0 or no number leaves the count";
        // The spec row carries the rounded-up total, not the typed length.
        EXPECT_EQ(rowsOf(wiz().TV_Virt_Speka), (Rows{{c.tray, c.total}}));
        // One piece means no joints, so Next is usable at once and the connector pane and list
        // stay off; with two or more pieces a connector comes first.
        const bool single = c.pieces == 1;
        EXPECT_EQ(controls().enabled("But_Next"), single) << "\"Готово\" usable at once only without joints";
        EXPECT_EQ(controls().enabled("Pan_Soed"), !single);
        EXPECT_EQ(controls().visible("TV_Pict14"), !single);
        EXPECT_TRUE(controls().enabled("Otmena_11"));
        EXPECT_FALSE(controls().enabled("Pan_Lot"));
        EXPECT_EQ(prompter.take(), std::vector<std::string>{});
    }
}

TEST_F(StepOne, TrayRowIsAFormOneLineInTheTraysUnit) {
    start();
    confirmTray("Прокатный", "LP100", "10");
    const GroupRow row = wiz().TV_Virt_Speka.row(0);
    EXPECT_EQ(row.line, MakeRowLine(RowForm::One, "LP100", w("Лоток прокатный 100"), "12", w("М")));
    EXPECT_EQ(row.line.size(), 80u) << "the unit ends in column 80";
    EXPECT_EQ(row.code1, "1LP100");
    EXPECT_EQ(row.unit, w("М"));
    EXPECT_EQ(row.absIndex, "1");
    // Once the tray row is written, the step moves on to the connector: the prompt changes and
    // focus goes to the connector list.
    EXPECT_EQ(controls().text("Label_Lot"), w("Выберите соединитель"));
    EXPECT_EQ(controls().takeFocus(), "TV_Pict14");
}

// The cover row KR100 takes the tray total as its quantity whenever the answer is "Да", even after
// a switch to a wire tray has hidden the question; "Нет" or no answer adds nothing.
TEST_F(StepOne, CoverRowFollowsTheAnswerEvenWhileTheQuestionIsHidden) {
    struct Case {
        const char* name;
        const char* answerType;  // the type shown while answering
        const char* answer;
        const char* trayType;
        const char* tray;
        Rows rows;
    };
    const Case cases[] = {
        {"rolled, yes", "Прокатный", "Да", "Прокатный", "LP100", {{"LP100", "12"}, {"KR100", "12"}}},
        {"rolled, no", "Прокатный", "Нет", "Прокатный", "LP100", {{"LP100", "12"}}},
        {"no answer", "Прокатный", "", "Прокатный", "LP100", {{"LP100", "12"}}},
        {"yes given, then a wire tray",
         "Прокатный",
         "Да",
         "Проволочный",
         "WP100",
         {{"WP100", "12"}, {"KR100", "12"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start();
        chooseType(c.answerType);
        // An empty answer string leaves the box untouched.
        if (*c.answer) select("ComBox_Cover", c.answer);
        confirmTray(c.trayType, c.tray, "10");
        EXPECT_EQ(rowsOf(wiz().TV_Virt_Speka), c.rows);
        // When a cover row exists, it comes second, after the tray row.
        if (c.rows.size() == 2) {
            EXPECT_EQ(wiz().TV_Virt_Speka.units[1], w("М")) << "the cover takes the tray's unit";
            EXPECT_EQ(wiz().TV_Virt_Speka.codes1[1], "1KR100");
        }
    }
}

// LP100's compatibility list fills the connector and accessory lists and every hanger list, then
// splits the hangers by place and by construction.
TEST_F(StepOne, CompatibilityListFillsConnectorAccessoryAndHangerLists) {
    start();
    confirmTray("Прокатный", "LP100", "10");
    RouteWizard& w = wiz();
    EXPECT_EQ(codesOf(w.TV_Pict14), (std::vector<std::string>{"SP1", "SP2"}));
    EXPECT_EQ(codesOf(w.TV_Pict21), (std::vector<std::string>{"KRU", "AKS1", "UG90", "UGNO", "STRIP",
                                                              "STRIP0", "AKS2", "PER1", "AKS3"}))
        << "the corner cover is an accessory; fasteners are not listed";
    EXPECT_EQ(codesOf(w.TV_Podves), (std::vector<std::string>{"HW", "HF", "HWF", "HC", "HCX"}));
    EXPECT_EQ(codesOf(w.TV_Stena_U), (std::vector<std::string>{"HW", "HWF"}));
    EXPECT_EQ(codesOf(w.TV_Pol_U), std::vector<std::string>{"HWF"})
        << "a floor-only unitary hanger is no candidate";
    EXPECT_EQ(codesOf(w.TV_Ptl_Sb), std::vector<std::string>{"HC"}) << "only the base of an assembled hanger";
    EXPECT_TRUE(w.TV_Ptl_U.empty());
    EXPECT_TRUE(w.TV_Stena_Sb.empty());
    EXPECT_TRUE(w.TV_Pol_Sb.empty());
    // The _AI lists run parallel to their pick lists and hold catalog indices as text; resolving
    // the second wall unitary entry through the store gives back HWF.
    ASSERT_EQ(w.TV_Stena_U_AI.size(), 2u);
    EXPECT_EQ(store->Entry(store::List::TV_Cod, std::stoi(w.TV_Stena_U_AI[1])), "HWF");
    // The places offered come from the hangers found, and the construction box ComBox_31 is still
    // empty at this point.
    EXPECT_EQ(controls().items("ComBox_Vid_Krep"),
              (StringList{text::w("Настенный"), text::w("Потолочный"), text::w("Напольный")}));
    EXPECT_TRUE(controls().items("ComBox_31").empty());
}

// A wire tray lists its connectors in TV_Pict15 rather than TV_Pict14, and after the accessories
// from its file it appends three virtual corner lines, virt_01 to virt_03; only the wall place is
// offered.
TEST_F(StepOne, WireTraysOfferTheThreeVirtualCornersAfterTheListedAccessories) {
    start();
    confirmTray("Проволочный", "WP100", "10");
    EXPECT_EQ(codesOf(wiz().TV_Pict15), std::vector<std::string>{"SP1"});
    EXPECT_TRUE(controls().visible("TV_Pict15"));
    EXPECT_EQ(
        wiz().TV_Pict21,
        (StringList{MakePickLine("AKS1", w("Заглушка")), MakePickLine("STRIP", w("Перегородка")),
                    w("virt_01             Т-образный угол"), w("virt_02             Горизонтальный угол"),
                    w("virt_03             Внешний угол")}));
    EXPECT_EQ(controls().items("ComBox_Vid_Krep"), StringList{text::w("Настенный")});
}

// Compatibility entries read as CODE_suffix. GHOST_a and GHOST_b share the code GHOST, which is
// named once; NOPE, which has no underscore, is looked up whole; an empty line or an empty code
// before the underscore is skipped without a message. Missing codes are named in one message, in
// the order they were met.
TEST_F(StepOne, CodesMissingFromTheCatalogAreSkippedAndNamedOnce) {
    catalog.listFile("Structure\\Svm\\LP100",
                     {"SP1_", "GHOST_a", "", "_nameless", "GHOST_b", "AKS1_", "NOPE"});
    // Kit entries: LOST is missing, while the empty line and the empty code "_" give no row; PLATE
    // at 1 per joint times 3 joints gives the single row of 3.
    catalog.listFile("Structure\\Krep\\SP1_K1",
                     {kitEntry("PLATE", 1), kitEntry("LOST", 2), "", kitEntry("_", 3)});
    start();
    confirmTray("Прокатный", "LP100", "10");
    EXPECT_EQ(codesOf(wiz().TV_Pict14), std::vector<std::string>{"SP1"});
    EXPECT_EQ(codesOf(wiz().TV_Pict21), std::vector<std::string>{"AKS1"});
    // The message for the compatibility list comes at tray confirm; the one for the kit comes
    // later, at connector confirm.
    EXPECT_EQ(prompter.take(),
              std::vector<std::string>{
                  "message: В каталоге нет продуктов с кодами: GHOST, NOPE. Строки с этими кодами "
                  "пропущены."});
    pickConnector("SP1");
    wiz().stepOne.ConfirmConnector();
    EXPECT_EQ(rowsOf(wiz().TV_Virt_Speka1), (Rows{{"PLATE", "3"}})) << "no row with empty fields";
    EXPECT_EQ(prompter.take(), std::vector<std::string>{
                                   "message: В каталоге нет продуктов с кодами: LOST. Строки с этими кодами "
                                   "пропущены."});
}

// An empty or zero length and a missing tray are each reported, the length first; the step stays
// at the tray choice with cancel off and no tray row.
TEST_F(StepOne, RefusesAMissingLengthOrTrayAndChangesNothing) {
    struct Case {
        const char* name;
        const char* length;
        bool pickTray;
        std::vector<std::string> shown;
    };
    const Case cases[] = {
        {"empty length, no tray",
         "",
         false,
         {"message: Введите отличную от нуля длину трассы!", "message: Выберите лоток"}},
        {"zero length", "0,0", true, {"message: Введите отличную от нуля длину трассы!"}},
        {"no tray", "5", false, {"message: Выберите лоток"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start();
        chooseType("Прокатный");
        // Row 0 of the rolled list is LP100.
        if (c.pickTray) wiz().stepOne.PickTray("TV_Pict11", 0);
        controls().setText("MaskEd_Dlina", c.length);
        wiz().stepOne.ConfirmTray();
        EXPECT_EQ(prompter.take(), c.shown);
        EXPECT_TRUE(controls().enabled("Pan_Lot"));
        EXPECT_FALSE(controls().enabled("Otmena_11"));
        EXPECT_TRUE(wiz().TV_Virt_Speka.empty());
    }
}

// A piece length that is empty, zero or not a number makes the piece count impossible, so the tray
// is refused with its code named and Tray_Count stays 0.
TEST_F(StepOne, ATrayWhosePieceLengthCannotCountIsRefusedBeforeAnythingChanges) {
    for (const char* tray : {"LPNOLEN", "LPZERO"}) {
        SCOPED_TRACE(tray);
        start();
        confirmTray("Прокатный", tray, "10");
        EXPECT_EQ(prompter.take(),
                  std::vector<std::string>{"message: В каталоге не задана длина одной штуки продукта " +
                                           std::string(tray) +
                                           " (пусто, ноль или не число): количество посчитать "
                                           "нельзя."});
        EXPECT_TRUE(controls().enabled("Pan_Lot"));
        EXPECT_EQ(wiz().Tray_Count, 0);
        EXPECT_TRUE(wiz().TV_Virt_Speka.empty());
    }
}

// An unparsable length throws ConversionError out of ConfirmTray instead of showing a message, and
// the tray pane stays usable.
TEST_F(StepOne, ALengthThatIsNoNumberStopsWithAConversionError) {
    start();
    chooseType("Прокатный");
    wiz().stepOne.PickTray("TV_Pict11", 0);
    controls().setText("MaskEd_Dlina", ",");
    EXPECT_THROW(wiz().stepOne.ConfirmTray(), ConversionError);
    EXPECT_TRUE(controls().enabled("Pan_Lot"));
}

TEST_F(StepOne, AMissingCompatibilityListStopsAfterTheTrayRow) {
    start();
    std::filesystem::remove(folder / "0_TELVA/Structure/Svm/LP100");
    // The FileError is raised after the tray row is written, so the row remains while the
    // connector list stays empty and its pane off.
    EXPECT_THROW(confirmTray("Прокатный", "LP100", "10"), FileError);
    EXPECT_EQ(rowsOf(wiz().TV_Virt_Speka), (Rows{{"LP100", "12"}}));
    EXPECT_TRUE(wiz().TV_Pict14.empty());
    EXPECT_FALSE(controls().enabled("Pan_Soed"));
    EXPECT_TRUE(controls().enabled("Otmena_11"));
}

// The first confirm of 6 m gives 6 / 1,5 + 1 = 5 hangers. The second, at 1500000000 m, would need
// 1500000000 / 1,5 = 1000000000 spans and is refused with ConversionError before anything changes,
// so the 6 m route, its 5 hangers and its row remain.
TEST_F(StepOne, AHangerCountTooLargeToCountIsRefusedBeforeAnythingChanges) {
    start();
    confirmTray("Прокатный", "LP100", "6");
    // The cancel reopens the tray inputs so that ConfirmTray can run a second time.
    wiz().stepOne.CancelStep1();
    controls().setText("MaskEd_Dlina", "1500000000");
    try {
        wiz().stepOne.ConfirmTray();
        ADD_FAILURE() << "a billion hangers counted";
    } catch (const ConversionError& e) {
        EXPECT_EQ(text::toUtf8(e.message()), "Слишком большое количество: 1500000000 / 1,5");
    }
    EXPECT_EQ(wiz().Tray_Total.format(), "6") << "the route stays the one the count belongs to";
    EXPECT_EQ(wiz().Hanger_Count, 5);
    EXPECT_EQ(controls().text("Ed_Kol_Podves"), "5");
    EXPECT_TRUE(controls().enabled("Pan_Lot"));
    EXPECT_EQ(rowsOf(wiz().TV_Virt_Speka), (Rows{{"LP100", "6"}}));
}

// After the cancel, the remembered LP100 line is not in the ladder list, so confirming asks for a
// tray and keeps the old row, LP100 at 12.
TEST_F(StepOne, AnotherTypeAfterACancelAsksForATrayOfThatType) {
    start();
    confirmTray("Прокатный", "LP100", "10");
    wiz().stepOne.CancelStep1();
    chooseType("Лестничный");
    wiz().stepOne.ConfirmTray();
    EXPECT_EQ(prompter.take(), std::vector<std::string>{"message: Выберите лоток"});
    EXPECT_TRUE(controls().enabled("Pan_Lot")) << "the rolled tray no longer shown is not confirmed";
    EXPECT_EQ(rowsOf(wiz().TV_Virt_Speka), (Rows{{"LP100", "12"}}));
}

// Picking a tray sets Label_Product and loads Pictur0\<code>.jpg. If that file is gone, a message
// is shown and the previous image stays, while the label still follows the pick.
TEST_F(StepOne, PickingATrayShowsItsPictureOrKeepsTheOldOne) {
    start();
    chooseType("Прокатный");
    wiz().stepOne.PickTray("TV_Pict11", 0);
    EXPECT_EQ(wiz().Label_Product, wiz().TV_Pict11[0]);
    EXPECT_EQ(wiz().Image_11, "Pictur0\\LP100.jpg");
    std::filesystem::remove(folder / "0_TELVA/Pictur0/LP250.jpg");
    wiz().stepOne.PickTray("TV_Pict11", 1);
    EXPECT_EQ(prompter.take(), std::vector<std::string>{"message: Изображение не найдено!"});
    EXPECT_EQ(wiz().Image_11, "Pictur0\\LP100.jpg");
    EXPECT_EQ(wiz().Label_Product, wiz().TV_Pict11[1]);

    // A null selection, or a pick while Pan_Lot is disabled, leaves the label on row 1.
    wiz().stepOne.PickTray("TV_Pict11", std::nullopt);
    controls().disable("Pan_Lot");
    wiz().stepOne.PickTray("TV_Pict11", 0);
    EXPECT_EQ(wiz().Label_Product, wiz().TV_Pict11[1])
        << "no selection or an unusable group: nothing happens";
}

// A 10 m route has 4 pieces and so 3 joints, and each kit entry is multiplied by 3: PLATE 6 and
// PLATE 3 come from two entries of 2 and 1, BOLT 12 comes from 4 per joint, and an entry of
// quantity 0 gives no row. Fasteners go to TV_Metiz_11 and the other parts to TV_Virt_Speka1.
TEST_F(StepOne, ConnectorKitIsMultipliedByTheJointsWithFastenersApart) {
    start();
    confirmTray("Прокатный", "LP100", "10");
    // Picking by click loads the kit into TV_Norm_Soed, but Next stays off until ConfirmConnector.
    pickConnector("SP1");
    EXPECT_EQ(wiz().TV_Norm_Soed.size(), 4u) << "the normative kit as the file holds it";
    EXPECT_FALSE(controls().enabled("But_Next"));
    wiz().stepOne.ConfirmConnector();
    EXPECT_EQ(wiz().Conn_Code, "SP1");
    EXPECT_EQ(rowsOf(wiz().TV_Virt_Speka1), (Rows{{"PLATE", "6"}, {"PLATE", "3"}}))
        << "3 joints; the same code twice gives two rows";
    EXPECT_EQ(rowsOf(wiz().TV_Metiz_11), (Rows{{"BOLT", "12"}})) << "the NUT entry of quantity 0 is skipped";
    EXPECT_EQ(wiz().TV_Metiz_11.lines[0], MakeRowLine(RowForm::One, "BOLT", w("Болт"), "12", w("Шт")));
    EXPECT_TRUE(controls().enabled("But_Next"));
    EXPECT_FALSE(wiz().Step1_Cancelled);
    EXPECT_EQ(prompter.take(), std::vector<std::string>{});
}

// A key press moves the choice, the label and the picture to SP2 but keeps the SP1 kit and Next. A
// click reloads the kit, and SP2 has none, so Next goes off and the kit is emptied.
TEST_F(StepOne, AKeyInAConnectorListChangesTheChoiceButNeitherTheKitNorTheNextButton) {
    start();
    confirmTray("Прокатный", "LP100", "10");
    pickConnector("SP1");
    wiz().stepOne.ConfirmConnector();
    const StringList kit = wiz().TV_Norm_Soed;

    pickConnector("SP2", /*byClick=*/false);
    EXPECT_EQ(ReadPickLine(wiz().Label_Soed).code, "SP2");
    EXPECT_EQ(wiz().Image_11, "Pictur0\\SP2.jpg");
    EXPECT_TRUE(controls().enabled("But_Next"));
    EXPECT_EQ(wiz().TV_Norm_Soed, kit);
    EXPECT_EQ(prompter.take(), std::vector<std::string>{});

    pickConnector("SP2", /*byClick=*/true);
    EXPECT_FALSE(controls().enabled("But_Next"));
    EXPECT_EQ(prompter.take(),
              std::vector<std::string>{"message: Коплект продуктов для соединения не найден!"});
    EXPECT_TRUE(wiz().TV_Norm_Soed.empty());
}

// With no pick, ConfirmConnector only asks for a connector; SP2 picked by key loads no kit, so the
// confirm reports the missing kit and adds neither part nor fastener rows.
TEST_F(StepOne, AMissingConnectionKitIsToldAndAddsNoParts) {
    start();
    confirmTray("Прокатный", "LP100", "10");
    wiz().stepOne.ConfirmConnector();
    EXPECT_EQ(prompter.take(), std::vector<std::string>{"message: Выберите соединитель"});
    pickConnector("SP2", /*byClick=*/false);
    wiz().stepOne.ConfirmConnector();
    EXPECT_EQ(prompter.take(),
              std::vector<std::string>{"message: Коплект продуктов для соединения не найден!"});
    EXPECT_TRUE(wiz().TV_Virt_Speka1.empty());
    EXPECT_TRUE(wiz().TV_Metiz_11.empty());
    EXPECT_TRUE(controls().enabled("But_Next"));
}

// The cancel stores the picked tray line and the typed length, reopens the tray choice and empties
// the connector list, but keeps the rows already made.
TEST_F(StepOne, CancelReturnsToTheTrayChoice) {
    start();
    confirmTray("Прокатный", "LP100", "10");
    pickConnector("SP1");
    wiz().stepOne.ConfirmConnector();
    wiz().stepOne.CancelStep1();
    EXPECT_TRUE(wiz().Step1_Cancelled);
    EXPECT_EQ(wiz().Remembered_Line, wiz().Label_Product);
    EXPECT_EQ(wiz().Remembered_Length, "10");
    EXPECT_EQ(controls().text("Label_Lot"), w("Выберите лоток"));
    EXPECT_TRUE(controls().enabled("Pan_Lot"));
    EXPECT_FALSE(controls().enabled("Pan_Soed"));
    EXPECT_FALSE(controls().enabled("But_Next"));
    EXPECT_TRUE(controls().visible("TV_Pict11"));
    EXPECT_FALSE(controls().visible("TV_Pict14"));
    EXPECT_TRUE(wiz().TV_Pict14.empty());
    EXPECT_FALSE(wiz().TV_Pict11.empty());
    EXPECT_FALSE(wiz().TV_Virt_Speka1.empty()) << "the cancel itself discards nothing";
}

// After step 2, added accessories, faked step 3 state, a return and a cancel, a new confirm
// discards by what changed. The same tray and length keep everything. Another length keeps steps 1
// and 2 and the connector rows but clears step 3. A single piece also drops the connector rows,
// since there are no joints. Another tray clears all of it and resets the labels and pictures to
// blank.
TEST_F(StepOne, ConfirmingAfterACancelDiscardsWhatTheChangeMakesWrong) {
    struct Case {
        const char* name;
        const char* tray;
        const char* length;
        bool keepsSteps12;
        bool keepsStep3;
        bool keepsConnectorRows;
    };
    const Case cases[] = {
        {"same tray and length", "LP100", "10", true, true, true},
        {"same tray, other length", "LP100", "7", true, false, true},
        {"same tray, a single piece", "LP100", "2", true, false, false},
        {"other tray", "LP250", "10", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start();
        confirmTray("Прокатный", "LP100", "10");
        pickConnector("SP1");
        wiz().stepOne.ConfirmConnector();
        wiz().stepOne.GoToStep2();
        addAccessory("AKS1", "1");
        wiz().stepTwo.AddNextAccessory();
        addAccessory("AKS2", "1");
        // Step 3 state is set directly, as a group row, a picture-list line and the variant and
        // place boxes, so the test can see whether each is cleared.
        GroupAppend(wiz().TV_Virt_Speka_31, {"line", "HW", "1HW", "n", "9", "Шт", "30"});
        wiz().TV_Pict31.push_back("hanger");
        controls().setItems("ComBox_Vid_Podves", {"x"});
        controls().show("ComBox_Vid_Podves");
        controls().setText("ComBox_Vid_Krep", "x");
        // Going back to step 1 and then cancelling is what reopens the tray choice for the new
        // pick.
        wiz().stepTwo.BackToStep1();
        wiz().stepOne.CancelStep1();
        wiz().stepOne.PickTray("TV_Pict11", rowWithCode(wiz().TV_Pict11, c.tray));
        controls().setText("MaskEd_Dlina", c.length);
        wiz().stepOne.ConfirmTray();
        // Messages from this confirm are drained and not checked.
        prompter.take();

        EXPECT_EQ(wiz().TV_Virt_Speka.codes[0], c.tray) << "the tray row is rebuilt";
        EXPECT_EQ(wiz().TV_Virt_Speka_21.empty(), !c.keepsSteps12);
        EXPECT_EQ(wiz().TV_Virt_Speka_31.empty(), !c.keepsStep3);
        EXPECT_EQ(wiz().TV_Pict31.empty(), !c.keepsStep3);
        EXPECT_EQ(controls().visible("ComBox_Vid_Podves"), c.keepsStep3);
        EXPECT_EQ(controls().items("ComBox_Vid_Podves").empty(), !c.keepsStep3);
        EXPECT_EQ(controls().enabled("But_Gotovo_3"), c.keepsStep3);
        EXPECT_EQ(controls().text("ComBox_Vid_Krep").empty(), !c.keepsStep3);
        EXPECT_EQ(wiz().TV_Virt_Speka1.empty(), !c.keepsConnectorRows);
        EXPECT_EQ(wiz().TV_Metiz_11.empty(), !c.keepsConnectorRows);
        EXPECT_FALSE(wiz().TV_Virt_Speka_21D.empty()) << "the undo copies are not touched";
        if (!c.keepsSteps12) {
            EXPECT_EQ(wiz().Label_Akses, w("Аксессуар"));
            EXPECT_EQ(wiz().Label_Soed, w("Соединитель"));
            EXPECT_EQ(wiz().Image_11, "BLANK\\Pict_BLANK.jpg");
            EXPECT_EQ(wiz().Image_21, "BLANK\\Pict_BLANK.jpg");
        }
        // With joints, a connector must be confirmed again before Next; 2 m is one piece with no
        // joints, so Next is on at once.
        const bool joints = wiz().Joint_Count > 0;
        EXPECT_EQ(controls().enabled("But_Next"), !joints)
            << "with joints a connector must be confirmed again";
        if (joints) {
            pickConnector("SP1");
            wiz().stepOne.ConfirmConnector();
            EXPECT_TRUE(controls().enabled("But_Next"));
            EXPECT_FALSE(wiz().Step1_Cancelled);
        }
    }
}

// Only digits, backspace and a first comma pass; a second comma, a point or a minus is refused
// with a beep, and the same rule holds in NumerEd_21_LM.
TEST_F(StepOne, NumberKeyFilterKeepsADecimalNumber) {
    struct Case {
        const char* field;
        const char* text;
        char key;
        bool passes;
    };
    const Case cases[] = {
        {"MaskEd_Dlina", "", '7', true},      {"MaskEd_Dlina", "12", '\b', true},
        {"MaskEd_Dlina", "12", ',', true},    {"MaskEd_Dlina", "1,2", ',', false},
        {"MaskEd_Dlina", "1", '.', false},    {"MaskEd_Dlina", "1", '-', false},
        {"NumerEd_21_LM", "1,2", ',', false}, {"NumerEd_21_LM", "", ',', true},
    };
    start();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " '" + c.text + "' + '" + c.key + "'");
        controls().setText(c.field, c.text);
        EXPECT_EQ(wiz().FilterNumberKey(c.field, c.key), c.passes);
        EXPECT_EQ(prompter.take(), c.passes ? std::vector<std::string>{} : std::vector<std::string>{"beep"});
    }
}

// The result 2,5 with a single beep shows that typing turns each point into a comma and that only
// the second comma is refused; 2,5 m then fills one 3 m LP100 piece, so the total is 3.
TEST_F(StepOne, ALengthTypedWithAPointCountsAsTheDecimalItIs) {
    start();
    const auto typed =
        testing::typeKeys("2.5.", testing::FieldKind::Decimal, [this](char key, const std::string& text) {
            controls().setText("MaskEd_Dlina", text);
            return wiz().FilterNumberKey("MaskEd_Dlina", key);
        });
    EXPECT_EQ(typed.text, "2,5");
    EXPECT_EQ(prompter.take(), std::vector<std::string>{"beep"}) << "only for the second comma";
    confirmTray("Прокатный", "LP100", typed.text);
    EXPECT_EQ(wiz().Tray_Count, 1) << "2,5 m of 3 m trays, not 25 m";
    EXPECT_EQ(wiz().Tray_Total.format(), "3");
}

// AnswerCover sends focus to the length even before a type is chosen. A 2 m route is one piece
// with no joints, so GoToStep2 works without a connector and opens page 1 with the accessory list
// shown, its done button on and cancel off.
TEST_F(StepOne, TheCoverAnswerAndTheNextButtonMoveOn) {
    start();
    wiz().stepOne.AnswerCover();
    EXPECT_EQ(controls().takeFocus(), "MaskEd_Dlina");
    confirmTray("Прокатный", "LP100", "2");
    wiz().stepOne.GoToStep2();
    EXPECT_FALSE(controls().visible("Tab1"));
    EXPECT_TRUE(controls().visible("Tab2"));
    EXPECT_EQ(controls().selection("PageContr_Helper"), 1);
    EXPECT_TRUE(controls().visible("TV_Pict21"));
    EXPECT_FALSE(controls().visible("TV_Pict22"));
    EXPECT_TRUE(controls().enabled("But_Gotovo_2"));
    EXPECT_FALSE(controls().enabled("Otmena_21"));
}

}  // namespace
}  // namespace brenvoll::wizard
