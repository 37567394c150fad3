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
    std::vector<SheetColumn> columns;  // A to G
};

const SheetLayout& specLayout();

}  // namespace brenvoll::excel
