#include <gtest/gtest.h>

#include <algorithm>

#include "core/search/Pickers.h"
#include "core/text/Collation.h"
#include "core/text/Cp1251.h"

using namespace brenvoll;
using text::collationKey;
using text::w;

TEST(Collation, ReadsInTheOrderOfTheRussianAlphabetIgnoringCase) {
    struct Case {
        const char* first;  // UTF-8; reads before second
        const char* second;
    };
    const Case cases[] = {
        {"Крепежная пластина", "Крепёжный уголок"},  // ё reads as е
        {"Анкер", "Ёмкость"},                        // not before "а" as its byte would put it
        {"Еж", "Ёж"},                                // е before ё where nothing else differs
        {"ёж", "Ель"},                               // ...but only there
        {"Ёлка", "Жёлоб"},                           // ё among the е-words, before ж
        {"ели", "ЁЛКА"},                             // letters decide before case and ё do
        {"Ящик", "ящики"},                           // a shorter text first
        {"абв", "АБГ"},
        {"Грунт", "Ґрунт"},  // the code page's other Cyrillic letters follow their Russian base letter...
        {"Ґрунт", "дом"},    // ...and come before the next Russian letter
        {"Икра", "Їжак"},    // ї after и
        {"Їжак", "Йод"},     // and before й
        {"9", "A"},          // digits before Latin letters
        {"Z", "а"},          // Latin letters before Cyrillic ones
        {"z", "Я"},
        {"PLN-100.50", "PLN-50.50"},  // characters, not numbers
        {"QZN 100", "QZN-100"},       // a blank before punctuation
        {"-1", "0"},                  // punctuation before digits
        {"Лоток", "Лоток 100"},
    };
    std::vector<std::string> all;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.first) + " < " + c.second);
        EXPECT_LT(collationKey(w(c.first)), collationKey(w(c.second)));
        EXPECT_GT(collationKey(w(c.second)), collationKey(w(c.first)));
        all.push_back(w(c.second));
        all.push_back(w(c.first));
    }
    // The pickers sort by primary keys and "ё" apart: the same order as the whole keys give.
    std::vector<std::string> byKey = all;
    std::stable_sort(byKey.begin(), byKey.end(),
                     [](const auto& a, const auto& b) { return collationKey(a) < collationKey(b); });
    EXPECT_EQ(search::buildPicker(all, std::vector<std::string>(all.size(), w("Шт")), 0).items, byKey);
}

TEST(Collation, TextsThatDifferOnlyInCaseReadTheSame) {
    EXPECT_EQ(collationKey(w("КРЕПЁЖ qzn-100")), collationKey(w("крепёж QZN-100")));
    EXPECT_EQ(collationKey(w("Ёлка")), collationKey(w("ёЛКА")));
    EXPECT_NE(collationKey(w("Елка")), collationKey(w("Ёлка")));
    EXPECT_NE(collationKey(""), collationKey(" "));
}

TEST(Collation, PickerKeepsInsertionOrderForEntriesThatReadTheSame) {
    const std::vector<std::string> source = {w("Ёмкость"), w("крепёж"), "b", w("Анкер"),
                                             w("КРЕПЁЖ"),  "10",        "B", w("Крепеж")};
    const std::vector<std::string> units(source.size(), w("Шт"));
    const auto picker = search::buildPicker(source, units, 0);
    EXPECT_EQ(picker.items, (std::vector<std::string>{"10", "b", "B", w("Анкер"), w("Ёмкость"), w("Крепеж"),
                                                      w("крепёж"), w("КРЕПЁЖ")}));
}
