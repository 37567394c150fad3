#include "core/excel/SheetLayout.h"

#include <algorithm>

namespace brenvoll::excel {

namespace {

// A4 landscape less the template's margins (1,5 cm on the left, 1 cm on the right), less a little for the
// spreadsheet application's rounding of column widths.
constexpr double kPrintedWidthCm = 29.7 - 2.5 - 0.2;
constexpr size_t kNameColumn = 3, kNoteColumn = 6;  // D and G, from 0 (the template has seven columns)

SheetLayout withFigureColumns(SheetLayout layout) {
    layout.columns.push_back({"Цена, руб.", 2.0});
    layout.columns.push_back({"Сумма, руб.", 2.4});
    layout.columns.push_back({"Масса, кг", 1.8});
    double total = 0;
    for (const SheetColumn& column : layout.columns) total += column.widthCm;
    if (total <= kPrintedWidthCm) return layout;
    // The name and the note give up the excess in their proportion.
    SheetColumn &name = layout.columns[kNameColumn], &note = layout.columns[kNoteColumn];
    const double shrinking = name.widthCm + note.widthCm;
    const double kept = std::max(0.2, (shrinking - (total - kPrintedWidthCm)) / shrinking);
    name.widthCm *= kept;
    note.widthCm *= kept;
    return layout;
}

}  // namespace

const SheetLayout& fileLayout() {
    static const SheetLayout layout = withFigureColumns(specLayout());
    return layout;
}

}  // namespace brenvoll::excel
