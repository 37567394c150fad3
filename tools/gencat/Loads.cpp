/*
 * Parses a product node's `load` attribute and turns it into load-list text and span-table
 * figures. A tray's load is divided by each table span squared and rounded down. Any other
 * product's load is checked and then passed through as written. A load that is not a number above
 * zero raises SourceError at the node's source position.
 */
#include "Loads.h"

#include <algorithm>
#include <cmath>

#include "core/text/Cp1251.h"

namespace gencat {

namespace {

struct Span {
    const char* text;
    double metres;
};
constexpr Span kSpans[] = {{"1,0", 1.0}, {"1,5", 1.5}, {"2,0", 2.0}, {"2,5", 2.5}, {"3,0", 3.0}};

// Commas become points, so "1,5" parses. stod must consume the whole text, so "12kg" and "" are
// rejected, and so is any value of zero or below.
double loadOf(const Node& node) {
    std::string text = node.attr("load");
    std::replace(text.begin(), text.end(), ',', '.');
    try {
        size_t used = 0;
        const double value = std::stod(text, &used);
        if (used == text.size() && value > 0) return value;
    } catch (const std::exception&) {
    }
    throw SourceError(node.where + ": load is not a number above zero");
}

// The node's kind is compared with the literal after the same conversion the source text goes
// through.
bool isTray(const Node& node) {
    return node.attr("kind") == brenvoll::text::w("Лоток");
}

}  // namespace

std::vector<std::string> loadTableSpans() {
    std::vector<std::string> spans;
    for (const Span& span : kSpans) spans.emplace_back(span.text);
    return spans;
}

std::vector<SpanFigure> traySpanLoads(const Node& tray) {
    std::vector<SpanFigure> figures;
    if (tray.attr("load").empty()) return figures;
    // Example: load 60 gives 60/1 = 60 at "1,0" and 60/2.25 = 26.67, floored to 26, at "1,5".
    const double load = loadOf(tray);
    // The small addend keeps an exact quotient from falling just below its whole number.
    for (const Span& span : kSpans)
        figures.push_back(
            {span.text, static_cast<long>(std::floor(load / (span.metres * span.metres) + 1e-9))});
    return figures;
}

std::string loadListEntry(const Node& node) {
    if (!node.isProduct() || node.attr("load").empty()) return {};
    if (!isTray(node)) {
        // This call is made only for its check: it throws for a bad figure and its value is
        // discarded.
        loadOf(node);
        return node.attr("load");
    }
    std::string line;
    for (const SpanFigure& figure : traySpanLoads(node))
        line += (line.empty() ? "" : " ") + std::string(figure.span) + "=" + std::to_string(figure.load);
    return line;
}

}  // namespace gencat
