#pragma once
// The project as an .xlsx workbook of its own, laid out like the template, made without a spreadsheet
// application.
#include <filesystem>

#include "core/excel/ExportRows.h"

namespace brenvoll::excel {

// The export's cells in a new workbook at file, which is replaced whole through a temporary file: the
// template's header row, column widths and print setup (fileLayout: with the figures' columns, fitted to the
// page's width); second codes as centred text cells; positions and quantities as numbers where they read as
// one, every other cell as text; for rows read with the catalog's figures, price, amount and mass as numbers
// with 2, 2 and 3 decimals and a bold totals row (fileRows). FileError naming file when it cannot be written;
// file is then left as it was.
void saveXlsx(const ExportRows& rows, const std::filesystem::path& file);
// The same with a second sheet "Трассы" holding the routes' sections (routeSections), one after another with
// an empty row between; no second sheet when there are none.
void saveXlsx(const ExportRows& rows, const std::vector<ExportRows>& routes,
              const std::filesystem::path& file);

}  // namespace brenvoll::excel
