#pragma once
// The cells of the exported project, sheet row by sheet row: one reading of the project rows for every way
// the project leaves the program (the spreadsheet application, the .xlsx file, the printed list).
#include <string>
#include <string_view>
#include <vector>

#include "core/excel/ExportRows.h"

namespace brenvoll::excel {

inline constexpr int kFirstSheetRow = 2;  // row 1 is the template's header row
inline constexpr int kCentredColumn = 2;  // B, the second code
// The figures' columns after the template's A to G, in the .xlsx file and the printed list only.
inline constexpr int kPriceColumn = 8;   // H, price per unit
inline constexpr int kAmountColumn = 9;  // I, price × quantity
inline constexpr int kMassColumn = 10;   // J, mass × quantity

enum class CellKind {
    Text,      // handed over as it stands
    TextCell,  // made a text cell ("@") before its value is written, so "007" keeps its zeros
    Number,    // a number where the text reads as one (position, quantity), text otherwise
    Amount,    // the number `amount` with `decimals` fraction digits; text is it as formatAmount writes it
};

struct SheetCell {
    int column = 0;    // 1 = A
    std::string text;  // Windows-1251
    CellKind kind = CellKind::Text;
    double amount = 0;  // an Amount's number
    int decimals = 0;   // and its fraction digits
};

struct SheetRow {
    int row = 0;                   // sheet row, from kFirstSheetRow
    bool comment = false;          // a comment row fills only column D
    std::vector<SheetCell> cells;  // in the order they are written: A, B, C … G (H … J in the files)
    bool totals = false;           // the files' totals row after the last
};

// Product rows numbered from 1 in A, a second code as a text cell in B, code, name, unit, quantity and note
// in C to G; a comment row's text in D only, unnumbered; a row whose code begins with "virt" takes no sheet
// row. What the spreadsheet application's template gets.
std::vector<SheetRow> sheetRows(const ExportRows& rows);

// What the .xlsx file and the printed list hold: sheetRows, and for rows read with the catalog's figures the
// price per unit, price × quantity and mass × quantity as amounts in H to J (a missing figure leaves its cell
// out), then a totals row: "Итого" with the total volume in D, what the totals lack in G ("нет данных: 2
// строки"), total price and mass in I and J. Rows read without the catalog: sheetRows alone.
std::vector<SheetRow> fileRows(const ExportRows& rows);

bool isCommentCode(std::string_view code);
bool isVirtualCode(std::string_view code);

}  // namespace brenvoll::excel
