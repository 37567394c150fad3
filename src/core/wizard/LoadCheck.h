#pragma once
// The load check of step 3: whether the tray carries the cables between two hangers and each hanger its
// share, at the chosen spacing, and the largest spacing at which both do. Plain arithmetic in exact decimals;
// the wizard gathers the figures (StepThreeLoad.cpp) and shows the texts made here.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/store/LoadFigures.h"
#include "core/text/Decimal.h"

namespace brenvoll::wizard {

// A figure the check needs; none when the catalog lacks it.
using Figure = std::optional<text::Decimal>;

// Everything one check reads. Weights are kg per metre; an absent cover weighs nothing.
struct LoadCheckInput {
    text::Decimal cableLoad{};               // kg/m, as typed
    std::optional<text::Decimal> spacing{};  // m; none or zero: not set
    // Codes (Windows-1251): empty for nothing chosen.
    std::string trayCode{}, coverCode{}, hangerPart{};
    std::vector<store::SpanLoad> traySpans{};  // empty: the tray has no figures
    Figure trayWeight{};
    Figure coverWeight{};  // 0 when no cover was chosen
    bool hangerChosen = false;
    Figure hangerLoad{};  // kg, of hangerPart: the weakest part that has a figure
};

// What a half of the check could not find in the catalog.
enum class Missing { None, TrayLoad, TrayWeight, CoverWeight, HangerLoad };

enum class Verdict {
    NotChosen,   // no tray, or no hanger, chosen yet
    NoFigures,   // a figure the check needs is missing
    NoSpacing,   // the spacing is zero
    Carries,     // OK
    Exceeded,    // превышена
    BeyondSpans  // the spacing is larger than the tray's largest listed span: превышена
};

struct TrayCheck {
    Verdict verdict = Verdict::NotChosen;
    Missing missing = Missing::None;  // NoFigures: which figure
    text::Decimal load;               // kg/m on the tray: cables and cover
    text::Decimal permissible;        // kg/m at `span`
    text::Decimal span;               // the listed span whose figure applies (BeyondSpans: the largest)
    text::Decimal percent;            // load / permissible, to whole per cent
    // The largest listed span whose figure carries the load, cut to 0,01 m; none when none does.
    std::optional<text::Decimal> largestSpacing;
};

struct HangerCheck {
    Verdict verdict = Verdict::NotChosen;
    Missing missing = Missing::None;
    text::Decimal loadPerMetre;  // kg/m: cables, tray and cover
    text::Decimal load;          // kg on one hanger at the spacing
    text::Decimal permissible;   // kg
    text::Decimal percent;
    // Permissible load / load per metre, cut to 0,01 m.
    text::Decimal largestSpacing;
};

// Whether a half got as far as its figures (Carries, Exceeded, BeyondSpans or NoSpacing).
bool hasFigures(Verdict verdict);

struct LoadCheckResult {
    LoadCheckInput input;
    TrayCheck tray;
    HangerCheck hanger;
    // Known when both halves have their figures: the smaller of their largest spacings, or none when the
    // tray carries the load at no listed span.
    bool largestKnown = false;
    std::optional<text::Decimal> largestSpacing;
};

// The tray's figure at a spacing: the first listed span not below it (between spans the next larger one's
// figure, never a value interpolated upward); none beyond the largest span.
std::optional<store::SpanLoad> spanFigureAt(const std::vector<store::SpanLoad>& spans, text::Decimal spacing);

LoadCheckResult checkLoads(const LoadCheckInput& in);

// The cable load typed into Ed_CableLoad: none and an empty note for an empty field; none and the note that
// refuses it for a text that is no number, a negative or an absurd load (over 10 000 kg/m).
struct CableLoad {
    std::optional<text::Decimal> value;
    std::string note;  // Windows-1251
};
CableLoad readCableLoad(std::string_view typed);

// The panel's texts (Windows-1251), for the labels LoadCheck_Tray, LoadCheck_Hanger, LoadCheck_MaxSpacing.
struct LoadCheckTexts {
    std::string tray, hanger, maxSpacing;
};
LoadCheckTexts describe(const LoadCheckResult& result);
// The texts while there is no cable load to check.
LoadCheckTexts describeUnchecked();

}  // namespace brenvoll::wizard
