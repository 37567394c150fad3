/*
 * Builds a step-3 catalog in SetUp: hanger() records each hanger's catalog index, place,
 * construction and role in candidates, while part() adds the other products without recording
 * them. enterStepThree then starts the wizard, writes the tray variables and hanger count
 * directly, and sorts the candidates into the place and construction lists step 1 would fill, each
 * with a parallel index list, before turning to the step-3 page. Small helpers select a combo-box
 * item and fire that box's click or change handlers themselves, so tests make the choices in a
 * user's order. Two compound helpers chain these up to the OK buttons.
 */
#pragma once
// A small catalog for the route wizard's step 3 and its finish: unitary and assembled hangers of every
// place, consoles, a support plank, studs, profiles, tape, fasteners and fixings, with their kit and
// compatibility files and pictures. Step 3 is entered the way step 1 leaves it: the tray variables, the
// hanger count and the hanger candidate lists are set directly. Texts in tests are UTF-8; wizard texts
// Windows-1251.
#include <string>
#include <vector>

#include "WizardTestBase_test.h"

namespace brenvoll::wizard {

class StepThreeFixture : public WizardTestBase {
  protected:
    // Hanger candidates of the tray, as step 1 would list them: (AbsIndex, place, construction, role).
    struct Candidate {
        // This is the index catalog.add returned; enterStepThree turns it back into a code and a
        // name through the store.
        int absIndex;
        std::string place, build, role;
    };
    // hanger() fills this in SetUp order, so enterStepThree lists the candidates in that order;
    // parts never appear here.
    std::vector<Candidate> candidates;

