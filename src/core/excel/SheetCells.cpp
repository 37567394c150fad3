/*
 * Lays export rows out as numbered sheet rows. templateRow gives the template's cells, shared by
 * sheetRows and fileRows. fileRows also adds price, amount and mass cells for rows that carry
 * figures, and ends with a totals row when any did. Sheet rows count from kFirstSheetRow, and the
 * position number in column 1 counts product rows only.
 */
#include "core/excel/SheetCells.h"

#include <optional>
#include <utility>

#include "core/project/Totals.h"
#include "core/text/Cp1251.h"

namespace brenvoll::excel {

namespace {

// Digits after the decimal point used for money, mass and volume.
constexpr int kMoneyDecimals = 2, kMassDecimals = 3, kVolumeDecimals = 4;

// The template's cells of one export row; none for a virtual row. r and position move on past it.
std::optional<SheetRow> templateRow(const ExportRow& row, int& r, int& position) {
    // A comment row uses up a sheet row but no position, and writes only its text in column 4.
    if (isCommentCode(row.code)) return SheetRow{r++, true, {{4, row.name, CellKind::Text}}};
    // A virtual row uses up neither a row nor a position. Product, comment, virtual, product gives
    // three sheet rows with positions 1 and 2.
    if (isVirtualCode(row.code)) return std::nullopt;
    return SheetRow{r++,
                    false,
                    {{1, std::to_string(position++), CellKind::Number},
                     {2, row.code1, CellKind::TextCell},
                     {3, row.code, CellKind::Text},
                     {4, row.name, CellKind::Text},
                     {5, row.unit, CellKind::Text},
                     {6, row.quantity, CellKind::Number},
                     {7, row.note, CellKind::Text}}};
}

void addAmount(SheetRow& row, int column, std::optional<double> amount, int decimals) {
    // A missing amount writes no cell at all, rather than an empty one.
    if (amount)
        row.cells.push_back(
            {column, project::formatAmount(*amount, decimals), CellKind::Amount, *amount, decimals});
}

// r is the row after the last written one, so the totals row follows directly.
SheetRow totalsRow(const project::Totals& totals, int r) {
    SheetRow row{r, false, {}, true};
    row.cells.push_back({4, text::w("Итого (объём ") + project::formatAmount(totals.volume, kVolumeDecimals) +
                                text::w(" куб. м)")});
    // Column 7 gets the summary of lacking data only when it has something to say.
    if (const std::string lacking = project::missingDataSummary(totals); !lacking.empty())
        row.cells.push_back({7, lacking});
    addAmount(row, kAmountColumn, totals.price, kMoneyDecimals);
    addAmount(row, kMassColumn, totals.mass, kMassDecimals);
    return row;
}

}  // namespace

bool isCommentCode(std::string_view code) {
    return code == "--------";
}

bool isVirtualCode(std::string_view code) {
    // Any code starting with "virt" counts, whatever follows.
    return code.starts_with("virt");
}

std::vector<SheetRow> sheetRows(const ExportRows& rows) {
    std::vector<SheetRow> sheet;
    sheet.reserve(rows.size());
    int r = kFirstSheetRow;
    int position = 1;
    for (const ExportRow& row : rows)
        if (auto cells = templateRow(row, r, position)) sheet.push_back(std::move(*cells));
    return sheet;
}

std::vector<SheetRow> fileRows(const ExportRows& rows) {
    std::vector<SheetRow> sheet;
    sheet.reserve(rows.size() + 1);
    int r = kFirstSheetRow;
    int position = 1;
    project::Totals totals;
    bool withFigures = false;
    for (size_t i = 0; i < rows.size(); ++i) {
        auto cells = templateRow(rows[i], r, position);
        if (!cells) continue;
        // Figures on a comment row are ignored; i is the index in rows, so it counts virtual and
        // comment rows too.
        if (const auto& figures = rows[i].figures; figures && !cells->comment) {
            withFigures = true;
            project::addToTotals(totals, *figures, i);
            addAmount(*cells, kPriceColumn, figures->unitPrice, kMoneyDecimals);
            addAmount(*cells, kAmountColumn, figures->price(), kMoneyDecimals);
            addAmount(*cells, kMassColumn, figures->mass(), kMassDecimals);
        }
        sheet.push_back(std::move(*cells));
    }
    // Rows read without the catalog have no figures, so they get no totals row.
    if (withFigures) sheet.push_back(totalsRow(totals, r));
    return sheet;
}

}  // namespace brenvoll::excel
