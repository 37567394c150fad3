#pragma once
// How the exported sheet is laid out: the sheet's name, the header row and the column widths of the template
// Spec.xlt. Generated from the template's source, so that the template, the .xlsx file and the printed list
// cannot differ.
#include <string>
#include <vector>

namespace brenvoll::excel {

// Texts here are UTF-8: they go only into files and onto paper, never into the program's own texts.
struct SheetColumn {
    std::string caption;
    double widthCm = 0;
};

struct SheetLayout {
    std::string sheetName;
    double headerHeightCm = 0;
    std::vector<SheetColumn> columns;  // A to G; fileLayout's A to J
};

// The template's.
const SheetLayout& specLayout();

// The .xlsx file's and the printed list's: the template's A to G, then the figures' columns H to J (price,
// amount, mass); the name and note columns narrower by as much as the whole would exceed the width the
// template's page (A4 landscape) prints.
const SheetLayout& fileLayout();

}  // namespace brenvoll::excel
