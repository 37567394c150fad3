/*
 * Builds the route-wizard test catalog before each test and offers helpers that drive steps 1 and
 * 2 through the wizard's own handlers. SetUp adds products under three headings, the picture files
 * and the list files the wizard reads. The helpers set control values through controls() and then
 * call the matching stepOne or stepTwo method, in the order a user would act. That order is choose
 * the type, pick and confirm a tray, pick and confirm a connector, go to step 2, then pick, count
 * and confirm accessories. stepOneDone runs the whole first step, beginning with start().
 */
#pragma once
// A small catalog for the route wizard's steps 1 and 2: trays of the three types, a cover, connectors with
// their kits, accessories, corners, a transition, hangers of every placement, and the kit and compatibility
// files under Structure. Texts in tests are UTF-8; wizard texts are Windows-1251.
#include <string>
#include <vector>

#include "WizardTestBase_test.h"

namespace brenvoll::wizard {

class WizardFixture : public WizardTestBase {
  protected:
    void SetUp() override {
        catalog.heading("Лотки");
        // LP100 is the only tray with a hanger value, and stepOneDone uses it by default.
        product({.code = "LP100",
                 .name = "Лоток прокатный 100",
                 .unit = "М",
                 .length = "3",
                 .kind = "Лоток",
                 .type = "Прокатный",
                 .kit = "K1",
                 .hanger = "H1",
                 .level = 1});
        // LP250 and LP240 differ from LP100 in name and length, 2,5 and 2,4 against 3, and have no
        // hanger.
        product({.code = "LP250",
                 .name = "Лоток прокатный 250",
                 .unit = "М",
                 .length = "2,5",
                 .kind = "Лоток",
                 .type = "Прокатный",
                 .kit = "K1",
                 .level = 1});
        product({.code = "LP240",
                 .name = "Лоток прокатный 240",
                 .unit = "М",
                 .length = "2,4",
                 .kind = "Лоток",
                 .type = "Прокатный",
                 .kit = "K1",
                 .level = 1});
        // The length edge cases: one tray with an empty length and one with a length of 0, both
        // without a kit.
        product({.code = "LPNOLEN",
                 .name = "Лоток без длины",
                 .unit = "М",
                 .length = "",
                 .kind = "Лоток",
                 .type = "Прокатный",
                 .level = 1});
        product({.code = "LPZERO",
                 .name = "Лоток нулевой длины",
                 .unit = "М",
                 .length = "0",
                 .kind = "Лоток",
                 .type = "Прокатный",
                 .level = 1});
        // One tray each of the wire and ladder types, with their own kits W1 and L1.
        product({.code = "WP100",
                 .name = "Лоток проволочный 100",
                 .unit = "М",
                 .length = "3",
                 .kind = "Лоток",
                 .type = "Проволочный",
                 .kit = "W1",
                 .level = 1});
        product({.code = "LL100",
                 .name = "Лоток лестничный 100",
                 .unit = "М",
                 .length = "3",
                 .kind = "Лоток",
                 .type = "Лестничный",
                 .kit = "L1",
                 .level = 1});
        catalog.heading("Части");
        product({.code = "KR100",
                 .name = "Крышка 100",
                 .unit = "М",
                 .length = "3",
                 .kind = "Крышка",
                 .type = "Прокатный",
                 .level = 1});
        // KRU is counted in pieces, unlike the metre-long covers and trays.
        product({.code = "KRU",
                 .name = "Крышка угла",
                 .unit = "Шт",
                 .kind = "Крышка",
                 .type = "Угол прокат",
                 .level = 1});
        product({.code = "SP1", .name = "Соединитель 1", .unit = "Шт", .kind = "Соединитель", .level = 1});
        product({.code = "SP2", .name = "Соединитель 2", .unit = "Шт", .kind = "Соединитель", .level = 1});
        product({.code = "SU1", .name = "Соединитель угла", .unit = "Шт", .kind = "Соединитель", .level = 1});
        product({.code = "WKT5",
                 .name = "Соединитель перехода",
                 .unit = "Шт",
                 .kind = "Соединитель",
                 .level = 1});
        product({.code = "PLATE", .name = "Пластина", .unit = "Шт", .kind = "Соединитель", .level = 1});
        product({.code = "BOLT", .name = "Болт", .unit = "Шт", .kind = "Метиз", .level = 1});
        product({.code = "NUT", .name = "Гайка", .unit = "Шт", .kind = "Метиз", .level = 1});
        product({.code = "WASHER", .name = "Шайба", .unit = "Шт", .kind = "Метиз", .level = 1});
        product({.code = "CLIP", .name = "Скоба", .unit = "Шт", .kind = "Аксессуар", .level = 1});
        product({.code = "AKS1", .name = "Заглушка", .unit = "Шт", .kind = "Аксессуар", .level = 1});
        product({.code = "AKS2", .name = "Держатель", .unit = "Шт", .kind = "Аксессуар", .level = 1});
        product({.code = "AKS3", .name = "Держатель двойной", .unit = "Шт", .kind = "Аксессуар", .level = 1});
        // STRIP is an accessory sold by the metre with length 3; STRIP0 has length 0, and its kit
        // below holds only itself.
        product({.code = "STRIP",
                 .name = "Перегородка",
                 .unit = "М",
                 .length = "3",
                 .kind = "Аксессуар",
                 .level = 1});
        product({.code = "STRIP0",
                 .name = "Перегородка без длины",
                 .unit = "М",
                 .length = "0",
                 .kind = "Аксессуар",
                 .level = 1});
        // UG90 carries kit U1, while UGNO has no kit and the build 'Без крепежа'.
        product({.code = "UG90", .name = "Угол 90", .unit = "Шт", .kind = "Угол", .kit = "U1", .level = 1});
        product({.code = "UGNO",
                 .name = "Угол сварной",
                 .unit = "Шт",
                 .kind = "Угол",
                 .build = "Без крепежа",
                 .level = 1});
        product(
            {.code = "PER1", .name = "Переход", .unit = "Шт", .kind = "Переход", .kit = "P1", .level = 1});
        catalog.heading("Подвесы");
        // Three unitary hangers, one per placement (wall, floor, wall-and-floor), and a ceiling
        // hanger built from two parts told apart by role: HC as the base and HCX as the rod.
        product({.code = "HW",
                 .name = "Подвес настенный",
                 .unit = "Шт",
                 .kind = "Подвес",
                 .type = "Настенный",
                 .build = "Унитарный",
                 .level = 1});
        product({.code = "HF",
                 .name = "Стойка напольная",
                 .unit = "Шт",
                 .kind = "Подвес",
                 .type = "Напольный",
                 .build = "Унитарный",
                 .level = 1});
        product({.code = "HWF",
                 .name = "Подвес стена-пол",
                 .unit = "Шт",
                 .kind = "Подвес",
                 .type = "Настенно-напольный",
                 .build = "Унитарный",
                 .level = 1});
        product({.code = "HC",
                 .name = "Основа потолочная",
                 .unit = "Шт",
                 .kind = "Подвес",
                 .type = "Потолочный",
                 .build = "Сборный",
                 .role = "Основа",
                 .level = 1});
        product({.code = "HCX",
                 .name = "Шпилька потолочная",
                 .unit = "Шт",
                 .kind = "Подвес",
                 .type = "Потолочный",
                 .build = "Сборный",
                 .role = "Шпилька",
                 .level = 1});

        // Files are given by catalog-relative path with backslashes; this blank picture is the one
        // a finish test deletes, and pictures for the three corners virt_01 to virt_03 follow.
        catalog.rawFile("BLANK\\Pict_BLANK.jpg", "blank");
        for (const char* corner : {"virt_01", "virt_02", "virt_03"})
            catalog.rawFile(std::string("Pictur0\\") + corner + ".jpg", "picture");

        // Each Structure\Svm file is named after a product code and lists codes ending in '_',
        // once with text after it. LP100's list is the longest, with covers, two connectors,
        // accessories, corners, the transition, all five hangers and BOLT.
        catalog.listFile("Structure\\Svm\\LP100", {"KR100_Крышка", "KRU_", "SP1_", "SP2_", "AKS1_", "UG90_",
                                                   "UGNO_", "STRIP_", "STRIP0_", "AKS2_", "PER1_", "AKS3_",
                                                   "HW_", "HF_", "HWF_", "HC_", "HCX_", "BOLT_"});
        // The other rolled trays and the ladder tray share a short list of one connector and one
        // accessory.
        for (const char* tray : {"LP250", "LP240", "LL100"})
            catalog.listFile(std::string("Structure\\Svm\\") + tray, {"SP1_", "AKS1_"});
        catalog.listFile("Structure\\Svm\\WP100", {"KR100_", "SP1_", "AKS1_", "STRIP_", "HW_"});
        // Corner UG90 and transition PER1 have lists of their own as well.
        catalog.listFile("Structure\\Svm\\UG90", {"SU1_", "BOLT_", "SP2_"});
        catalog.listFile("Structure\\Svm\\PER1", {"WKT5_", "SU1_"});

        // Kit file names pair a connector code with a kit value from the products above: SP1 with
        // K1 and W1, SU1 with U1, WKT5 with P1. PER1_ has nothing after the '_'. SP1_K1 repeats
        // PLATE and gives NUT a count of 0.
        catalog.listFile("Structure\\Krep\\SP1_K1", {kitEntry("PLATE", 2), kitEntry("BOLT", 4),
                                                     kitEntry("NUT", 0), kitEntry("PLATE", 1)});
        catalog.listFile("Structure\\Krep\\SP1_W1", {kitEntry("PLATE", 1)});
        catalog.listFile("Structure\\Krep\\SU1_U1", {kitEntry("PLATE", 2), kitEntry("BOLT", 3)});
        catalog.listFile("Structure\\Krep\\WKT5_P1", {kitEntry("PLATE", 9)});
        catalog.listFile("Structure\\Krep\\PER1_", {kitEntry("NUT", 5)});
        // HRQ6_1 to HRQ6_3 each hold KVD20 with a count equal to the number in the file name.
        for (int k = 1; k <= 3; ++k)
            catalog.listFile("Structure\\Krep\\HRQ6_" + std::to_string(k), {kitEntry("KVD20", k)});

        // Akses files are named code plus '_1' and start with the accessory itself at count 1,
        // then what comes with it; AKS3 brings two STRIP, and STRIP's own file adds two CLIP.
        catalog.listFile("Structure\\Akses\\AKS1_1", {kitEntry("AKS1", 1), kitEntry("BOLT", 2)});
        catalog.listFile("Structure\\Akses\\AKS2_1",
                         {kitEntry("AKS2", 1), kitEntry("BOLT", 1), kitEntry("WASHER", 2)});
        catalog.listFile("Structure\\Akses\\AKS3_1", {kitEntry("AKS3", 1), kitEntry("STRIP", 2)});
        catalog.listFile("Structure\\Akses\\STRIP_1", {kitEntry("STRIP", 1), kitEntry("CLIP", 2)});
        catalog.listFile("Structure\\Akses\\STRIP0_1", {kitEntry("STRIP0", 1)});
    }

