#include "core/excel/SheetCells.h"

namespace brenvoll::excel {

bool isCommentCode(std::string_view code) {
    return code == "--------";
}

bool isVirtualCode(std::string_view code) {
    return code.starts_with("virt");
}

std::vector<SheetRow> sheetRows(const ExportRows& rows) {
    std::vector<SheetRow> sheet;
    sheet.reserve(rows.size());
    int r = kFirstSheetRow;
    int position = 1;
    for (const ExportRow& row : rows) {
        if (isCommentCode(row.code)) {
            sheet.push_back({r++, true, {{4, row.name, CellKind::Text}}});
            continue;
        }
        if (isVirtualCode(row.code)) continue;
        sheet.push_back({r++,
                         false,
                         {{1, std::to_string(position++), CellKind::Number},
                          {2, row.code1, CellKind::TextCell},
                          {3, row.code, CellKind::Text},
                          {4, row.name, CellKind::Text},
                          {5, row.unit, CellKind::Text},
                          {6, row.quantity, CellKind::Number},
                          {7, row.note, CellKind::Text}}});
    }
    return sheet;
}

}  // namespace brenvoll::excel