    // Every product, kit file, compatibility file and picture is registered here, before a test
    // calls enterStepThree, which starts the wizard.
    void SetUp() override {
        catalog.heading("Подвесы");
        hanger({.code = "HW1",
                .name = "Подвес настенный",
                .unit = "Шт",
                .type = "Настенный",
                .build = "Унитарный",
                .fixkey = "5"});
        hanger({.code = "HC1",
                .name = "Подвес потолочный",
                .unit = "Шт",
                .type = "Потолочный",
                .build = "Унитарный",
                .fixkey = "5"});
        // Assembled bases carry the role Основа and a variant text; only products with that role
        // enter the assembled lists in enterStepThree.
        hanger({.code = "BW",
                .name = "Основа настенная",
                .unit = "Шт",
                .type = "Настенный",
                .build = "Сборный",
                .role = "Основа",
                .variant = "Подвес настенный (сборный)"});
        hanger({.code = "BXL",
                .name = "Основа XL",
                .unit = "Шт",
                .type = "Потолочный",
                .build = "Сборный",
                .role = "Основа",
                .variant = "Подвес потолочный (сборный) с применением XL"});
        hanger({.code = "BST",
                .name = "Основа шпилечная",
                .unit = "Шт",
                .type = "Потолочный",
                .build = "Сборный",
                .role = "Основа",
                .variant = "Шпильки с использованием профиля"});
        hanger({.code = "BTW",
                .name = "Основа ленточная",
                .unit = "Шт",
                .type = "Потолочный",
                .build = "Сборный",
                .role = "Основа",
                .variant = "Перфолента TW-200"});
        hanger({.code = "BF",
                .name = "Основа суппорта",
                .unit = "Шт",
                .type = "Напольный",
                .build = "Сборный",
                .role = "Основа",
                .variant = "Суппорт напольный"});
        // Consoles and the support plank have no role, so enterStepThree puts them only in
        // TV_Podves and in no place list.
        hanger({.code = "KN3", .name = "Консоль 300", .unit = "Шт", .type = "Настенный", .build = "Сборный"});
        hanger({.code = "KN5", .name = "Консоль 500", .unit = "Шт", .type = "Настенный", .build = "Сборный"});
        hanger({.code = "PS1",
                .name = "Планка суппорта 1",
                .unit = "Шт",
                .type = "Напольный",
                .build = "Сборный"});
        catalog.heading("Детали");
        part({.code = "PLATE", .name = "Пластина", .unit = "Шт", .kind = "Деталь"});
        // Profiles are the only parts given a piece length: 2 for JX100 and 3 for JX-S.
        part({.code = "JX100", .name = "Профиль JX100", .unit = "М", .length = "2", .kind = "Профиль"});
        part({.code = "JX-S", .name = "Профиль С", .unit = "М", .length = "3", .kind = "Профиль"});
        part({.code = "RZ6", .name = "Шпилька М6", .unit = "Шт", .kind = "Деталь"});
        part({.code = "MBRX", .name = "Зажим MBRX", .unit = "Шт", .kind = "Деталь"});
        part({.code = "TW-200", .name = "Перфолента", .unit = "Рул", .kind = "Деталь"});
        part({.code = "GLUE", .name = "Клей", .unit = "кг", .kind = "Деталь"});
        part({.code = "BOLT", .name = "Болт", .unit = "Шт", .kind = "Метиз"});
        part({.code = "NUT", .name = "Гайка", .unit = "Шт", .kind = "Метиз"});
        // Fasteners marked for hangers; DUB is marked for walls instead.
        part({.code = "AN8", .name = "Анкер 8", .unit = "Шт", .kind = "Метиз", .build = "Для подвеса"});
        part({.code = "AN10", .name = "Анкер 10", .unit = "Шт", .kind = "Метиз", .build = "Для подвеса"});
        part({.code = "ZARN V-8",
              .name = "Анкер ZARN",
              .unit = "Шт",
              .kind = "Метиз",
              .build = "Для подвеса"});
        part({.code = "DUB", .name = "Дюбель", .unit = "Шт", .kind = "Метиз", .build = "Для стены"});

        catalog.rawFile("BLANK\\Pict_BLANK.jpg", "blank");
        for (const char* picture : {"XL_пров", "XL_прокат", "Наст_сб_пров", "Наст_сб_прокат", "Суппорт",
                                    "Шп_проф_пров", "Шп_проф_прокат", "Перф_прокат"})
            catalog.rawFile(std::string("Pictur0\\") + picture + ".jpg", "picture");

        // HW1's kit under the suffix H1, the same key enterStepThree sets as Tray_Hanger_Key; the
        // NUT entry of quantity 0 is part of the file.
        catalog.listFile("Structure\\Podv\\HW1_H1",
                         {kitEntry("PLATE", 1), kitEntry("BOLT", 2), kitEntry("NUT", 0)});
        // Kit files are named code_suffix, and one code can have several suffixes side by side, as
        // with BVR-120_1 and _2 or DMK_1 and _2.
        catalog.listFile("Structure\\Kmpl\\BVR-120_2",
                         {kitEntry("PLATE", 2), kitEntry("BOLT", 4), kitEntry("NUT", 0)});
        catalog.listFile("Structure\\Kmpl\\BVR-120_1", {kitEntry("PLATE", 2)});
        catalog.listFile("Structure\\Kmpl\\XL_2", {kitEntry("PLATE", 1)});
        catalog.listFile("Structure\\Kmpl\\DMK_1", {kitEntry("PLATE", 3), kitEntry("BOLT", 2)});
        catalog.listFile("Structure\\Kmpl\\DMK_2", {kitEntry("PLATE", 3)});
        // The stud kits _1, _3 and _4 are the same; _5 adds two clamps and a JX100 profile.
        for (const char* stud : {"RZ6_1", "RZ6_3", "RZ6_4"})
            catalog.listFile(std::string("Structure\\Kmpl\\") + stud,
                             {kitEntry("RZ6", 1), kitEntry("NUT", 0)});
        catalog.listFile("Structure\\Kmpl\\RZ6_5",
                         {kitEntry("RZ6", 1), kitEntry("MBRX", 2), kitEntry("JX100", 1)});
        catalog.listFile("Structure\\Kmpl\\TW-200_1",
                         {kitEntry("TW-200", 1), kitEntry("BOLT", 1), kitEntry("GLUE", 1)});
        // Each of these six keys gets the same four fixings, written as CODE_ with an empty
        // suffix.
        for (const char* key : {"HW1", "BVR-120", "XL", "DMK", "RZ6", "TW-200"})
            catalog.listFile(std::string("Structure\\Svm\\") + key, {"AN8_", "DUB_", "ZARN V-8_", "AN10_"});
        // The AN8 fixing kit is the same under all five suffixes.
        for (const char* fixing : {"AN8_1", "AN8_2", "AN8_5", "AN8_6", "AN8_3"})
            catalog.listFile(std::string("Structure\\Podv\\") + fixing,
                             {kitEntry("AN8", 1), kitEntry("BOLT", 1)});
        catalog.listFile("Structure\\Podv\\AN10_1", {kitEntry("AN10", 2)});
        catalog.listFile("Structure\\Podv\\ZARN V-8_1", {kitEntry("ZARN V-8", 1), kitEntry("NUT", 2)});
    }

    // Place, construction and role are copied before fields is moved into catalog.add, because the
    // moved-from fields can no longer be read; each hanger also gets its own Pictur0\<code>.jpg.
    void hanger(ProductFields fields) {
        fields.kind = "Подвес";
        const std::string place = fields.type, build = fields.build, role = fields.role;
        catalog.rawFile("Pictur0\\" + fields.code + ".jpg", "picture");
        candidates.push_back({catalog.add(std::move(fields)), place, build, role});
    }
    // Parts go through product() and so never become hanger candidates.
    void part(ProductFields fields) { product(std::move(fields)); }

