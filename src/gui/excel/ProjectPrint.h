#pragma once
// The project on paper and in a PDF file: the export's cells as a table laid out like the template, with a
// title (the project's name and the date), the header row repeated on every page and page numbers. Rows read
// with the catalog's figures add price, amount and mass and a totals row in bold (excel::fileRows, in the
// columns of excel::fileLayout).
#include <QDate>
#include <QString>
#include <filesystem>

#include "core/excel/ExportRows.h"

class QPagedPaintDevice;
class QWidget;

namespace brenvoll::ui {

struct PrintTitle {
    QString projectName;  // empty when the project has none
    QDate date;
};

// Paints every page onto device (a printer or a PDF writer) in its page layout; false when the device cannot
// be painted on (a file that cannot be opened). The file and the print dialog start from the template's page,
// A4 landscape.
// routes: the sections of the routes the project keeps (excel::routeSections), after the project's list.
bool paintProject(QPagedPaintDevice& device, const excel::ExportRows& rows, const PrintTitle& title,
                  const std::vector<excel::ExportRows>& routes = {});

// A PDF file at file, replaced whole through a temporary file; FileError naming it when it cannot be written.
void saveProjectPdf(const excel::ExportRows& rows, const PrintTitle& title, const std::filesystem::path& file,
                    const std::vector<excel::ExportRows>& routes = {});

// The print dialog, then the pages on the chosen printer; false when the dialog was cancelled.
bool printProject(QWidget* parent, const excel::ExportRows& rows, const PrintTitle& title,
                  const std::vector<excel::ExportRows>& routes = {});

}  // namespace brenvoll::ui
