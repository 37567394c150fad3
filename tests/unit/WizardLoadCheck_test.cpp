// The load check as step 3 shows it: the figures gathered from the tray and cover step 1 put into the route
// and from the hanger chosen, and the panel's labels following the spacing and the cable load.
#include "WizardTestBase_test.h"

namespace brenvoll::wizard {
namespace {

// Builds a catalog and a route each time route() runs, and keeps the absolute index product() gave
// each product so cases can put it into groups or labels. The indexes stay -1 until route() runs.
class WizardLoadCheck : public WizardTestBase {
  public:
    // The catalog's figures of the hand-worked route; a case changes one.
    struct Figures {
        // The tray's load line gives spacing=load pairs in rising spacing: 1,5 m takes 100 kg/m
        // and 2,0 m takes 75. The worked totals in the cases rest on the tray's 3,2 kg/m and the
        // cover's 2,4 kg/m.
        std::string trayLoad = "1,5=100 2,0=75", trayWeight = "3,2", coverUnit = "М", coverWeight = "2,4";
        // Hanger figures are kg per hanger. A case that sets one to empty gives that part no
        // figure, and the check then passes over the part.
        std::string consoleLoad = "80", bracketLoad = "100", unitaryLoad = "120";
    };
    int tray = -1, cover = -1, console = -1, bracket = -1, bolt = -1, unitary = -1;

    // Step 3 with 12 m of tray and its cover in the route and an assembled wall hanger (console, bracket,
    // bolts) in the kit view, as the choice leaves it before "OK".
    RouteWizard& route() { return route(Figures()); }
    // The products are written under their headings before start(), so the wizard opens on a
    // catalog that already holds them. Every call adds a fresh set, so a case that calls it again
    // needs a new catalog first.
    RouteWizard& route(const Figures& f) {
        catalog.heading("Лотки");
        tray = product({.code = "T-300",
                        .name = "Лоток 300",
                        .unit = "М",
                        .length = "3",
                        .weight = f.trayWeight,
                        .kind = "Лоток",
                        .type = "Прокатный",
                        .load = f.trayLoad});
        cover = product({.code = "K-300",
                         .name = "Крышка 300",
                         .unit = f.coverUnit,
                         .length = "3",
                         .weight = f.coverWeight,
                         .kind = "Крышка",
                         .type = "Прокатный"});
        catalog.heading("Подвесы");
        console = product({.code = "KNS-300",
                           .name = "Консоль 300",
                           .unit = "Шт",
                           .kind = "Подвес",
                           .build = "Сборный",
                           .load = f.consoleLoad});
        bracket = product({.code = "BR-100",
                           .name = "Кронштейн",
                           .unit = "Шт",
                           .kind = "Подвес",
                           .build = "Сборный",
                           .load = f.bracketLoad});
        unitary = product({.code = "PU-1",
                           .name = "Подвес унитарный",
                           .unit = "Шт",
                           .kind = "Подвес",
                           .build = "Унитарный",
                           .load = f.unitaryLoad});
        // The bolt gets no load figure, so the hanger check has to skip it among the kit's parts.
        bolt = product({.code = "BOLT", .name = "Болт", .unit = "Шт", .kind = "Метиз"});
        // The route rows and Tray_Total are set by hand to what step 1 would leave: 12 m of T-300
        // and 12 m of its cover.
        RouteWizard& s = start();
        s.Tray_Code = "T-300";
        s.Tray_Total = text::Decimal::parse("12");
        appendRow(s.TV_Virt_Speka, tray, "12");
        appendRow(s.TV_Virt_Speka, cover, "12");
        // The kit view shows the console as a kit-view line and the bracket and two bolts as kit
        // entries, as the assembled wall hanger's kit lists them before OK.
        s.TV_Norm_Soed3 = {MakeKitViewLine("KNS-300", w("Консоль 300"), w("1   Шт")), kitEntry("BR-100", 1),
                           kitEntry("BOLT", 2)};
        return s;
    }

    // Reads the code and unit back from the store at the absolute index, so the row matches what
    // the catalog holds. The row's line is built in form 1, and the index itself is written as
    // text in the last field.
    void appendRow(Group& group, int absIndex, const std::string& quantity) {
        const std::string code(store->Entry(store::List::TV_Cod, absIndex));
        const std::string unit(store->Entry(store::List::TV_Izm, absIndex));
        GroupAppend(group, {MakeRowLine(RowForm::One, code, "x", quantity, unit), code, "1" + code, "x",
                            quantity, unit, std::to_string(absIndex)});
    }

