#pragma once
// The catalog's load figures (Structure\FileTVNagr, one line per contents node, optional): what a tray
// carries in kg/m at each listed hanger spacing ("1,0=150 1,5=100 2,0=75"), and what a hanger or a part of
// one carries in kg ("80"). An empty line means the figure is unknown.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/text/Decimal.h"

namespace brenvoll::store {

class CatalogStore;

inline constexpr const char* kLoadFiguresFile = "FileTVNagr";

struct SpanLoad {
    text::Decimal span;  // hanger spacing, m
    text::Decimal load;  // permissible cable load at that spacing, kg/m
    bool operator==(const SpanLoad&) const = default;
};

struct LoadFigure {
    std::vector<SpanLoad> spans{};        // a tray's figures, spans increasing; empty for any other line
    std::optional<text::Decimal> load{};  // a hanger's or part's permissible load, kg
    bool operator==(const LoadFigure&) const = default;
};

// One line read; problem tells the catalog check what is wrong with it (English), and the figure is then
// empty: a damaged line counts as unknown, never as a guess.
struct LoadLine {
    LoadFigure figure;
    std::string problem;
};
LoadLine readLoadLine(std::string_view line);

// The figure of node absIndex; empty when the catalog has no such line or the line does not read.
LoadFigure loadFigureOf(const CatalogStore& store, int absIndex);

}  // namespace brenvoll::store
