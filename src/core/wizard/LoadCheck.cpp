/*
 * Checks whether a tray and its hanger carry the load at the chosen spacing, and renders the
 * outcome as three display lines. checkLoads runs the tray and hanger checks independently on one
 * LoadCheckInput, then joins their largest spacings. Each check records the first missing figure
 * and stops, so its verdict tells the text functions which fields hold values. readCableLoad vets
 * the typed cable load beforehand. describeUnchecked gives dash lines for when no check has run.
 */
#include "core/wizard/LoadCheck.h"

#include "core/text/Cp1251.h"
#include "core/text/Errors.h"
#include "core/text/Fields.h"

namespace brenvoll::wizard {

using text::Decimal;
using text::w;

namespace {

// load / permissible in whole per cent, halves rounded up.
Decimal percentOf(Decimal load, Decimal permissible) {
    // Equals load*100/permissible plus one half. Example: load 3, permissible 8 gives (600 + 8) /
    // 16 = 38, for 37.5 %.
    return (load * 200 + permissible).quotient(permissible * 2, 0);
}

// An absent, zero or negative spacing counts as not given, so both checks stop at NoSpacing.
bool isSet(const std::optional<Decimal>& spacing) {
    return spacing && *spacing > Decimal();
}

TrayCheck checkTray(const LoadCheckInput& in) {
    TrayCheck tray;
    // No tray: the default TrayCheck comes back untouched.
    if (in.trayCode.empty()) return tray;
    // The verdict stays NoFigures until every figure the check needs is present.
    tray.verdict = Verdict::NoFigures;
    if (in.traySpans.empty()) {
        tray.missing = Missing::TrayLoad;
        return tray;
    }
    if (!in.coverWeight) {
        tray.missing = Missing::CoverWeight;
        return tray;
    }
    tray.load = in.cableLoad + *in.coverWeight;
    for (const store::SpanLoad& figure : in.traySpans)
        if (figure.load >= tray.load) tray.largestSpacing = figure.span.quotient(Decimal::fromWhole(1), 2);
    if (!isSet(in.spacing)) {
        tray.verdict = Verdict::NoSpacing;
        return tray;
    }
    // The first span at or above the spacing applies. Example: spans 1.5, 2, 3 with spacing 2.5
    // use 3. With spacing 4, none qualifies, and the last figure is used for the percentage under
    // BeyondSpans.
    const auto figure = spanFigureAt(in.traySpans, *in.spacing);
    const store::SpanLoad& applied = figure ? *figure : in.traySpans.back();
    tray.span = applied.span;
    tray.permissible = applied.load;
    tray.percent = percentOf(tray.load, tray.permissible);
    if (!figure)
        tray.verdict = Verdict::BeyondSpans;
    else
        tray.verdict = tray.load <= tray.permissible ? Verdict::Carries : Verdict::Exceeded;
    return tray;
}

HangerCheck checkHanger(const LoadCheckInput& in) {
    HangerCheck hanger;
    // Checked only when a hanger and a tray are both chosen.
    if (!in.hangerChosen || in.trayCode.empty()) return hanger;
    hanger.verdict = Verdict::NoFigures;
    if (!in.hangerLoad) {
        hanger.missing = Missing::HangerLoad;
        return hanger;
    }
    if (!in.trayWeight) {
        hanger.missing = Missing::TrayWeight;
        return hanger;
    }
    if (!in.coverWeight) {
        hanger.missing = Missing::CoverWeight;
        return hanger;
    }
    hanger.permissible = *in.hangerLoad;
    hanger.loadPerMetre = in.cableLoad + *in.trayWeight + *in.coverWeight;
    // Weights are figures above zero, so the load per metre is too.
    hanger.largestSpacing = hanger.permissible.quotient(hanger.loadPerMetre, 2);
    if (!isSet(in.spacing)) {
        hanger.verdict = Verdict::NoSpacing;
        return hanger;
    }
    // Example: 24 kg/m at 1.5 m gives 36 kg, which is 30 % of 120 kg.
    hanger.load = hanger.loadPerMetre * *in.spacing;
    hanger.percent = percentOf(hanger.load, hanger.permissible);
    hanger.verdict = hanger.load <= hanger.permissible ? Verdict::Carries : Verdict::Exceeded;
    return hanger;
}

// ---- Texts ---------------------------------------------------------------------------------------------

std::string missingText(Missing missing, const LoadCheckInput& in) {
    // TrayWeight is set only by the hanger check; None gives an empty text.
    switch (missing) {
        case Missing::TrayLoad:
            return w("нет данных о допустимой нагрузке ") + in.trayCode;
        case Missing::TrayWeight:
            return w("нет данных о массе ") + in.trayCode;
        case Missing::CoverWeight:
            return w("нет данных о массе крышки ") + in.coverCode;
        case Missing::HangerLoad:
            return w("нет данных о допустимой нагрузке подвеса");
        case Missing::None:
            break;
    }
    return {};
}

std::string verdictWord(Verdict verdict) {
    // Every verdict other than Carries reads as exceeded, BeyondSpans included.
    return verdict == Verdict::Carries ? "OK" : w("превышена");
}

std::string metres(Decimal value) {
    return value.format() + w(" м");
}

std::string trayText(const TrayCheck& tray, const LoadCheckInput& in) {
    const std::string head = w("Лоток: ");
    switch (tray.verdict) {
        case Verdict::NotChosen:
            return head + w("не выбран");
        case Verdict::NoFigures:
            return head + missingText(tray.missing, in);
        case Verdict::NoSpacing:
            return head + tray.load.format() + w(" кг/м, шаг не задан");
        case Verdict::BeyondSpans:
            // tray.span here is the table's last span, the one the percentage used.
            return head + tray.load.format() + w(" кг/м, шаг ") + metres(*in.spacing) +
                   w(" больше наибольшего в таблице (") + metres(tray.span) + w(") — ") +
                   verdictWord(tray.verdict);
        case Verdict::Carries:
        case Verdict::Exceeded:
            break;
    }
    return head + tray.load.format() + w(" из ") + tray.permissible.format() + w(" кг/м (шаг ") +
           metres(tray.span) + "), " + tray.percent.format() + w(" % — ") + verdictWord(tray.verdict);
}

std::string hangerText(const HangerCheck& hanger, const LoadCheckInput& in) {
    const std::string head = w("Подвес: ");
    switch (hanger.verdict) {
        case Verdict::NotChosen:
            return head + w("не выбран");
        case Verdict::NoFigures:
            return head + missingText(hanger.missing, in);
        case Verdict::NoSpacing:
            return head + hanger.loadPerMetre.format() + w(" кг/м, шаг не задан");
        case Verdict::BeyondSpans:
        case Verdict::Carries:
        case Verdict::Exceeded:
            break;
    }
    // checkHanger never sets BeyondSpans, so only Carries and Exceeded reach this line.
    return head + hanger.load.format() + w(" из ") + hanger.permissible.format() + w(" кг (") +
           in.hangerPart + "), " + hanger.percent.format() + w(" % — ") + verdictWord(hanger.verdict);
}

std::string maxSpacingText(const LoadCheckResult& result) {
    const std::string head = w("Наибольший шаг: ");
    const auto part = [](const char* what, bool known, const std::optional<Decimal>& value) {
        // Each half shows a value when its figures exist and it has one; "нет" when the figures
        // exist but give no spacing; "нет данных" when they are missing. The hanger's spacing is
        // not optional, so it is wrapped only when known.
        return w(what) + (known && value ? metres(*value) : w(known ? "нет" : "нет данных"));
    };
    const bool trayKnown = hasFigures(result.tray.verdict);
    const bool hangerKnown = hasFigures(result.hanger.verdict);
    const std::string halves =
        " (" + part("лоток ", trayKnown, result.tray.largestSpacing) + ", " +
        part("подвес ", hangerKnown,
             hangerKnown ? std::optional(result.hanger.largestSpacing) : std::nullopt) +
        ")";
    if (!result.largestKnown) return head + w("нет данных") + halves;
    if (!result.largestSpacing) return head + w("нет") + halves;
    return head + metres(*result.largestSpacing) + halves;
}

}  // namespace

bool hasFigures(Verdict verdict) {
    return verdict != Verdict::NotChosen && verdict != Verdict::NoFigures;
}

// Returns the first figure in table order whose span is at least the spacing.
std::optional<store::SpanLoad> spanFigureAt(const std::vector<store::SpanLoad>& spans, Decimal spacing) {
    for (const store::SpanLoad& figure : spans)
        if (figure.span >= spacing) return figure;
    return std::nullopt;
}

LoadCheckResult checkLoads(const LoadCheckInput& in) {
    LoadCheckResult result;
    result.input = in;
    result.tray = checkTray(in);
    result.hanger = checkHanger(in);
    // Combined only when both checks have figures. The smaller of the two applies, and it stays
    // unset when no tray span carries the load.
    result.largestKnown = hasFigures(result.tray.verdict) && hasFigures(result.hanger.verdict);
    if (result.largestKnown && result.tray.largestSpacing)
        result.largestSpacing = std::min(*result.tray.largestSpacing, result.hanger.largestSpacing);
    return result;
}

CableLoad readCableLoad(std::string_view typed) {
    static const Decimal limit = Decimal::fromWhole(10'000);
    const std::string text = text::trimBlanks(typed);
    // Blank input returns an empty CableLoad: no value and no message.
    if (text.empty()) return {};
    const std::string refused = w("Нагрузка кабелей не принята: ");
    Decimal value;
    try {
        value = Decimal::parse(text);
    } catch (const ConversionError& e) {
        return {std::nullopt, refused + e.message()};
    }
    if (value < Decimal()) return {std::nullopt, refused + w("она не может быть меньше нуля")};
    // Negative values and values above 10 000 are refused with a message; parse errors pass on the
    // exception's own message.
    if (value > limit) return {std::nullopt, refused + w("больше 10 000 кг/м, проверьте ввод")};
    return {value, {}};
}

LoadCheckTexts describe(const LoadCheckResult& result) {
    return {trayText(result.tray, result.input), hangerText(result.hanger, result.input),
            maxSpacingText(result)};
}

LoadCheckTexts describeUnchecked() {
    return {w("Лоток: —"), w("Подвес: —"), w("Наибольший шаг: —")};
}

}  // namespace brenvoll::wizard