    void chooseType(const std::string& typeUtf8) {
        select("ComBox_11", typeUtf8);
        // The handler reads the type from ComBox_11, so the selection must come first.
        wiz().stepOne.ChooseTrayType();
    }
    // Chooses the type, picks the tray, types the length and confirms.
    void confirmTray(const std::string& typeUtf8, const std::string& code, const std::string& length) {
        chooseType(typeUtf8);
        // Each type fills its own picture list; any type other than the first two maps to
        // TV_Pict13.
        const char* list = typeUtf8 == "Прокатный"     ? "TV_Pict11"
                           : typeUtf8 == "Проволочный" ? "TV_Pict12"
                                                       : "TV_Pict13";
        // rowWithCode gives the position of the code's row in that list.
        wiz().stepOne.PickTray(list, rowWithCode(*listByName(wiz(), list), code));
        controls().setText("MaskEd_Dlina", length);
        wiz().stepOne.ConfirmTray();
    }
    void pickConnector(const std::string& code, bool byClick = true) {
        const char* names[] = {"TV_Pict14", "TV_Pict15", "TV_Pict16"};
        // The first visible connector list is used, and the helper returns right after picking; if
        // none is visible the test fails.
        for (const char* name : names)
            if (controls().visible(name))
                return wiz().stepOne.PickConnector(name, rowWithCode(*listByName(wiz(), name), code),
                                                   byClick);
        FAIL() << "no connector list shown";
    }
    // Step 1 done with LP100 over 10 m (4 pieces) and connector SP1, then step 2 shown.
    void stepOneDone(const std::string& typeUtf8 = "Прокатный", const std::string& tray = "LP100") {
        start();
        confirmTray(typeUtf8, tray, "10");
        pickConnector("SP1");
        wiz().stepOne.ConfirmConnector();
        wiz().stepOne.GoToStep2();
        // The recorded prompts of step 1 are taken and dropped here, so a test's later checks see
        // only its own messages.
        prompter.take();
    }
    void pickAccessory(const std::string& code) {
        wiz().stepTwo.PickAccessory(rowWithCode(wiz().TV_Pict21, code));
    }
    // Picks the accessory, sets the count and confirms.
    void addAccessory(const std::string& code, const std::string& count) {
        pickAccessory(code);
        // The count is entered as text through FilterCount before the accessory is confirmed.
        wiz().stepTwo.FilterCount(count);
        wiz().stepTwo.ConfirmAccessory();
    }
};

}  // namespace brenvoll::wizard
