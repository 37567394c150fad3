#pragma once
// A reference workbook as a table of text: a title, column heads, group and data rows, notes below. Written
// as a flat OpenDocument spreadsheet that the office converts to the catalog's .xls files.
#include <string>
#include <vector>

namespace gencat {

struct SheetRow {
    bool group = false;              // a heading row across every column
    std::vector<std::string> cells;  // UTF-8; "\n" starts a new paragraph of the cell
};

struct Sheet {
    std::string name;   // the sheet's tab
    std::string title;  // UTF-8, like every text below
    std::string subtitle;
    std::vector<std::string> heads;
    std::vector<double> widthsCm;  // one per column
    std::vector<SheetRow> rows;
    std::vector<std::string> notes;
};

struct Workbook {
    std::string name;  // the file's name without extension
    std::string title;
    std::vector<Sheet> sheets;
};

// The workbook as a flat OpenDocument spreadsheet (.fods), UTF-8.
std::string flatSpreadsheet(const Workbook& workbook);

}  // namespace gencat
