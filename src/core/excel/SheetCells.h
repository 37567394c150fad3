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

enum class CellKind {
    Text,      // handed over as it stands
    TextCell,  // made a text cell ("@") before its value is written, so "007" keeps its zeros
    Number,    // a number where the text reads as one (position, quantity), text otherwise
};

struct SheetCell {
    int column = 0;    // 1 = A
    std::string text;  // Windows-1251
    CellKind kind = CellKind::Text;
};

struct SheetRow {
    int row = 0;                   // sheet row, from kFirstSheetRow
    bool comment = false;          // a comment row fills only column D
    std::vector<SheetCell> cells;  // in the order they are written: A, B, C … G
};

// Product rows numbered from 1 in A, a second code as a text cell in B, code, name, unit, quantity and note
// in C to G; a comment row's text in D only, unnumbered; a row whose code begins with "virt" takes no sheet
// row.
std::vector<SheetRow> sheetRows(const ExportRows& rows);

bool isCommentCode(std::string_view code);
bool isVirtualCode(std::string_view code);

}  // namespace brenvoll::excel