    // Step 3 as step 1 leaves it for a tray: candidates split by place and construction, the places offered.
    RouteWizard& enterStepThree(const std::string& trayCode = "QZN-200.35",
                                const std::string& type = "Проволочный", const std::string& total = "6",
                                std::int64_t hangers = 5) {
        // The wizard is started first, and then the state step 1 would leave is written straight
        // into it.
        start();
        auto& s = wiz();
        s.Tray_Code = trayCode;
        s.Tray_Type = w(type);
        s.Tray_Total = text::Decimal::parse(total);
        s.Tray_Hanger_Key = "H1";
        // The default of 5 hangers matches a 6 m total at 1,5 spacing: 6 / 1,5 + 1 = 5.
        s.Hanger_Count = hangers;
        // Every candidate goes into TV_Podves. Unitary wall and ceiling hangers and bases of all
        // three places also go into their own lists, while no floor unitary list is filled.
        for (const Candidate& c : candidates) {
            // The pick line is rebuilt from the code and name stored at the candidate's index, so
            // it matches what step 1 would show.
            const std::string line = MakePickLine(store->Entry(store::List::TV_Cod, c.absIndex),
                                                  store->Entry(store::List::TV_Name, c.absIndex));
            const std::string ai = std::to_string(c.absIndex);
            s.TV_Podves.push_back(line);
            s.TV_Podves_AI.push_back(ai);
            // Each pick list and its _AI list are appended together, so one row index finds both a
            // line and its catalog index.
            auto add = [&](StringList& list, StringList& ais) {
                list.push_back(line);
                ais.push_back(ai);
            };
            if (c.build == "Унитарный" && c.place == "Настенный") add(s.TV_Stena_U, s.TV_Stena_U_AI);
            if (c.build == "Унитарный" && c.place == "Потолочный") add(s.TV_Ptl_U, s.TV_Ptl_U_AI);
            if (c.role == "Основа" && c.place == "Настенный") add(s.TV_Stena_Sb, s.TV_Stena_Sb_AI);
            if (c.role == "Основа" && c.place == "Потолочный") add(s.TV_Ptl_Sb, s.TV_Ptl_Sb_AI);
            if (c.role == "Основа" && c.place == "Напольный") add(s.TV_Pol_Sb, s.TV_Pol_Sb_AI);
        }
        // All three places are offered whatever the candidates, and the pages are switched to Tab3
        // with the helper on page 2.
        controls().setItems("ComBox_Vid_Krep", {w("Настенный"), w("Потолочный"), w("Напольный")});
        controls().hide("Tab1");
        controls().show("Tab3");
        controls().select("PageContr_Helper", 2);
        return s;
    }

    // Converts the wizard's item texts to UTF-8 so they compare with the test literals.
    std::vector<std::string> itemsOf(const std::string& combo) {
        std::vector<std::string> items;
        for (const auto& item : controls().items(combo)) items.push_back(text::toUtf8(item));
        return items;
    }

    // The chain of choices as a user makes it: each pick runs the box's click and change operations.
    void place(const std::string& p) {
        // Selecting alone fires no handler, so each helper calls the box's own handlers: variant
        // and consoleOrStud run click, then change; the others run just one.
        select("ComBox_Vid_Krep", p);
        wiz().stepThree.ComBox_Vid_KrepChange();
    }
    void construction(const std::string& c) {
        select("ComBox_31", c);
        wiz().stepThree.ComBox_31Change();
    }
    void variant(const std::string& v) {
        select("ComBox_Vid_Podves", v);
        wiz().stepThree.ComBox_Vid_PodvesClick();
        wiz().stepThree.ComBox_Vid_PodvesChange();
    }
    void consoleOrStud(const std::string& item) {
        select("ComBox_Kons_Sp", item);
        wiz().stepThree.ComBox_Kons_SpClick();
        wiz().stepThree.ComBox_Kons_SpChange();
    }
    void length(const std::string& l) {
        select("ComBox_Shp_L", l);
        wiz().stepThree.ComBox_Shp_LChange();
    }
    void profile(const std::string& p) {
        select("ComBox_Profil", p);
        wiz().stepThree.ComBox_ProfilChange();
    }
    void profileLength(const std::string& l) {
        select("ComBox_Prof_L", l);
        wiz().stepThree.ComBox_Prof_LClick();
    }
    // Codes are compared in the wizard's encoding; when none matches, a failure is recorded and
    // list.size(), one past the last row, is returned.
    size_t rowOf(const StringList& list, const std::string& code) {
        for (size_t i = 0; i < list.size(); ++i)
            if (ReadPickLine(list[i]).code == w(code)) return i;
        ADD_FAILURE() << "no pick line with code " << code;
        return list.size();
    }
    // The wall console hanger, confirmed: 2 plates per hanger and 4 bolts per hanger.
    void confirmWallConsole() {
        // Place, construction, variant and console are chosen in that order, each running its
        // handlers before the next box is used, and OK_31 confirms them.
        place("Настенный");
        construction("Сборный");
        variant("Подвес настенный (сборный)");
        consoleOrStud("Консоль 300");
        wiz().stepThree.OK_31Click();
    }
    void confirmFixing(const std::string& code) {
        // Clicks the fixing's row in TV_Pict32, found by its code, then confirms it with OK_33.
        wiz().stepThree.TV_Pict32Click(rowOf(wiz().TV_Pict32, code));
        wiz().stepThree.OK_33Click();
    }
};

}  // namespace brenvoll::wizard
