// The route wizard's finish: the dialog's answers, the seven groups merged into the project in their fixed
// order, and the reset to an empty step 1.
#include "WizardStepThreeFixture_test.h"
#include "core/project/ProjectLists.h"
#include "core/text/Errors.h"

namespace brenvoll::wizard {
namespace {

using project::Column;

// Adds to the step-3 fixture a project for the finish to write into, plus helpers that fill the
// wizard's seven groups and play the finish dialog.
class Finish : public StepThreeFixture {
  protected:
    project::ProjectLists project;

    // A group row as the steps write it (the row line is not what the finish copies).
    static void row(Group& group, const std::string& code, const std::string& quantity,
                    const std::string& unit = "Шт", const std::string& name = "") {
        const std::string shownName = w(name.empty() ? "Изделие " + code : name);
        // The fields after the line text are code, code1, name, quantity, unit and absIndex; the
        // tests later read '1PLATE' as code1 and '7' as absIndex from the merged project rows.
        GroupAppend(group, {"line of " + code, code, "1" + code, shownName, quantity, w(unit), "7"});
    }
    // The seven groups of a small route; BOLT comes from the step-1 kit (group 5) and step 2 (group 6).
    void fillGroups() {
        auto& s = wiz();
        row(s.TV_Virt_Speka, "TRAY", "12", "М");
        // PLATE comes from two groups, 6 here and 4 below, so its merged quantity is 10; BOLT
        // likewise becomes 12 + 6 = 18.
        row(s.TV_Virt_Speka1, "PLATE", "6");
        row(s.TV_Virt_Speka_21, "UG90", "2");
        row(s.TV_Virt_Speka_21, "PLATE", "4");
        row(s.TV_Virt_Speka_31, "KN3", "5");
        row(s.TV_Metiz_11, "BOLT", "12");
        row(s.TV_Virt_Speka_22, "NUT", "8");
        row(s.TV_Virt_Speka_22, "BOLT", "6", "Шт", "Болт новый");
        row(s.TV_Virt_Speka_32, "AN8", "5");
    }
    void oldLines() {
        // The old tray row shares the code TRAY with a wizard row and has its own quantity, unit
        // and note, so the tests can see that old rows are kept as they are and never merged into.
        project.append({"old TRAY", "TRAY", "1TRAY", "Old tray", "3", "M", "1", "note"});
        // A comment row after the old tray row, so the kept lines show their order.
        project.append(project::commentRow("comment"));
    }
    std::vector<std::string> codes() const {
        std::vector<std::string> result;
        for (const auto& code : project.list(Column::TVW_Cod)) result.push_back(text::toUtf8(code));
        return result;
    }
    // The dialog as the window plays it: "Да", then on the second panel "Нет" or "Да" and "ОК".
    bool transfer(std::optional<bool> deleteOld = std::nullopt) {
        // A first 'Да' closes the dialog at once when the project is empty; otherwise the second
        // panel asks whether the old lines go. An unset deleteOld means delete; RBut_2 is the
        // delete choice and RBut_1 the keep choice. EndFinish reports whether the transfer
        // happened.
        wiz().finish.BeginFinish(project);
        const bool closed = wiz().finish.But_Yes1Click();
        EXPECT_EQ(closed, project.empty()) << "the second panel only for a project with lines";
        if (!closed) {
            EXPECT_TRUE(controls().visible("Panel2"));
            EXPECT_FALSE(controls().visible("Panel1"));
            controls().setChecked("RBut_1", !deleteOld.value_or(true));
            controls().setChecked("RBut_2", deleteOld.value_or(true));
            EXPECT_TRUE(wiz().finish.But_Yes2Click());
        }
        return wiz().finish.EndFinish(project);
    }
    // The merged block of fillGroups, in first-occurrence order.
    const std::vector<std::string> kMerged = {"TRAY", "PLATE", "UG90", "KN3", "BOLT", "NUT", "AN8"};
};

TEST_F(Finish, AnEmptyProjectReceivesTheMergedRowsInGroupOrder) {
    enterStepThree();
    fillGroups();
    ASSERT_TRUE(transfer());
    EXPECT_EQ(codes(), kMerged);
    EXPECT_EQ(project.list(Column::TVW_Kol), (StringList{"12", "10", "2", "5", "18", "8", "5"}));
    // A merged row carries no note, even where an old row had one.
    for (const auto& note : project.list(Column::TVW_Prim)) EXPECT_EQ(note, "");
    EXPECT_EQ(project.row(0).line, project::composeDisplayLine("TRAY", w("Изделие TRAY"), "12", w("М")))
        << "rebuilt as a project line, not the group's";
    // Group 5 brought BOLT first; group 6 adds to it and its own name and unit make the line.
    EXPECT_EQ(project.row(4).line, project::composeDisplayLine("BOLT", w("Болт новый"), "18", w("Шт")));
    EXPECT_EQ(project.row(4).name, w("Изделие BOLT")) << "the first row's name stays in its column";
    EXPECT_EQ(project.row(1).code1, "1PLATE");
    EXPECT_EQ(project.row(1).absIndex, "7");
    // A transfer into an empty project shows no message and asks no question.
    EXPECT_TRUE(prompter.take().empty());
}

TEST_F(Finish, AProjectWithLinesKeepsOrLosesThemAsAnswered) {
    struct Case {
        const char* name;
        bool deleteOld;
        std::vector<std::string> codes;
    };
    // Kept old rows come first, the comment row reading back as '--------', then the merged block.
    std::vector<std::string> kept = {"TRAY", "--------"};
    kept.insert(kept.end(), kMerged.begin(), kMerged.end());
    const Case cases[] = {
        {"delete: as for an empty project", true, kMerged},
        // The old TRAY row is not merged with: the wizard's TRAY comes after it as a row of its own.
        {"keep: old lines first, wizard rows merged among themselves", false, kept},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts again from the same old rows, because the delete case removes them.
        project.clear();
        oldLines();
        enterStepThree();
        fillGroups();
        ASSERT_TRUE(transfer(c.deleteOld));
        EXPECT_EQ(codes(), c.codes);
        // The last row is AN8 with 5 in both cases.
        EXPECT_EQ(project.list(Column::TVW_Kol).back(), "5");
        if (!c.deleteOld) {
            EXPECT_EQ(project.row(0).quantity, "3");
            EXPECT_EQ(project.row(0).note, "note");
            // The old TRAY stays at position 0 and the wizard's TRAY follows the comment row at
            // position 2.
            EXPECT_EQ(project.rowsWithCode("TRAY"), (std::vector<int>{0, 2}));
        }
        // The delete answer stays recorded on the wizard after the finish.
        EXPECT_EQ(wiz().Answer_Delete, c.deleteOld);
        EXPECT_TRUE(wiz().TV_Out1.empty()) << "the staging lists are emptied";
    }
}

TEST_F(Finish, NoOrClosingTheDialogTransfersNothing) {
    struct Case {
        const char* name;
        std::function<bool(RouteWizard&)> answer;  // true: the dialog closes
    };
    const Case cases[] = {
        {"Нет", [](RouteWizard& s) { return s.finish.But_No1Click(); }},
        {"frame on the first panel",
         [](RouteWizard& s) {
             s.finish.FinishClosedByFrame();
             return true;
         }},
        // Answers of an earlier use stay in the dialog; the frame must not let them through.
        {"Да, then the frame on the second panel",
         [](RouteWizard& s) {
             EXPECT_FALSE(s.finish.But_Yes1Click());
             s.finish.FinishClosedByFrame();
             return true;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        project.clear();
        oldLines();
        enterStepThree();
        fillGroups();
        // Both flags are set as an earlier 'Да' with delete would leave them, so only this run's
        // answer may decide.
        wiz().Answer_Transfer = true;
        wiz().Answer_Delete = true;
        const auto before = project.lists();
        wiz().finish.BeginFinish(project);
        EXPECT_TRUE(c.answer(wiz()));
        // EndFinish reports no transfer; the project, the groups and the step-3 view must stay as
        // they were.
        EXPECT_FALSE(wiz().finish.EndFinish(project));
        EXPECT_EQ(project.lists(), before);
        EXPECT_EQ(wiz().TV_Virt_Speka_22.size(), 2u);
        EXPECT_TRUE(controls().visible("Tab3")) << "the user stays on step 3";
        EXPECT_FALSE(wiz().Wizard_Done);
    }
}

TEST_F(Finish, MetreQuantitiesAddAsRealNumbersAndRowsWithoutCodeStayApart) {
    enterStepThree();
    // TRAY sums to 7,5 + 3 = 10,5 and STRIP to 1,2 + 2,4 = 3,6, written with a comma. The two rows
    // with an empty code are not merged and keep 1 and 2, and all rows keep first-occurrence
    // order.
    row(wiz().TV_Virt_Speka, "TRAY", "7,5", "М");
    row(wiz().TV_Virt_Speka_21, "TRAY", "3", "М");
    row(wiz().TV_Virt_Speka_21, "", "1");
    row(wiz().TV_Virt_Speka_22, "", "2");
    row(wiz().TV_Virt_Speka_22, "STRIP", "1,2", "М");
    row(wiz().TV_Virt_Speka_32, "STRIP", "2,4", "М");
    ASSERT_TRUE(transfer());
    EXPECT_EQ(codes(), (std::vector<std::string>{"TRAY", "", "", "STRIP"}));
    EXPECT_EQ(project.list(Column::TVW_Kol), (StringList{"10,5", "1", "2", "3,6"}));
}

TEST_F(Finish, AQuantityThatIsNoNumberStopsTheFinishBeforeAnyChange) {
    oldLines();
    enterStepThree();
    fillGroups();
    // Only the last group holds the unreadable quantity, and another AN8 row follows it, yet the
    // finish must fail before touching the project or any group.
    wiz().TV_Virt_Speka_32.quantities[0] = "x";
    row(wiz().TV_Virt_Speka_32, "AN8", "5");
    const auto before = project.lists();
    wiz().finish.BeginFinish(project);
    wiz().finish.But_Yes1Click();
    wiz().finish.But_Yes2Click();  // RBut_2 "Да": the old lines would go
    EXPECT_THROW(wiz().finish.EndFinish(project), ConversionError);
    EXPECT_EQ(project.lists(), before);
    EXPECT_EQ(wiz().TV_Virt_Speka.size(), 1u) << "the wizard keeps its rows";
    EXPECT_TRUE(wiz().TV_Out1.empty());
    EXPECT_FALSE(wiz().Wizard_Done);
}

TEST_F(Finish, EmptyGroupsAddNothingAndStillResetTheWizard) {
    oldLines();
    enterStepThree();
    // With every group empty and delete chosen, the finish only removes the old lines and still
    // resets the wizard to step 1.
    ASSERT_TRUE(transfer(true));
    EXPECT_TRUE(project.empty()) << "the old lines were to be deleted";
    EXPECT_TRUE(wiz().Wizard_Done);
    EXPECT_TRUE(controls().visible("Tab1"));
}

TEST_F(Finish, TheWizardIsResetToAnEmptyStepOne) {
    enterStepThree();
    fillGroups();
    confirmWallConsole();
    confirmFixing("AN8");
    auto& s = wiz();
    // Leftover route state is set here so the checks below can see the reset undo it.
    s.TV_Pict11 = s.TV_Pict21 = s.TV_Norm_Soed = {"x"};
    s.Label_Product = s.Label_Soed = "chosen";
    s.Image_11 = "Pictur0\\KN3.jpg";
    controls().select("ComBox_11", 1);
    controls().setText("MaskEd_Dlina", "10");
    controls().setText("NumerEd_21", "4");
    controls().disable("Pan_Lot");
    controls().enable("But_Gotovo_2");
    ASSERT_TRUE(transfer());

    for (const Group* group :
         {&s.TV_Virt_Speka, &s.TV_Virt_Speka1, &s.TV_Virt_Speka_21, &s.TV_Virt_Speka_31, &s.TV_Metiz_11,
          &s.TV_Virt_Speka_22, &s.TV_Virt_Speka_32, &s.TV_Out, &s.TV_Out1})
        EXPECT_TRUE(group->empty()) << group->name;
    for (const char* list :
         {"TV_Pict11", "TV_Pict21", "TV_Pict31", "TV_Pict32", "TV_Pict32_AI", "TV_Norm_Soed", "TV_Norm_Soed3",
          "TV_Podves", "TV_Stena_U_AI", "TV_Ptl_Sb", "TV_Pol_Sb_AI"})
        EXPECT_TRUE(listByName(s, list)->empty()) << list;
    EXPECT_FALSE(s.TV_Anker.empty()) << "the fixing kit is left as it is";
    EXPECT_EQ(s.Label_Product, w("Лоток"));
    EXPECT_EQ(s.Label_Soed, w("Соединитель"));
    EXPECT_EQ(s.Label_Pdv, w("Подвес"));
    EXPECT_EQ(s.Label_Anker, w("Анкер"));
    EXPECT_TRUE(controls().items("ComBox_31").empty());
    EXPECT_TRUE(controls().items("ComBox_Vid_Podves").empty());
    EXPECT_EQ(controls().selection("ComBox_11"), 1) << "an empty project keeps the tray type";
    // ComBox_Vid_Krep still offers three entries after the reset, unlike the two boxes above,
    // which are emptied.
    EXPECT_EQ(controls().items("ComBox_Vid_Krep").size(), 3u);
    for (const std::string* image : {&s.Image_11, &s.Image_21, &s.Image_31})
        EXPECT_EQ(*image, "BLANK\\Pict_BLANK.jpg");
    EXPECT_TRUE(controls().enabled("Pan_Lot"));
    EXPECT_FALSE(controls().enabled("Pan_Soed"));
    EXPECT_FALSE(controls().enabled("But_Next"));
    EXPECT_EQ(controls().text("MaskEd_Dlina"), "");
    EXPECT_TRUE(controls().enabled("Pan_Akses"));
    EXPECT_FALSE(controls().enabled("Pan_Akses_Soed"));
    EXPECT_FALSE(controls().enabled("But_Gotovo_2"));
    EXPECT_EQ(controls().text("NumerEd_21"), "0");
    EXPECT_TRUE(controls().visible("TV_Pict11"));
    EXPECT_TRUE(controls().visible("TV_Pict21"));
    EXPECT_TRUE(controls().visible("Tab1"));
    EXPECT_FALSE(controls().visible("Tab2"));
    EXPECT_FALSE(controls().visible("Tab3"));
    // The helper pages return to their first page and the tray prompt text is shown again.
    EXPECT_EQ(controls().selection("PageContr_Helper"), 0);
    EXPECT_EQ(controls().text("Label_Lot"), w("Выберите лоток"));
    EXPECT_TRUE(s.Wizard_Done);

    // Entering step 3 again finds its choices closed and the hanger box open.
    s.stepTwo.GoToStep3();
    for (const char* box :
         {"ComBox_Vid_Podves", "ComBox_Kons_Sp", "ComBox_Shp_L", "ComBox_Profil", "ComBox_Prof_L"})
        EXPECT_FALSE(controls().visible(box)) << box;
    EXPECT_TRUE(controls().enabled("Pan_Podves"));
    EXPECT_FALSE(controls().enabled("Pan_Anker"));
    EXPECT_FALSE(controls().enabled("OK_31"));
    EXPECT_FALSE(s.Wizard_Done);
}

TEST_F(Finish, DeletingTheOldLinesAlsoClearsTheTrayType) {
    oldLines();
    enterStepThree();
    fillGroups();
    controls().select("ComBox_11", 1);
    ASSERT_TRUE(transfer(true));
    // In the reset test an empty project keeps ComBox_11 at 1; deleting old lines instead leaves
    // no type selected.
    EXPECT_EQ(controls().selection("ComBox_11"), -1);
}

TEST_F(Finish, AMissingBlankPictureDoesNotStopTheTransfer) {
    // Removes the blank picture from the test catalog folder, so the reset has no picture to show.
    std::filesystem::remove(folder / "0_TELVA" / "BLANK" / "Pict_BLANK.jpg");
    enterStepThree();
    fillGroups();
    wiz().Image_31 = "Pictur0\\KN3.jpg";
    ASSERT_TRUE(transfer());
    EXPECT_EQ(codes(), kMerged);
    EXPECT_EQ(wiz().Image_31, "") << "nothing rather than the finished route's picture";
    // The missing file raises no message.
    EXPECT_TRUE(prompter.take().empty());
}

}  // namespace
}  // namespace brenvoll::wizard
