#pragma once
// The project as the export reads it: one entry per project row, in list order. Texts are Windows-1251.
#include <optional>
#include <string>
#include <vector>

#include "core/project/Totals.h"

namespace brenvoll::excel {

struct ExportRow {
    std::string code;      // TVW_Cod; "--------" marks a comment row
    std::string code1;     // TVW_Cod1, the second code
    std::string name;      // TVW_Name; the comment text of a comment row
    std::string unit;      // TVW_Izm
    std::string quantity;  // TVW_Kol, quantity text ("12", "7,5")
    std::string note;      // TVW_Prim
    // A product row's figures (price, mass, volume) when the rows were read with the catalog; none for
    // comment and virtual rows and without a catalog. Only the .xlsx file and the printed list show them:
    // the spreadsheet application's template gets the six texts alone.
    std::optional<project::RowFigures> figures{};
};

using ExportRows = std::vector<ExportRow>;

// Every row of the project, comments and virtual rows included: the export decides what it writes.
ExportRows exportRows(const project::ProjectLists& project);
// The same with every product row's figures from the catalog (project::rowFigures).
ExportRows exportRows(const project::ProjectLists& project, const store::CatalogStore& catalog);

// The routes the project keeps, each as the .xlsx file, the PDF and the printout show it after the project's
// list: a comment row with its name and its choices in one line, then the rows it put into the project.
std::vector<ExportRows> routeSections(const project::ProjectLists& project);

}  // namespace brenvoll::excel
