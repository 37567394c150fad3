// The load check's arithmetic and texts, on hand-worked figures, and the reading of the load figures' lines.
#include "core/wizard/LoadCheck.h"

#include <gtest/gtest.h>

#include "core/store/LoadFigures.h"
#include "core/text/Cp1251.h"

namespace brenvoll::wizard {
namespace {

using store::SpanLoad;
using text::Decimal;

// Shorthand that parses decimal text written with a comma, as in "62,4".
Decimal d(const char* text) {
    return Decimal::parse(text);
}

// Each pair is a span in metres and the permissible load at that span, both as text.
std::vector<SpanLoad> spans(std::initializer_list<std::pair<const char*, const char*>> figures) {
    std::vector<SpanLoad> out;
    for (const auto& [span, load] : figures) out.push_back({d(span), d(load)});
    return out;
}

// The route worked by hand: a tray of 100 kg/m at 1,5 m and 75 at 2,0 m weighing 3,2 kg/m, a cover of
// 2,4 kg/m, a console of 80 kg, 60 kg/m of cables.
LoadCheckInput handWorked(const char* spacing) {
    // The tray load counts the cables and the cover: 60 + 2,4 = 62,4 kg/m. The hanger per metre
    // also adds the tray: 65,6 kg/m.
    LoadCheckInput in;
    in.cableLoad = d("60");
    in.spacing = d(spacing);
    in.trayCode = "T-300";
    in.coverCode = "K-300";
    in.traySpans = spans({{"1,5", "100"}, {"2,0", "75"}});
    in.trayWeight = d("3,2");
    in.coverWeight = d("2,4");
    in.hangerChosen = true;
    in.hangerLoad = d("80");
    in.hangerPart = "KNS-300";
    return in;
}

TEST(LoadCheck, HandWorkedRoute) {
    struct Case {
        const char* spacing;
        Verdict tray;
        const char *trayPermissible, *traySpan, *trayPercent;
        Verdict hanger;
        const char *hangerLoad, *hangerPercent;
    };
    // The hanger load is 65,6 × spacing. Its percent of 80 is rounded to the nearest whole: 118,08
    // / 80 = 147,6 gives 148. The tray at 75 gives 62,4 / 75 = 83,2, shown as 83.
    const Case cases[] = {
        // Between the listed spans the next larger one's figure applies: 62,4 of 75 kg/m.
        {"1,8", Verdict::Carries, "75", "2", "83", Verdict::Exceeded, "118,08", "148"},
        {"2", Verdict::Carries, "75", "2", "83", Verdict::Exceeded, "131,2", "164"},
        // (60 + 3,2 + 2,4) × 1,5 = 98,4 kg on a console of 80.
        {"1,5", Verdict::Carries, "100", "1,5", "62", Verdict::Exceeded, "98,4", "123"},
        {"1,2", Verdict::Carries, "100", "1,5", "62", Verdict::Carries, "78,72", "98"},
        // Beyond the largest span there is no figure to trust.
        {"2,1", Verdict::BeyondSpans, "75", "2", "83", Verdict::Exceeded, "137,76", "172"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.spacing);
        const LoadCheckResult result = checkLoads(handWorked(c.spacing));
        EXPECT_EQ(result.tray.verdict, c.tray);
        EXPECT_EQ(result.tray.load, d("62,4")) << "cables and cover";
        EXPECT_EQ(result.tray.permissible, d(c.trayPermissible));
        EXPECT_EQ(result.tray.span, d(c.traySpan));
        EXPECT_EQ(result.tray.percent, d(c.trayPercent));
        EXPECT_EQ(result.hanger.verdict, c.hanger);
        EXPECT_EQ(result.hanger.loadPerMetre, d("65,6")) << "cables, tray and cover";
        EXPECT_EQ(result.hanger.load, d(c.hangerLoad));
        EXPECT_EQ(result.hanger.percent, d(c.hangerPercent));
        // The largest spacing does not depend on the one chosen: tray 2,0 m (75 ≥ 62,4), hanger
        // 80 / 65,6 = 1,2195… cut to 1,21 m.
        EXPECT_EQ(result.tray.largestSpacing, d("2"));
        EXPECT_EQ(result.hanger.largestSpacing, d("1,21"));
        EXPECT_TRUE(result.largestKnown);
        EXPECT_EQ(result.largestSpacing, d("1,21"));
    }
}

TEST(LoadCheck, TextsOfTheHandWorkedRoute) {
    struct Case {
        const char* spacing;
        const char *tray, *hanger;
    };
    // At spacing 2,1 the tray has no figure, and the text names the largest listed span instead;
    // spacing 0 gives only the load per metre for each half.
    const Case cases[] = {
        {"1,8", "Лоток: 62,4 из 75 кг/м (шаг 2 м), 83 % — OK",
         "Подвес: 118,08 из 80 кг (KNS-300), 148 % — превышена"},
        {"1,5", "Лоток: 62,4 из 100 кг/м (шаг 1,5 м), 62 % — OK",
         "Подвес: 98,4 из 80 кг (KNS-300), 123 % — превышена"},
        {"2,1", "Лоток: 62,4 кг/м, шаг 2,1 м больше наибольшего в таблице (2 м) — превышена",
         "Подвес: 137,76 из 80 кг (KNS-300), 172 % — превышена"},
        {"0", "Лоток: 62,4 кг/м, шаг не задан", "Подвес: 65,6 кг/м, шаг не задан"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.spacing);
        const LoadCheckTexts texts = describe(checkLoads(handWorked(c.spacing)));
        EXPECT_EQ(text::toUtf8(texts.tray), c.tray);
        EXPECT_EQ(text::toUtf8(texts.hanger), c.hanger);
        EXPECT_EQ(text::toUtf8(texts.maxSpacing), "Наибольший шаг: 1,21 м (лоток 2 м, подвес 1,21 м)");
    }
}

TEST(LoadCheck, LargestSpacing) {
    struct Case {
        const char* name;
        const char* cableLoad;
        std::vector<SpanLoad> traySpans;
        const char* hangerLoad;
        std::optional<Decimal> tray, overall;
        const char* text;
    };
    // With no cables the tray carries 2,4, and the hanger 3,2 + 2,4 = 5,6; 80 / 5,6 = 14,285… is
    // cut to 14,28. With cables of 10 the tray carries 12,4, so the 2,0 figure of 10 fails and 1,5
    // governs; 80 / 15,6 gives 5,12.
    const Case cases[] = {
        {"no cables: the cover alone on the tray, the tray's own weight on the hanger", "0",
         spans({{"1,5", "100"}, {"2,0", "75"}}), "80", d("2"), d("2"),
         "Наибольший шаг: 2 м (лоток 2 м, подвес 14,28 м)"},
        {"the tray governs", "10", spans({{"1,0", "150"}, {"1,5", "100"}, {"2,0", "10"}}), "80", d("1,5"),
         d("1,5"), "Наибольший шаг: 1,5 м (лоток 1,5 м, подвес 5,12 м)"},
        {"a figure that does not fall with the span still counts at its span", "60",
         spans({{"1,0", "50"}, {"2,0", "70"}}), "200", d("2"), d("2"),
         "Наибольший шаг: 2 м (лоток 2 м, подвес 3,04 м)"},
        {"the tray carries the cables at no listed span", "200", spans({{"1,5", "100"}, {"2,0", "75"}}), "80",
         std::nullopt, std::nullopt, "Наибольший шаг: нет (лоток нет, подвес 0,38 м)"},
        {"a span between centimetres is cut to them", "1", spans({{"1,257", "100"}}), "800", d("1,25"),
         d("1,25"), "Наибольший шаг: 1,25 м (лоток 1,25 м, подвес 121,21 м)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LoadCheckInput in = handWorked("1,5");
        in.cableLoad = d(c.cableLoad);
        in.traySpans = c.traySpans;
        in.hangerLoad = d(c.hangerLoad);
        const LoadCheckResult result = checkLoads(in);
        EXPECT_EQ(result.tray.largestSpacing, c.tray);
        EXPECT_EQ(result.largestSpacing, c.overall);
        EXPECT_EQ(text::toUtf8(describe(result).maxSpacing), c.text);
    }
}

TEST(LoadCheck, AMissingFigureLeavesItsHalfUnchecked) {
    struct Case {
        const char* name;
        void (*change)(LoadCheckInput&);
        Verdict tray, hanger;
        const char *trayText, *hangerText;
    };
    // The cover's weight enters both loads, so losing it leaves both halves without figures. The
    // tray's own weight enters only the hanger load, so losing it leaves the tray checked.
    const Case cases[] = {
        {"tray without figures", [](LoadCheckInput& in) { in.traySpans.clear(); }, Verdict::NoFigures,
         Verdict::Exceeded, "Лоток: нет данных о допустимой нагрузке T-300", nullptr},
        {"cover without weight", [](LoadCheckInput& in) { in.coverWeight.reset(); }, Verdict::NoFigures,
         Verdict::NoFigures, "Лоток: нет данных о массе крышки K-300",
         "Подвес: нет данных о массе крышки K-300"},
        {"tray without weight", [](LoadCheckInput& in) { in.trayWeight.reset(); }, Verdict::Carries,
         Verdict::NoFigures, nullptr, "Подвес: нет данных о массе T-300"},
        {"no part of the hanger with a figure", [](LoadCheckInput& in) { in.hangerLoad.reset(); },
         Verdict::Carries, Verdict::NoFigures, nullptr, "Подвес: нет данных о допустимой нагрузке подвеса"},
        {"no hanger chosen yet",
         [](LoadCheckInput& in) {
             in.hangerChosen = false;
             in.hangerLoad.reset();
         },
         Verdict::Carries, Verdict::NotChosen, nullptr, "Подвес: не выбран"},
        {"no tray chosen yet", [](LoadCheckInput& in) { in = LoadCheckInput{.cableLoad = d("60")}; },
         Verdict::NotChosen, Verdict::NotChosen, "Лоток: не выбран", "Подвес: не выбран"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LoadCheckInput in = handWorked("1,5");
        c.change(in);
        const LoadCheckResult result = checkLoads(in);
        EXPECT_EQ(result.tray.verdict, c.tray);
        EXPECT_EQ(result.hanger.verdict, c.hanger);
        EXPECT_FALSE(result.largestKnown) << "no largest spacing from half the figures";
        const LoadCheckTexts texts = describe(result);
        if (c.trayText) {
            EXPECT_EQ(text::toUtf8(texts.tray), c.trayText);
        }
        if (c.hangerText) {
            EXPECT_EQ(text::toUtf8(texts.hanger), c.hangerText);
        }
        // rfind at position 0 checks only that the text begins with the phrase.
        EXPECT_EQ(text::toUtf8(texts.maxSpacing).rfind("Наибольший шаг: нет данных", 0), 0u)
            << text::toUtf8(texts.maxSpacing);
    }
}

TEST(LoadCheck, CableLoadField) {
    struct Case {
        const char* typed;
        std::optional<Decimal> value;
        const char* note;  // a part of it; empty: none
    };
    // Empty or blank input gives no value and no note. A dot is accepted as well as a comma, and
    // surrounding blanks are dropped. 0 and 10000 are accepted, anything above 10000 or below zero
    // is refused, and trailing units or a second comma make it not a number.
    const Case cases[] = {
        {"", std::nullopt, ""},
        {"   ", std::nullopt, ""},
        {"60", d("60"), ""},
        {" 62,4 ", d("62,4"), ""},
        {"62.4", d("62,4"), ""},
        {"0", d("0"), ""},
        {"10000", d("10000"), ""},
        {"10000,01", std::nullopt, "больше 10 000 кг/м"},
        {"-1", std::nullopt, "меньше нуля"},
        {"60 кг", std::nullopt, "не является числом"},
        {"1,2,3", std::nullopt, "не является числом"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const CableLoad read = readCableLoad(text::w(c.typed));
        EXPECT_EQ(read.value, c.value);
        const std::string note = text::toUtf8(read.note);
        if (*c.note == '\0')
            EXPECT_EQ(note, "");
        else
            EXPECT_NE(note.find(c.note), std::string::npos) << note;
    }
}

TEST(LoadFigures, ReadsALineOrSaysWhatIsWrong) {
    struct Case {
        const char* line;
        store::LoadFigure figure;
        const char* problem;  // a part of it; empty: reads
    };
    // A line holds either one load or SPAN=LOAD pairs separated by blanks or tabs, and an empty
    // line reads as an empty figure with no problem. Spans must rise strictly, every value must be
    // above zero, and a lone load mixed with pairs is refused, whichever comes first. On any
    // problem the figure stays empty.
    const Case cases[] = {
        {"", {}, ""},
        {"  ", {}, ""},
        {"80", {.load = d("80")}, ""},
        {" 12,5 ", {.load = d("12,5")}, ""},
        {"1,0=150 1,5=100 2,0=75", {.spans = spans({{"1,0", "150"}, {"1,5", "100"}, {"2,0", "75"}})}, ""},
        {"1,5=100\t2,0=75", {.spans = spans({{"1,5", "100"}, {"2,0", "75"}})}, ""},
        {"2,0=75 1,5=100", {}, "span 1,5 after span 2: spans must increase"},
        {"1,5=100 1,5=90", {}, "spans must increase"},
        {"0", {}, "load \"0\" is not above zero"},
        {"1,5=0", {}, "is not above zero"},
        {"-3", {}, "is not above zero"},
        {"восемьдесят", {}, "load \"восемьдесят\" is not a number"},
        {"1,5=", {}, "load \"\" is not a number"},
        {"=100", {}, "span \"\" is not a number"},
        {"80 1,5=100", {}, "\"80\" is not SPAN=LOAD"},
        {"1,5=100 80", {}, "\"80\" is not SPAN=LOAD"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const store::LoadLine read = store::readLoadLine(text::w(c.line));
        EXPECT_EQ(read.figure, c.figure);
        if (*c.problem == '\0')
            EXPECT_EQ(read.problem, "");
        else
            EXPECT_NE(read.problem.find(c.problem), std::string::npos) << read.problem;
    }
}

}  // namespace
}  // namespace brenvoll::wizard
