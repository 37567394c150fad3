/*
 * Derives a project's mass, price and volume totals from the catalog's per-unit figures times each
 * row's quantity. rowFigures reads one row: it skips comment and "virt" rows, finds the product by
 * AbsIndex and falls back to its code. addToTotals adds whatever figures exist and records any row
 * missing one. computeTotals runs these two over every row in order. The formatting helpers then
 * render an amount and the list of incomplete rows for display.
 */
#include "core/project/Totals.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

#include "core/store/CatalogStore.h"
#include "core/text/Cp1251.h"

namespace brenvoll::project {

namespace {

// A figure or quantity as the catalog and the project write it: digits with at most one decimal comma (a
// point is taken too), blanks around. None for anything else, without the cost of an exception: a catalog
// without figures must not make every recount slow.
std::optional<double> readNumber(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    // The 40-character limit matches the 41-byte buffer. The text is copied with the comma turned
    // into a point because from_chars reads only a point.
    if (text.empty() || text.size() > 40) return std::nullopt;
    char buffer[41];
    bool separator = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == ',' || c == '.') {
            // A second separator makes the text no number, as in "1,2.3".
            if (separator) return std::nullopt;
            separator = true;
            buffer[i] = '.';
        } else if (c >= '0' && c <= '9') {
            buffer[i] = c;
        } else {
            return std::nullopt;
        }
    }
    double value = 0;
    const auto [end, ec] = std::from_chars(buffer, buffer + text.size(), value);
    // A lone "," becomes "." and fails here, so it gives none rather than zero.
    if (ec != std::errc() || end != buffer + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

// There is no trimming and the sign is accepted: " 12" fails, and "-1" parses but productOf
// rejects it.
std::optional<int> readIndex(std::string_view text) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// A figure of zero is no figure: catalogs write "0" for a product whose weight or price nobody entered.
std::optional<double> figureAt(const store::CatalogStore& catalog, store::List list, int absIndex) {
    const auto& entries = catalog.list(list);
    // A negative index converts to a huge size_t and lands here as none.
    if (static_cast<size_t>(absIndex) >= entries.size()) return std::nullopt;
    const auto figure = readNumber(entries[static_cast<size_t>(absIndex)]);
    return figure == 0.0 ? std::nullopt : figure;
}

std::optional<int> productOf(const ProjectLists& project, const store::CatalogStore& catalog, size_t row) {
    const auto index = readIndex(project.at(Column::TVW_AbsIndex, row));
    // An index that does not parse, lies outside the node range or is no product falls back to a
    // lookup by the row's code.
    if (index && *index >= 0 && *index < catalog.nodeCount() && catalog.IsProduct(*index)) return index;
    return catalog.FindByCode(project.at(Column::TVW_Cod, row));
}

bool isProductRow(std::string_view code) {
    return code != kCommentCode && !code.starts_with("virt");
}

// "строка", "строки", "строк" as Russian counts them.
std::string rowsWord(size_t n) {
    // Examples: 1 and 21 give "строка", 11 gives "строк", 3 and 22 give "строки", 12 to 14 and 5
    // give "строк".
    const size_t lastTwo = n % 100, last = n % 10;
    if (last == 1 && lastTwo != 11) return text::w("строка");
    if (last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14)) return text::w("строки");
    return text::w("строк");
}

}  // namespace

std::optional<RowFigures> rowFigures(const ProjectLists& project, const store::CatalogStore& catalog,
                                     size_t row) {
    using store::List;
    // Non-product rows return none, so computeTotals skips them and they never count as
    // incomplete.
    if (!isProductRow(project.at(Column::TVW_Cod, row))) return std::nullopt;
    RowFigures figures;
    // An unreadable quantity leaves all three derived figures empty, so the row is reported as
    // lacking all three.
    figures.quantity = readNumber(project.at(Column::TVW_Kol, row));
    if (const auto product = productOf(project, catalog, row)) {
        figures.unitMass = figureAt(catalog, List::TV_Ves, *product);
        figures.unitPrice = figureAt(catalog, List::TV_Prise, *product);
        figures.unitVolume = figureAt(catalog, List::TV_Volume, *product);
    }
    return figures;
}

void addToTotals(Totals& totals, const RowFigures& figures, size_t row) {
    const auto mass = figures.mass(), price = figures.price(), volume = figures.volume();
    if (mass) totals.mass += *mass;
    if (price) totals.price += *price;
    if (volume) totals.volume += *volume;
    // Each row is recorded at most once, with a flag for each figure it lacks.
    if (!mass || !price || !volume) totals.incomplete.push_back({row, !mass, !price, !volume});
}

Totals computeTotals(const ProjectLists& project, const store::CatalogStore& catalog) {
    Totals totals;
    for (size_t row = 0; row < project.size(); ++row)
        if (const auto figures = rowFigures(project, catalog, row)) addToTotals(totals, *figures, row);
    return totals;
}

std::string formatAmount(double value, int decimals) {
    char buffer[64];
    const auto [end, ec] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    if (ec != std::errc()) return "?";
    const std::string digits(buffer, end);
    const size_t point = digits.find('.');
    std::string whole = digits.substr(0, point);
    // Blanks are inserted from the right every three digits: "12345" becomes "12 345", which with
    // ".60" yields "12 345,60".
    for (size_t i = whole.size(); i > 3; i -= 3) whole.insert(i - 3, " ");
    return point == std::string::npos ? whole : whole + "," + digits.substr(point + 1);
}

std::string missingDataSummary(const Totals& totals) {
    const size_t count = totals.incomplete.size();
    if (count == 0) return {};
    return text::w("нет данных: ") + std::to_string(count) + " " + rowsWord(count);
}

std::vector<std::string> missingDataLines(const Totals& totals, const ProjectLists& project, size_t named) {
    std::vector<std::string> lines;
    const size_t count = totals.incomplete.size();
    if (count == 0) return lines;
    lines.push_back(missingDataSummary(totals));
    // Rows are numbered from 1 and named by code. Only the first `named` are listed; for example
    // 25 incomplete with named 20 ends "… и ещё 5".
    for (size_t i = 0; i < count && i < named; ++i) {
        const IncompleteRow& gap = totals.incomplete[i];
        std::string what;
        for (const auto& [lacking, word] :
             {std::pair{gap.mass, "масса"}, std::pair{gap.price, "цена"}, std::pair{gap.volume, "объём"}}) {
            if (!lacking) continue;
            if (!what.empty()) what += ", ";
            what += text::w(word);
        }
        lines.push_back(std::to_string(gap.row + 1) + ". " + project.at(Column::TVW_Cod, gap.row) + ": " +
                        what);
    }
    if (count > named) lines.push_back(text::w("… и ещё ") + std::to_string(count - named));
    return lines;
}

}  // namespace brenvoll::project
