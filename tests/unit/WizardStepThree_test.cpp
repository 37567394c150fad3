// Step 3 of the route wizard: spacing and hanger count, the chain of hanger choices, the hanger kit in
// pieces, bars and rolls, the fixings, and the step's two cancels.
#include "WizardStepThreeFixture_test.h"
#include "core/text/Errors.h"

namespace brenvoll::wizard {
namespace {

using StepThree = StepThreeFixture;

// Expected prompter texts, each with the "message: " prefix: the warning for a spacing above 1,5
// m, the refusal of a spacing longer than the route, and the refusal of a zero spacing. The cases
// compare whole lists, so both the order and the number of shown messages matter.
const std::string kWarning = "message: Не рекомендуется делать расстоянии между подвесами более 1,5 метра!";
const std::string kTooLong = "message: Расстояние между подвесами не может быть больше длины трассы !";
const std::string kZero = "message: Задайте  отличное от нуля расстояние между подвесами!";

// The spacing handler derives the hanger count as whole spans along the route plus one, adding a
// span for any remainder. It refuses a spacing longer than the route or equal to zero, and warns
// but still counts when the spacing is above 1,5.
TEST_F(StepThree, SpacingGivesTheHangerCountOrSaysWhyNot) {
    struct Case {
        const char* spacing;
        std::int64_t count;  // 3 before the change
        std::vector<std::string> shown;
    };
    // Route length is "6". 6 / 1,5 = 4 spans gives 5 hangers. 6 / 1,6 = 3,75: three whole spans
    // leave a remainder, so a fourth is added, giving 5. 6 / 2 = 3 spans gives 4, and 6 / 6 = 1
    // span gives 2. A spacing of 7 is refused, so the starting count of 3 stays.
    const Case cases[] = {
        {"1,50", 5, {}},         {"1,60", 5, {kWarning}},  // 3,75 spans: 3 whole, 3 × 1,6 < 6
        {"2,00", 4, {kWarning}},                           // exactly 3 spans
        {"6,00", 2, {kWarning}}, {"7,00", 3, {kWarning, kTooLong}}, {"0,00", 3, {kZero}},
    };
    // Each case enters step three again with a count of 3, so no earlier case's count or messages
    // carry over into the next.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.spacing);
        enterStepThree("QZN-200.35", "Проволочный", "6", 3);
        wiz().stepThree.MaskEd_31Change(c.spacing);
        EXPECT_EQ(wiz().Hanger_Count, c.count);
        EXPECT_EQ(prompter.take(), c.shown);
        // The typed spacing stays in its field even when it is refused.
        EXPECT_EQ(controls().text("MaskEd_31"), c.spacing);
        // The count field is checked only where a count was computed, that is with no message or
        // with the warning last. After a refusal, the field's text is not part of the expectation.
        if (c.shown.empty() || c.shown.back() == kWarning) {
            EXPECT_EQ(controls().text("Ed_Kol_Podves"), std::to_string(c.count));
        }
    }
}

// Once a hanger is confirmed, the spacing handler ignores new input. The count stays at the 5 of
// the default entry, and the field keeps its earlier "1,5 ".
TEST_F(StepThree, SpacingIsLockedOnceTheHangerIsConfirmed) {
    enterStepThree();
    confirmWallConsole();
    wiz().stepThree.MaskEd_31Change("1,00");
    EXPECT_EQ(wiz().Hanger_Count, 5);
    EXPECT_EQ(controls().text("MaskEd_31"), "1,5 ");
}

// The construction box lists only those constructions for which the chosen place has candidates.
TEST_F(StepThree, APlaceOffersTheConstructionsItHasCandidatesFor) {
    enterStepThree();
    // Emptying both ceiling assembled lists, TV_Ptl_Sb and its _AI twin, leaves the ceiling place
    // with unitary candidates only.
    wiz().TV_Ptl_Sb.clear();
    wiz().TV_Ptl_Sb_AI.clear();
    place("Потолочный");
    EXPECT_EQ(itemsOf("ComBox_31"), std::vector<std::string>{"Унитарный"})
        << "ceiling with unitary hangers only";
    // While the chain is being chosen, back and done stay disabled. The focus request shows that
    // the construction box is opened for the user.
    EXPECT_FALSE(controls().enabled("But_Nazad_3"));
    EXPECT_FALSE(controls().enabled("But_Gotovo_3"));
    EXPECT_EQ(controls().takeFocus(), "ComBox_31") << "its list opens";

    place("Настенный");
    EXPECT_EQ(itemsOf("ComBox_31"), (std::vector<std::string>{"Сборный", "Унитарный"}));
    // Choosing unitary copies the wall unitary lists, both the shown one and its _AI twin, into
    // the picture lists and shows TV_Pict31.
    construction("Унитарный");
    EXPECT_EQ(wiz().TV_Pict31, wiz().TV_Stena_U);
    EXPECT_EQ(wiz().TV_Pict31_AI, wiz().TV_Stena_U_AI);
    EXPECT_TRUE(controls().visible("TV_Pict31"));
}

// For a wire tray, the assembled ceiling construction offers four variants. The profile stud
// variant then walks the chain stud → stud length → profile → profile length, and each box is
// filled by the choice before it.
TEST_F(StepThree, AWireTrayWithStudsGetsTheMbrxVariantAndItsProfileLengths) {
    enterStepThree("QZN-200.35", "Проволочный");
    place("Потолочный");
    construction("Сборный");
    EXPECT_EQ(itemsOf("ComBox_Vid_Podves"),
              (std::vector<std::string>{"Подвес потолочный (сборный) с применением XL",
                                        "Шпильки с использованием профиля",
                                        "Шпильки с использованием MBRX и TGZF", "Перфолента TW-200"}));
    EXPECT_TRUE(controls().visible("ComBox_Vid_Podves"));
    EXPECT_TRUE(controls().visible("Label_Vid_Podves"));

    variant("Шпильки с использованием профиля");
    EXPECT_EQ(wiz().Image_31, w("Pictur0\\Шп_проф_пров.jpg"));
    EXPECT_EQ(itemsOf("ComBox_Kons_Sp"), (std::vector<std::string>{"Шпилька М6х2000", "Шпилька М8х2000"}));
    EXPECT_EQ(controls().text("Label_Konsol"), w("Шпилька"));
    consoleOrStud("Шпилька М6х2000");
    EXPECT_EQ(itemsOf("ComBox_Shp_L"), (std::vector<std::string>{"1", "2"}));
    EXPECT_TRUE(controls().visible("Label43"));
    length("1");
    EXPECT_EQ(itemsOf("ComBox_Profil"), std::vector<std::string>{"Профиль перфорированный JX100"});
    profile("Профиль перфорированный JX100");
    // JX100 lengths for a wire tray run from 0,3 to 1,0. OK stays disabled until a length is
    // picked.
    EXPECT_EQ(itemsOf("ComBox_Prof_L"), (std::vector<std::string>{"0,3", "0,4", "0,5", "0,6", "1,0"}));
    EXPECT_FALSE(controls().enabled("OK_31"));

    profileLength("0,5");
    // After the profile length, the kit view holds three lines: first the profile with its chosen
    // length in metres, then the entries of the stud kit.
    ASSERT_EQ(wiz().TV_Norm_Soed3.size(), 3u);
    EXPECT_EQ(wiz().TV_Norm_Soed3[0],
              MakeKitViewLine("JX100", w("Профиль перфорированный JX100"), w("0,5 М")));
    EXPECT_EQ(wiz().TV_Norm_Soed3[1], kitEntry("RZ6", 1)) << "the wire tray's stud kit RZ6_3";
    // TV_Pict33 shows the same lines as the kit view.
    EXPECT_EQ(wiz().TV_Pict33, wiz().TV_Norm_Soed3);
    // The chosen stud sets hanger key RZ6 and fixing suffix 6.
    EXPECT_EQ(wiz().Hanger_Key, "RZ6");
    EXPECT_EQ(wiz().Fixing_Suffix, "6");
    EXPECT_TRUE(controls().enabled("OK_31"));
}

// A rolled tray has one variant fewer than a wire tray. It offers the C-shaped profile beside
// JX100, and the C-shaped profile's lengths start at 0,2 and stop at 0,6.
TEST_F(StepThree, ARolledTrayOffersBothProfilesAndLengthsWithoutTheLongest) {
    enterStepThree("LP-100.50", "Прокатный");
    place("Потолочный");
    construction("Сборный");
    EXPECT_EQ(itemsOf("ComBox_Vid_Podves").size(), 3u) << "no MBRX variant for another tray";
    variant("Шпильки с использованием профиля");
    consoleOrStud("Шпилька М6х2000");
    length("1");
    EXPECT_EQ(itemsOf("ComBox_Profil"), (std::vector<std::string>{"Профиль перфорированный JX100",
                                                                  "Профиль перфорированный С-образный"}));
    profile("Профиль перфорированный С-образный");
    EXPECT_EQ(itemsOf("ComBox_Prof_L"), (std::vector<std::string>{"0,2", "0,3", "0,4", "0,5", "0,6"}));
}

// Changing the place after a complete choice hides the boxes and labels further down the chain and
// empties the console list and both kit views. OK_31 is disabled, so a kit built for the old place
// cannot be confirmed.
TEST_F(StepThree, AnotherPlaceAfterACompleteChoiceClosesTheChain) {
    enterStepThree();
    place("Настенный");
    construction("Сборный");
    variant("Подвес настенный (сборный)");
    consoleOrStud("Консоль 500");
    ASSERT_TRUE(controls().enabled("OK_31"));

    place("Потолочный");
    for (const char* name : {"ComBox_Vid_Podves", "Label_Vid_Podves", "ComBox_Kons_Sp", "Label_Konsol",
                             "ComBox_Shp_L", "ComBox_Profil", "ComBox_Prof_L"}) {
        EXPECT_FALSE(controls().visible(name)) << name;
    }
    EXPECT_TRUE(controls().items("ComBox_Kons_Sp").empty());
    EXPECT_TRUE(wiz().TV_Norm_Soed3.empty());
    EXPECT_TRUE(wiz().TV_Pict33.empty());
    EXPECT_FALSE(controls().enabled("OK_31"));
}

// Confirming multiplies each kit entry by the hanger count. With 5 hangers, KN3 1 → 5 and PLATE 2
// → 10 go to the parts list, BOLT 4 → 20 goes to the fasteners, and the NUT entry of quantity 0 is
// dropped.
TEST_F(StepThree, ConsoleKitIsMultipliedByTheHangersAndEmptyEntriesSkipped) {
    enterStepThree("QZN-200.35", "Проволочный", "6", 5);
    place("Настенный");
    construction("Сборный");
    variant("Подвес настенный (сборный)");
    EXPECT_EQ(itemsOf("ComBox_Kons_Sp"), (std::vector<std::string>{"Консоль 300", "Консоль 500"}));
    // The assembled wall variant sets key BVR-120 and fixing suffix 1 before any console is
    // picked.
    EXPECT_EQ(wiz().Hanger_Key, "BVR-120");
    EXPECT_EQ(wiz().Fixing_Suffix, "1");
    consoleOrStud("Консоль 300");
    EXPECT_EQ(wiz().TV_Norm_Soed3[0], MakeKitViewLine("KN3", w("Консоль 300"), w("1   Шт")));
    // The kit view line keeps the per-unit quantity in fixed columns; the multiplied figure
    // appears only in the confirmed rows.
    EXPECT_EQ(wiz().TV_Norm_Soed3[0].substr(77, 3), "1  ") << "per-unit quantity in columns 78–80";

    wiz().stepThree.OK_31Click();
    EXPECT_EQ(rowsOf(wiz().TV_Virt_Speka_31), (Rows{{"KN3", "5"}, {"PLATE", "10"}}));
    EXPECT_EQ(rowsOf(wiz().TV_Virt_Speka_32), (Rows{{"BOLT", "20"}})) << "NUT × 0 is left out";
    EXPECT_EQ(wiz().TV_Virt_Speka_31.lines[1],
              MakeRowLine(RowForm::One, "PLATE", w("Пластина"), "10", w("Шт")));
    // Confirmation saves the kit view in TV_Norm_Soed3D; the take-back test relies on this copy.
    EXPECT_EQ(wiz().TV_Norm_Soed3D, wiz().TV_Norm_Soed3);

    // Confirmation moves the user from the hanger panel to the fixing panel. The hanger panel is
    // disabled, the fixing list is shown, and back stays disabled until a fixing is settled, while
    // discard and OK_33 are open.
    EXPECT_FALSE(controls().enabled("Pan_Podves"));
    EXPECT_TRUE(controls().enabled("Pan_Anker"));
    EXPECT_TRUE(controls().visible("TV_Pict32"));
    EXPECT_FALSE(controls().visible("TV_Pict33"));
    EXPECT_FALSE(controls().enabled("But_Nazad_3"));
    EXPECT_TRUE(controls().enabled("OK_33"));
    EXPECT_TRUE(controls().enabled("But_Verch_31"));
    // DUB is a fastener meant for walls, not for hangers.
    EXPECT_EQ(wiz().TV_Pict32,
              (StringList{MakePickLine("AN8", w("Анкер 8")), MakePickLine("ZARN V-8", w("Анкер ZARN")),
                          MakePickLine("AN10", w("Анкер 10"))}));
    // No message is shown: the console hanger has fixings, and every code in its kit is in the
    // catalogue.
    EXPECT_TRUE(prompter.take().empty());
}

// Profile is bought in whole bars. At 0,5 m per hanger, 7 hangers need 3,5 m → 4, 8 need exactly 4
// → 4, and 9 need 4,5 → 6. These steps match whole bars of 2 m.
TEST_F(StepThree, ProfileIsCountedInWholeBars) {
    struct Case {
        std::int64_t hangers;
        const char* metres;
    };
    for (const auto& c : {Case{7, "4"}, Case{8, "4"}, Case{9, "6"}}) {
        SCOPED_TRACE(c.hangers);
        enterStepThree("QZN-200.35", "Проволочный", "6", c.hangers);
        place("Потолочный");
        construction("Сборный");
        variant("Шпильки с использованием профиля");
        consoleOrStud("Шпилька М6х2000");
        length("1");
        profile("Профиль перфорированный JX100");
        profileLength("0,5");
        wiz().stepThree.OK_31Click();
        // The stud row equals the hanger count, one stud kit per hanger.
        EXPECT_EQ(rowsOf(wiz().TV_Virt_Speka_31),
                  (Rows{{"JX100", c.metres}, {"RZ6", std::to_string(c.hangers)}}));
        // A stud kit keeps its zero-quantity NUT row, unlike the console kit, which drops it.
        EXPECT_EQ(rowsOf(wiz().TV_Virt_Speka_32), (Rows{{"NUT", "0"}})) << "stud kits keep zero rows";
    }
}

// Tape is bought in whole rolls. For each of two lengths, the pair of hanger counts sits on either
// side of the count at which a second roll is needed.
TEST_F(StepThree, TapeIsCountedInWholeRolls) {
    struct Case {
        const char* length;
        std::int64_t hangers;
        const char* rolls;
    };
    for (const auto& c :
         {Case{"0,5", 61, "1"}, Case{"0,5", 62, "2"}, Case{"1,0", 31, "1"}, Case{"1,0", 32, "2"}}) {
        SCOPED_TRACE(std::string(c.length) + " × " + std::to_string(c.hangers));
        enterStepThree("QZN-200.35", "Проволочный", "100", c.hangers);
        place("Потолочный");
        construction("Сборный");
        variant("Перфолента TW-200");
        // The tape hides the stud-length label, yet its length box still drives the roll count and
        // sets key TW-200.
        EXPECT_FALSE(controls().visible("Label43"));
        length(c.length);
        EXPECT_EQ(wiz().Hanger_Key, "TW-200");
        wiz().stepThree.OK_31Click();
        EXPECT_EQ(rowsOf(wiz().TV_Virt_Speka_31), (Rows{{"TW-200", c.rolls}}));
        // The tape kit puts one BOLT per hanger in the fasteners.
        EXPECT_EQ(rowsOf(wiz().TV_Virt_Speka_32), (Rows{{"BOLT", std::to_string(c.hangers)}}));
        // The tape variant cannot count the GLUE entry of its kit. That entry is left out and
        // named in one message on each confirmation.
        EXPECT_EQ(prompter.take(),
                  std::vector<std::string>{"message: Для выбранного подвеса нельзя рассчитать "
                                           "количество продуктов: GLUE. Эти строки комплекта не "
                                           "добавлены."})
            << "a unit the tape variant does not count";
    }
}

// The MBRX variant first sets fixing suffix 3, and the stud length then resets it to 6; no profile
// is asked for. MBRX counts 2 per hanger (10 for 5), and the JX100 entry in its kit is refused by
// name rather than added.
TEST_F(StepThree, TheMbrxVariantCountsPiecesAndRefusesAProfileItCannotCount) {
    enterStepThree("QZN-200.35", "Проволочный", "6", 5);
    place("Потолочный");
    construction("Сборный");
    variant("Шпильки с использованием MBRX и TGZF");
    EXPECT_EQ(wiz().Fixing_Suffix, "3");
    consoleOrStud("Шпилька М6х2000");
    length("1");
    EXPECT_FALSE(controls().visible("ComBox_Profil"));
    EXPECT_EQ(wiz().TV_Norm_Soed3.size(), 3u) << "RZ6_5";
    EXPECT_EQ(wiz().Fixing_Suffix, "6");
    wiz().stepThree.OK_31Click();
    EXPECT_EQ(rowsOf(wiz().TV_Virt_Speka_31), (Rows{{"RZ6", "5"}, {"MBRX", "10"}})) << "no JX100 row";
    EXPECT_EQ(prompter.take(),
              std::vector<std::string>{"message: Для выбранного подвеса нельзя рассчитать "
                                       "количество продуктов: JX100. Эти строки комплекта не "
                                       "добавлены."});
}

// A ladder tray gets no floor variant at all. A rolled tray gets the support, keyed DMK, whose
// per-support kit of PS1 1 and PLATE 3 gives 4 and 12 for 4 hangers.
TEST_F(StepThree, AFloorSupportIsOfferedOnlyWhereItCanBeComputed) {
    enterStepThree("LL-100.50", "Лестничный");
    place("Напольный");
    construction("Сборный");
    EXPECT_TRUE(controls().items("ComBox_Vid_Podves").empty()) << "no support kit for ladder trays";

    enterStepThree("LP-100.50", "Прокатный", "6", 4);
    place("Напольный");
    construction("Сборный");
    variant("Суппорт напольный");
    EXPECT_EQ(wiz().Hanger_Key, "DMK");
    ASSERT_EQ(wiz().TV_Pict33.size(), 3u);
    EXPECT_EQ(wiz().TV_Pict33[0], MakeKitViewLine("PS1", w("Планка суппорта 1"), w("1   Шт")));
    EXPECT_TRUE(controls().enabled("OK_31"));
    wiz().stepThree.OK_31Click();
    EXPECT_EQ(rowsOf(wiz().TV_Virt_Speka_31), (Rows{{"PS1", "4"}, {"PLATE", "12"}}));

    // Without a plank among the candidates the support would lack a part: it is refused.
    enterStepThree("LP-100.50", "Прокатный", "6", 4);
    // Erasing index 9 from both the candidate list and its _AI twin removes the support plank
    // while keeping the two lists in step.
    for (auto* list : {&wiz().TV_Podves, &wiz().TV_Podves_AI}) list->erase(list->begin() + 9);
    place("Напольный");
    construction("Сборный");
    variant("Суппорт напольный");
    // Without the plank the variant is refused: OK stays off, the kit view stays empty, and one
    // message explains why.
    EXPECT_FALSE(controls().enabled("OK_31"));
    EXPECT_TRUE(wiz().TV_Norm_Soed3.empty());
    EXPECT_EQ(prompter.take(),
              std::vector<std::string>{"message: Среди подвесов этого лотка нет планки суппорта, "
                                       "поэтому суппорт рассчитать нельзя !"});
}

// The variant's picture is deleted before the click, so the click handler throws FileError. The
// change handler that follows must then neither open the console box nor enable OK.
TEST_F(StepThree, AMissingVariantPictureStopsTheChoice) {
    enterStepThree("QZN-200.35", "Проволочный");
    std::filesystem::remove(folder / "0_TELVA" / "Pictur0" / std::filesystem::u8path("Наст_сб_пров.jpg"));
    place("Настенный");
    construction("Сборный");
    select("ComBox_Vid_Podves", "Подвес настенный (сборный)");
    EXPECT_THROW(wiz().stepThree.ComBox_Vid_PodvesClick(), FileError);
    wiz().stepThree.ComBox_Vid_PodvesChange();
    EXPECT_FALSE(controls().visible("ComBox_Kons_Sp")) << "no console of a variant without its kit";
    EXPECT_FALSE(controls().enabled("OK_31"));
}

// A unitary construction only shows pictures. Confirming before a picture is clicked shows a
// message and changes nothing. Clicking row 0 sets the label, the image and a three-line kit view.
// Confirming then gives key HW1, suffix 5, and PLATE 1 and BOLT 2 per hanger.
TEST_F(StepThree, AUnitaryHangerMustBeClickedBeforeItIsConfirmed) {
    enterStepThree("QZN-200.35", "Проволочный", "6", 5);
    place("Настенный");
    construction("Унитарный");
    wiz().stepThree.OK_31Click();
    EXPECT_EQ(prompter.take(), std::vector<std::string>{"message: Выберите подвес !"});
    EXPECT_TRUE(controls().enabled("But_Verch_31"));
    EXPECT_TRUE(controls().enabled("Pan_Podves"));
    EXPECT_TRUE(wiz().TV_Virt_Speka_31.empty());

    wiz().stepThree.TV_Pict31Click(0);
    EXPECT_EQ(wiz().Label_Pdv, wiz().TV_Stena_U[0]);
    EXPECT_EQ(wiz().Image_31, "Pictur0\\HW1.jpg");
    EXPECT_EQ(wiz().TV_Norm_Soed3.size(), 3u) << "Podv\\HW1_H1";
    EXPECT_TRUE(controls().enabled("OK_31"));
    wiz().stepThree.OK_31Click();
    EXPECT_EQ(wiz().Hanger_Key, "HW1");
    EXPECT_EQ(wiz().Fixing_Suffix, "5");
    EXPECT_EQ(rowsOf(wiz().TV_Virt_Speka_31), (Rows{{"PLATE", "5"}}));
    EXPECT_EQ(rowsOf(wiz().TV_Virt_Speka_32), (Rows{{"BOLT", "10"}}));
    EXPECT_EQ(wiz().TV_Pict32.size(), 3u);
    EXPECT_TRUE(prompter.take().empty());
}

// With the unitary kit file deleted, OK is still enabled. The missing-kit message is shown twice,
// once by the click and once by the confirmation, and no row is added; the fixing list is still
// filled.
TEST_F(StepThree, AMissingUnitaryKitIsReportedAndAddsNoRows) {
    enterStepThree();
    std::filesystem::remove(folder / "0_TELVA" / "Structure" / "Podv" / "HW1_H1");
    place("Настенный");
    construction("Унитарный");
    wiz().stepThree.TV_Pict31Click(0);
    EXPECT_TRUE(controls().enabled("OK_31"));
    wiz().stepThree.OK_31Click();
    EXPECT_TRUE(wiz().TV_Virt_Speka_31.empty());
    EXPECT_TRUE(wiz().TV_Virt_Speka_32.empty());
    EXPECT_EQ(wiz().TV_Pict32.size(), 3u) << "the fixings are listed all the same";
    const std::string missing = "message: Коплект деталей для подвеса не найден!";
    EXPECT_EQ(prompter.take(), (std::vector<std::string>{missing, missing}));
}

// A kit code the catalogue lacks is skipped and named once, though the kit lists it twice. The
// other rows come out as with the normal kit.
TEST_F(StepThree, KitCodesTheCatalogLacksAreSkippedAndNamedOnce) {
    catalog.listFile("Structure\\Kmpl\\BVR-120_2",
                     {kitEntry("PLATE", 2), kitEntry("GONE", 1), kitEntry("GONE", 2)});
    enterStepThree();
    confirmWallConsole();
    EXPECT_EQ(rowsOf(wiz().TV_Virt_Speka_31), (Rows{{"KN3", "5"}, {"PLATE", "10"}}));
    EXPECT_EQ(prompter.take(), std::vector<std::string>{
                                   "message: В каталоге нет продуктов с кодами: GONE. Строки с этими кодами "
                                   "пропущены."});
}

// Clicking a fixing shows its kit of AN8 1 and BOLT 1. Confirming multiplies it by 5 hangers and
// merges by code into the fasteners: the existing BOLT row rises 20 → 25 in place, and AN8 5 is
// appended after it.
TEST_F(StepThree, AFixingMergesIntoTheHangerRowsByCode) {
    enterStepThree("QZN-200.35", "Проволочный", "6", 5);
    confirmWallConsole();
    wiz().stepThree.TV_Pict32Click(rowOf(wiz().TV_Pict32, "AN8"));
    EXPECT_EQ(wiz().Label_Anker, MakePickLine("AN8", w("Анкер 8")));
    EXPECT_EQ(wiz().Image_31, "Pictur0\\AN8.jpg");
    EXPECT_EQ(wiz().TV_Norm_Soed3, (StringList{kitEntry("AN8", 1), kitEntry("BOLT", 1)})) << "Podv\\AN8_1";

    wiz().stepThree.OK_33Click();
    EXPECT_EQ(rowsOf(wiz().TV_Virt_Speka_31), (Rows{{"KN3", "5"}, {"PLATE", "10"}}));
    EXPECT_EQ(rowsOf(wiz().TV_Virt_Speka_32), (Rows{{"BOLT", "25"}, {"AN8", "5"}}))
        << "BOLT raised in place, the anchor appended";
    EXPECT_EQ(wiz().TV_Virt_Speka_32.lines[0], MakeRowLine(RowForm::One, "BOLT", w("Болт"), "25", w("Шт")));
    // After the fixing is confirmed, the four ways out of the step open and OK_33 closes.
    for (const char* button : {"But_Gotovo_3", "But_Nazad_3", "But_Verch_31", "Otmena_31"})
        EXPECT_TRUE(controls().enabled(button)) << button;
    EXPECT_FALSE(controls().enabled("OK_33"));
}

// The console kit has two BOLT lines, 4 and 3 per hanger, giving rows of 20 and 15. The fixing's 5
// bolts go into the first of these rows only.
TEST_F(StepThree, AFixingGoesToTheFirstRowOfItsCodeOnly) {
    catalog.listFile("Structure\\Kmpl\\BVR-120_2",
                     {kitEntry("PLATE", 2), kitEntry("BOLT", 4), kitEntry("BOLT", 3)});
    enterStepThree("QZN-200.35", "Проволочный", "6", 5);
    confirmWallConsole();
    EXPECT_EQ(rowsOf(wiz().TV_Virt_Speka_32), (Rows{{"BOLT", "20"}, {"BOLT", "15"}}));
    confirmFixing("AN8");
    EXPECT_EQ(rowsOf(wiz().TV_Virt_Speka_32), (Rows{{"BOLT", "25"}, {"BOLT", "15"}, {"AN8", "5"}}))
        << "5 bolts of the fixing, not 5 for each row";
}

// A hanger list whose only entry is DUB yields no fixing. The list stays empty, a message says
// none is needed, and the step can be left at once, while confirming or taking back a fixing stays
// disabled.
TEST_F(StepThree, AHangerThatTakesNoFixingCompletesTheStepWithoutOne) {
    catalog.listFile("Structure\\Svm\\BVR-120", {"DUB_"});
    enterStepThree();
    confirmWallConsole();
    EXPECT_TRUE(wiz().TV_Pict32.empty());
    EXPECT_EQ(prompter.take(), std::vector<std::string>{"message: Для выбранного подвеса крепёж не нужен."});
    for (const char* button : {"But_Gotovo_3", "But_Nazad_3", "But_Verch_31"})
        EXPECT_TRUE(controls().enabled(button)) << button;
    for (const char* button : {"OK_33", "Otmena_31"}) EXPECT_FALSE(controls().enabled(button)) << button;
    EXPECT_EQ(rowsOf(wiz().TV_Virt_Speka_31), (Rows{{"KN3", "5"}, {"PLATE", "10"}}));
}

TEST_F(StepThree, AHangerKitWithABadLineChangesNothingAndNamesItsFileAndLine) {
    catalog.listFile("Structure\\Podv\\HW1_H1", {kitEntry("PLATE", 1), "BOLT__no quantity"});
    enterStepThree();
    place("Настенный");
    construction("Унитарный");
    wiz().stepThree.TV_Pict31Click(0);
    prompter.take();
    const WizardState before = wiz();
    for (int attempt = 1; attempt <= 2; ++attempt) {
        try {
            wiz().stepThree.OK_31Click();
            ADD_FAILURE() << "confirmed";
        } catch (const ConversionError& e) {
            EXPECT_NE(text::toUtf8(e.message()).find("Structure/Podv/HW1_H1, строка 2: "), std::string::npos);
        }
        expectSameState(before, wiz());
    }
}

// The ZARN V-8 anchor goes into the parts list beside the hanger rows, not into the fasteners. Its
// kit adds NUT 10 to the fasteners and leaves BOLT at 20.
TEST_F(StepThree, ZarnAnchorsCountAsHangerParts) {
    enterStepThree("QZN-200.35", "Проволочный", "6", 5);
    confirmWallConsole();
    confirmFixing("ZARN V-8");
    EXPECT_EQ(rowsOf(wiz().TV_Virt_Speka_31), (Rows{{"KN3", "5"}, {"PLATE", "10"}, {"ZARN V-8", "5"}}));
    EXPECT_EQ(rowsOf(wiz().TV_Virt_Speka_32), (Rows{{"BOLT", "20"}, {"NUT", "10"}}));
}

// OK_33 without a clicked fixing shows a message and leaves the fasteners as they were.
TEST_F(StepThree, AFixingWithoutAClickIsRefused) {
    enterStepThree();
    confirmWallConsole();
    wiz().stepThree.OK_33Click();
    EXPECT_EQ(prompter.take(), std::vector<std::string>{"message: Выберите крепёж !"});
    EXPECT_EQ(rowsOf(wiz().TV_Virt_Speka_32), (Rows{{"BOLT", "20"}}));
}

// A bad line in the fixing kit throws before any row changes, and OK_33 stays enabled for another
// try.
TEST_F(StepThree, ABadFixingKitChangesNoRow) {
    catalog.listFile("Structure\\Podv\\AN8_1", {kitEntry("BOLT", 1), "AN8__no quantity"});
    enterStepThree();
    confirmWallConsole();
    wiz().stepThree.TV_Pict32Click(rowOf(wiz().TV_Pict32, "AN8"));
    EXPECT_THROW(wiz().stepThree.OK_33Click(), ConversionError);
    EXPECT_EQ(rowsOf(wiz().TV_Virt_Speka_32), (Rows{{"BOLT", "20"}}))
        << "the first entry is not added either";
    EXPECT_TRUE(controls().enabled("OK_33"));
}

// Taking back the fixing restores the rows the hanger alone gave and reopens the fixing choice,
// while every way out of the step is blocked.
TEST_F(StepThree, TakingTheFixingBackRebuildsTheHangerRows) {
    struct Case {
        const char* name;
        const char* second;  // the fixing confirmed after the take-back
        Rows fasteners;
    };
    const Case cases[] = {
        {"the same fixing again", "AN8", {{"BOLT", "25"}, {"AN8", "5"}}},
        {"another fixing", "AN10", {{"BOLT", "20"}, {"AN10", "10"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        enterStepThree("QZN-200.35", "Проволочный", "6", 5);
        confirmWallConsole();
        confirmFixing("AN8");
        wiz().stepThree.Otmena_31Click();
        EXPECT_EQ(rowsOf(wiz().TV_Virt_Speka_31), (Rows{{"KN3", "5"}, {"PLATE", "10"}}));
        EXPECT_EQ(rowsOf(wiz().TV_Virt_Speka_32), (Rows{{"BOLT", "20"}}));
        EXPECT_TRUE(wiz().TV_Norm_Soed3.empty()) << "an assembled hanger replays the saved kit view";
        EXPECT_EQ(wiz().Label_Anker, MakePickLine("AN8", w("Анкер 8")));
        EXPECT_TRUE(controls().enabled("OK_33"));
        EXPECT_TRUE(controls().enabled("Otmena_31"));
        EXPECT_FALSE(controls().enabled("But_Verch_31"));
        EXPECT_FALSE(controls().enabled("But_Gotovo_3"));
        EXPECT_FALSE(controls().enabled("But_Nazad_3"));

        // AN8 confirmed again gives BOLT 25 as before. AN10 adds AN10 at 2 per hanger and no bolt,
        // so BOLT stays 20.
        if (std::string(c.second) == "AN8")
            wiz().stepThree.OK_33Click();  // confirmed at once: Label_Anker still holds it
        else
            confirmFixing(c.second);
        EXPECT_EQ(rowsOf(wiz().TV_Virt_Speka_32), c.fasteners);
    }
}

// Discarding the hanger clears both row lists, the four views and the chain boxes. It leaves the
// place box with its three places and nothing selected, and resets the fixing label, but keeps the
// spacing and count. A fresh choice afterwards gives the same rows as the first.
TEST_F(StepThree, DiscardingTheHangerStartsTheChoiceAgain) {
    enterStepThree();
    confirmWallConsole();
    confirmFixing("AN8");
    wiz().stepThree.But_Verch_31Click();
    EXPECT_TRUE(wiz().TV_Virt_Speka_31.empty());
    EXPECT_TRUE(wiz().TV_Virt_Speka_32.empty());
    for (auto* list : {&wiz().TV_Norm_Soed3, &wiz().TV_Pict31, &wiz().TV_Pict32, &wiz().TV_Pict33})
        EXPECT_TRUE(list->empty());
    EXPECT_EQ(controls().selection("ComBox_Vid_Krep"), -1);
    EXPECT_EQ(controls().items("ComBox_Vid_Krep").size(), 3u);
    for (const char* box :
         {"ComBox_31", "ComBox_Vid_Podves", "ComBox_Kons_Sp", "ComBox_Profil", "ComBox_Prof_L"}) {
        EXPECT_TRUE(controls().items(box).empty()) << box;
        EXPECT_FALSE(controls().visible(box)) << box;
    }
    EXPECT_EQ(wiz().Label_Anker, w("Анкер"));
    EXPECT_TRUE(controls().enabled("Pan_Podves"));
    EXPECT_FALSE(controls().enabled("Pan_Anker"));
    EXPECT_TRUE(controls().visible("TV_Pict31"));
    EXPECT_FALSE(controls().visible("TV_Pict32"));
    for (const char* button : {"But_Gotovo_3", "But_Nazad_3", "OK_31", "Otmena_31", "But_Verch_31"})
        EXPECT_FALSE(controls().enabled(button)) << button;
    EXPECT_EQ(wiz().Hanger_Count, 5) << "the spacing and count stay";

    // The chain starts again at the place, which brings the construction box back.
    place("Настенный");
    EXPECT_TRUE(controls().visible("ComBox_31"));
    confirmWallConsole();
    confirmFixing("AN8");
    EXPECT_EQ(rowsOf(wiz().TV_Virt_Speka_32), (Rows{{"BOLT", "25"}, {"AN8", "5"}}));
}

// Back returns to the second page (index 1) with the confirmed rows kept, including the fixing's
// AN8 row.
TEST_F(StepThree, BackGoesToStepTwoAndKeepsTheChoice) {
    enterStepThree();
    confirmWallConsole();
    confirmFixing("AN8");
    wiz().stepThree.But_Nazad_3Click();
    EXPECT_FALSE(controls().visible("Tab3"));
    EXPECT_TRUE(controls().visible("Tab2"));
    EXPECT_EQ(controls().selection("PageContr_Helper"), 1);
    EXPECT_EQ(wiz().TV_Virt_Speka_32.size(), 2u);
}

}  // namespace
}  // namespace brenvoll::wizard
