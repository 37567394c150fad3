/*
 * Reads one line of the load-figures file into a figure. The line is split into words at blanks,
 * and whether any word holds '=' decides between a tray's SPAN=LOAD list and a single figure in
 * kg. readFigure parses and checks each number, and the first fault leaves an English problem text
 * in the LoadLine, stops reading and leaves the figure empty. loadFigureOf looks up a node's line
 * in the catalog store and drops any problem text.
 */
#include "core/store/LoadFigures.h"

#include <algorithm>

#include "core/store/CatalogStore.h"
#include "core/text/Cp1251.h"
#include "core/text/Errors.h"

namespace brenvoll::store {

namespace {

// Problems are told in UTF-8, and the line may hold any Windows-1251 text.
std::string quoted(std::string_view cp1251) {
    return "\"" + text::toUtf8(cp1251) + "\"";
}

// Only space and TAB separate words; every other byte belongs to a word.
bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

// A figure greater than zero; none (and why, in English) otherwise. Catalogs write "0" for a figure nobody
// entered, so zero is refused rather than read as "carries nothing".
std::optional<text::Decimal> readFigure(std::string_view text, std::string_view what, std::string& problem) {
    text::Decimal value;
    try {
        value = text::Decimal::parse(text);
    } catch (const ConversionError&) {
        problem = std::string(what) + " " + quoted(text) + " is not a number";
        return std::nullopt;
    }
    if (value <= text::Decimal()) {
        problem = std::string(what) + " " + quoted(text) +
                  " is not above zero (an unknown figure is an empty line)";
        return std::nullopt;
    }
    return value;
}

// The words are views into line, never copies; runs of blanks make no empty words, so an all-blank
// line yields none.
std::vector<std::string_view> words(std::string_view line) {
    std::vector<std::string_view> out;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && isBlank(line[i])) ++i;
        const size_t start = i;
        while (i < line.size() && !isBlank(line[i])) ++i;
        if (i > start) out.push_back(line.substr(start, i - start));
    }
    return out;
}

LoadLine readWords(std::string_view line, const std::vector<std::string_view>& parts) {
    LoadLine read;
    std::string& problem = read.problem;
    // Example: "1,0=150 1,5=100" holds '=' and is read as spans, while "80" holds none and is read
    // as one load.
    const bool anySpan = std::any_of(parts.begin(), parts.end(),
                                     [](std::string_view part) { return part.find('=') != part.npos; });
    if (!anySpan) {
        // One figure in kg, read from the first word to the last, so that "80 kg" is named as it stands.
        if (parts.empty()) return read;
        // Offsets come from the views' pointers, which works because every part is a substring of
        // line; for "  80  " first is 2 and end is 4, so "80" is read.
        const size_t first = static_cast<size_t>(parts.front().data() - line.data());
        const size_t end = static_cast<size_t>(parts.back().data() + parts.back().size() - line.data());
        read.figure.load = readFigure(line.substr(first, end - first), "load", problem);
        return read;
    }
    std::vector<SpanLoad> spans;
    for (std::string_view part : parts) {
        // The split is at the first '=': in "1=2=3" the span part is "1" and the load part is
        // "2=3".
        const size_t equals = part.find('=');
        if (equals == std::string_view::npos) {
            problem = quoted(part) + " is not SPAN=LOAD (a tray's line lists spans only)";
            return read;
        }
        const auto span = readFigure(part.substr(0, equals), "span", problem);
        if (!span) return read;
        const auto load = readFigure(part.substr(equals + 1), "load", problem);
        if (!load) return read;
        // Equal spans count as out of order too, so "1,0=150 1,0=100" is refused.
        if (!spans.empty() && *span <= spans.back().span) {
            problem = "span " + span->format() + " after span " + spans.back().span.format() +
                      ": spans must increase";
            return read;
        }
        spans.push_back({*span, *load});
    }
    // Spans are stored only after every word has read, so any problem leaves figure.spans empty.
    read.figure.spans = std::move(spans);
    return read;
}

}  // namespace

LoadLine readLoadLine(std::string_view line) {
    return readWords(line, words(line));
}

LoadFigure loadFigureOf(const CatalogStore& store, int absIndex) {
    const EntryList& lines = store.list(List::TV_Nagruzka);
    if (absIndex < 0 || static_cast<size_t>(absIndex) >= lines.size()) return {};
    const std::string_view line = lines[static_cast<size_t>(absIndex)];
    // An empty line is an unknown figure and not a problem; readLoadLine's problem text is dropped
    // here as well.
    if (line.empty()) return {};
    return readLoadLine(line).figure;
}

}  // namespace brenvoll::store