    // What the window hands over before the operations: the typed texts.
    void type(const std::string& spacing, const std::string& cableLoad) {
        // The spacing is only written into the mask, with no change handler run. The cable load
        // goes through Ed_CableLoadChange, whose run refreshes the panel, so the spacing must be
        // set first for that refresh to see it.
        controls().setText("MaskEd_31", spacing);
        wiz().stepThree.Ed_CableLoadChange(w(cableLoad));
    }
    // The control holds the wizard's own encoding, so the text is turned into UTF-8 before it is
    // compared with the literals.
    std::string label(const char* name) { return text::toUtf8(controls().text(name)); }
};

TEST_F(WizardLoadCheck, PanelFollowsTheSpacingAndTheCableLoad) {
    struct Step {
        const char *spacing, *cableLoad;
        const char *note, *tray, *hanger, *maxSpacing;
    };
    // The tray carries cables plus cover, 60 + 2,4 = 62,4 kg/m, checked against the first table
    // row at or above the spacing: 1,2 and 1,5 use 100, and 1,8 uses the 2 m row of 75. The hanger
    // carries cables, tray and cover over one spacing, (60 + 3,2 + 2,4) × 1,5 = 98,4 kg, against
    // the console's 80. Percents round to nearest (118,08 of 80 is 147,6 %, shown 148). The
    // largest spacing is cut down instead: 80 / 65,6 = 1,2195 shows 1,21, and 80 / 5,6 = 14,2857
    // shows 14,28.
    const Step steps[] = {
        {"1,5 ", "", "", "Лоток: —", "Подвес: —", "Наибольший шаг: —"},
        {"1,5 ", "60", "", "Лоток: 62,4 из 100 кг/м (шаг 1,5 м), 62 % — OK",
         "Подвес: 98,4 из 80 кг (KNS-300), 123 % — превышена",
         "Наибольший шаг: 1,21 м (лоток 2 м, подвес 1,21 м)"},
        {"1,80", "60", "", "Лоток: 62,4 из 75 кг/м (шаг 2 м), 83 % — OK",
         "Подвес: 118,08 из 80 кг (KNS-300), 148 % — превышена",
         "Наибольший шаг: 1,21 м (лоток 2 м, подвес 1,21 м)"},
        {"2,10", "60", "", "Лоток: 62,4 кг/м, шаг 2,1 м больше наибольшего в таблице (2 м) — превышена",
         "Подвес: 137,76 из 80 кг (KNS-300), 172 % — превышена",
         "Наибольший шаг: 1,21 м (лоток 2 м, подвес 1,21 м)"},
        {"1,20", "60", "", "Лоток: 62,4 из 100 кг/м (шаг 1,5 м), 62 % — OK",
         "Подвес: 78,72 из 80 кг (KNS-300), 98 % — OK", "Наибольший шаг: 1,21 м (лоток 2 м, подвес 1,21 м)"},
        {"1,20", "0", "", "Лоток: 2,4 из 100 кг/м (шаг 1,5 м), 2 % — OK",
         "Подвес: 6,72 из 80 кг (KNS-300), 8 % — OK", "Наибольший шаг: 2 м (лоток 2 м, подвес 14,28 м)"},
        {"1,20", "6O", "Нагрузка кабелей не принята: '6O' не является числом", "Лоток: —", "Подвес: —",
         "Наибольший шаг: —"},
        {"1,20", "-5", "Нагрузка кабелей не принята: она не может быть меньше нуля", "Лоток: —", "Подвес: —",
         "Наибольший шаг: —"},
        {"1,20", "20000", "Нагрузка кабелей не принята: больше 10 000 кг/м, проверьте ввод", "Лоток: —",
         "Подвес: —", "Наибольший шаг: —"},
        {"0,00", "60", "", "Лоток: 62,4 кг/м, шаг не задан", "Подвес: 65,6 кг/м, шаг не задан",
         "Наибольший шаг: 1,21 м (лоток 2 м, подвес 1,21 м)"},
    };
    route();
    // All steps type over each other on one route, so each step must set all four labels itself.
    // That includes putting back the dashes for an empty or refused cable load, and emptying the
    // note again after a refusal.
    for (const Step& step : steps) {
        SCOPED_TRACE(std::string(step.spacing) + " m, " + step.cableLoad + " kg/m");
        type(step.spacing, step.cableLoad);
        EXPECT_EQ(label("LoadCheck_Note"), step.note);
        EXPECT_EQ(label("LoadCheck_Tray"), step.tray);
        EXPECT_EQ(label("LoadCheck_Hanger"), step.hanger);
        EXPECT_EQ(label("LoadCheck_MaxSpacing"), step.maxSpacing);
    }
    // The check runs silently on every step, refused input included: refusals go into
    // LoadCheck_Note, not into a message box.
    EXPECT_TRUE(prompter.take().empty()) << "the check shows no message box";
}

TEST_F(WizardLoadCheck, TheHangerIsTheChoiceOpenOrTheConfirmedParts) {
    struct Case {
        const char* name;
        Figures figures;
        // Runs on the new route before the typing, to put the wizard into the case's state. The
        // lambdas capture nothing, so they convert to this plain pointer.
        void (*state)(WizardLoadCheck&, RouteWizard&);
        const char* hanger;
    };
    // The figure comes from the kit view while the hanger panel is open, and from the rows of
    // TV_Virt_Speka_31 once Pan_Podves is disabled. Among the parts, the lowest figure governs and
    // parts with none are skipped; with none at all the label says so.
    const Case cases[] = {
        {"assembled: the weakest part with a figure governs",
         {},
         [](WizardLoadCheck&, RouteWizard&) {},
         "Подвес: 98,4 из 80 кг (KNS-300), 123 % — превышена"},
        {"a bracket weaker than the console",
         {.consoleLoad = "120", .bracketLoad = "90"},
         [](WizardLoadCheck&, RouteWizard&) {},
         "Подвес: 98,4 из 90 кг (BR-100), 109 % — превышена"},
        {"a part without a figure is passed over",
         {.consoleLoad = ""},
         [](WizardLoadCheck&, RouteWizard&) {},
         "Подвес: 98,4 из 100 кг (BR-100), 98 % — OK"},
        {"no part has a figure",
         {.consoleLoad = "", .bracketLoad = ""},
         [](WizardLoadCheck&, RouteWizard&) {},
         "Подвес: нет данных о допустимой нагрузке подвеса"},
        {"nothing chosen yet",
         {},
         [](WizardLoadCheck&, RouteWizard& s) { s.TV_Norm_Soed3.clear(); },
         "Подвес: не выбран"},
        {"confirmed: the parts in the route, whatever the kit view shows",
         {},
         [](WizardLoadCheck& t, RouteWizard& s) {
             // The route holds console and bracket while the kit view holds only a bolt. An 80 kg
             // result can therefore only come from the route rows, not from the kit view.
             t.appendRow(s.TV_Virt_Speka_31, t.console, "9");
             t.appendRow(s.TV_Virt_Speka_31, t.bracket, "9");
             s.TV_Norm_Soed3 = {kitEntry("BOLT", 1)};  // a fixing's kit, clicked after the confirmation
             s.controls.disable("Pan_Podves");
         },
         "Подвес: 98,4 из 80 кг (KNS-300), 123 % — превышена"},
        {"a unitary hanger clicked, its kit missing",
         {},
         [](WizardLoadCheck& t, RouteWizard& s) {
             // With no kit to read, the hanger is the product whose absolute index Label_AI_Podves
             // holds, after "Унитарный" is chosen and the first picture row is selected.
             s.TV_Norm_Soed3.clear();
             s.controls.setItems("ComBox_31", {w("Унитарный")});
             s.controls.select("ComBox_31", 0);
             s.controls.select("TV_Pict31", 0);
             s.Label_AI_Podves = std::to_string(t.unitary);
         },
         "Подвес: 98,4 из 120 кг (PU-1), 82 % — OK"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts a new catalog in the same folder, so this case's route() writes its products into
        // an empty one rather than after the last case's.
        catalog = CatalogBuilder(folder.path());
        RouteWizard& s = route(c.figures);
        c.state(*this, s);
        // The same typing in every case fixes the hanger load at 98,4 kg, and only the figure it
        // is held against changes. 98,4 / 90 is 109 %, against 100 it is 98 %, and against 120 it
        // is 82 %.
        type("1,5 ", "60");
        EXPECT_EQ(label("LoadCheck_Hanger"), c.hanger);
    }
}

TEST_F(WizardLoadCheck, MissingFiguresAreSaidNotGuessed) {
    struct Case {
        const char* name;
        Figures figures;
        const char *tray, *hanger;
    };
    // Unusable figures are named, not replaced. A tray line in falling spacing order does not
    // read. A tray weight of 0 counts as unknown for the hanger, which needs it, but not for the
    // tray, which only adds the cover. A cover sold by the piece has no weight per metre, so both
    // checks stop.
    const Case cases[] = {
        {"a catalog without load figures",
         {.trayLoad = "", .consoleLoad = "", .bracketLoad = "", .unitaryLoad = ""},
         "Лоток: нет данных о допустимой нагрузке T-300",
         "Подвес: нет данных о допустимой нагрузке подвеса"},
        {"a tray line that does not read",
         {.trayLoad = "2,0=75 1,5=100"},
         "Лоток: нет данных о допустимой нагрузке T-300",
         "Подвес: 98,4 из 80 кг (KNS-300), 123 % — превышена"},
        {"a tray weight of 0, as catalogs write an unknown one",
         {.trayWeight = "0"},
         "Лоток: 62,4 из 100 кг/м (шаг 1,5 м), 62 % — OK",
         "Подвес: нет данных о массе T-300"},
        {"a cover sold by the piece has no weight per metre",
         {.coverUnit = "Шт"},
         "Лоток: нет данных о массе крышки K-300",
         "Подвес: нет данных о массе крышки K-300"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        catalog = CatalogBuilder(folder.path());
        route(c.figures);
        type("1,5 ", "60");
        EXPECT_EQ(label("LoadCheck_Tray"), c.tray);
        EXPECT_EQ(label("LoadCheck_Hanger"), c.hanger);
        // Only the prefix is fixed, since which figure is named missing differs from case to case.
        // rfind from position 0 finds the prefix only at the start.
        EXPECT_EQ(label("LoadCheck_MaxSpacing").rfind("Наибольший шаг: нет данных", 0), 0u)
            << label("LoadCheck_MaxSpacing");
    }
}

// Without the cover row, the tray carries only the 60 kg/m of cables. The hanger carries (60 +
// 3,2) × 1,5 = 94,8 kg, which is 118,5 % of 80 and is shown as 119.
TEST_F(WizardLoadCheck, ARouteWithoutCoverChecksTheCablesAlone) {
    RouteWizard& s = route();
    // The group is emptied and only the tray is put back, which leaves the route with no cover
    // row.
    GroupClear(s.TV_Virt_Speka);
    appendRow(s.TV_Virt_Speka, tray, "12");
    type("1,5 ", "60");
    EXPECT_EQ(label("LoadCheck_Tray"), "Лоток: 60 из 100 кг/м (шаг 1,5 м), 60 % — OK");
    EXPECT_EQ(label("LoadCheck_Hanger"), "Подвес: 94,8 из 80 кг (KNS-300), 119 % — превышена");
}

// LoadCheckRefresh may read the wizard's lists, values and controls but may write only controls
// whose names start with LoadCheck_. The test compares a copy taken before the refresh with the
// state after it.
TEST_F(WizardLoadCheck, ChangesNothingButItsOwnLabels) {
    RouteWizard& s = route();
    // The cable load goes straight into the control, because the refresh is called directly below
    // rather than through the change handler.
    controls().setText("Ed_CableLoad", "60");
    const WizardState before = s;
    s.stepThree.LoadCheckRefresh();
    // Makes sure the refresh wrote something; otherwise the equalities that follow would prove
    // nothing.
    EXPECT_NE(controls().text("LoadCheck_Tray"), before.controls.text("LoadCheck_Tray"));
    for (const std::string& name : listNames())
        EXPECT_EQ(*listByName(before, name), *listByName(s, name)) << name;
    for (const std::string& name : valueNames())
        EXPECT_EQ(valueByName(before, name), valueByName(s, name)) << name;
    for (const std::string& name : before.controls.names())
        if (name.rfind("LoadCheck_", 0) != 0) {
            EXPECT_TRUE(before.controls.at(name) == s.controls.at(name)) << "control " << name;
        }
}

}  // namespace
}  // namespace brenvoll::wizard
