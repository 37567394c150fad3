#pragma once
// Handing the project to the spreadsheet application, and opening the reference workbooks.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/excel/ExportRows.h"
#include "core/excel/Spreadsheet.h"
#include "core/ports/Ports.h"

namespace brenvoll::excel {

// The reference workbooks of the "Справочник" tab, in the catalog folder.
inline constexpr const char* kCompatibilityTable = "Sovmest.xls";  // But_Open_41
inline constexpr const char* kConnectionTable = "Connect.xls";     // But_Open_42
inline constexpr const char* kHangingTable = "Podves.xls";         // But_Open_43
inline constexpr const char* kLoadTable = "Nagruzki.xls";          // RzToolButton36

// A new visible workbook from cwd/0_TELVA/BLANK/Spec.xlt, one sheet row per written project row from row 2.
// Throws SpreadsheetError (nothing written when the application or the template is missing), and
// SpreadsheetUnavailable when the application cannot be started.
void exportProject(Spreadsheet& sheet, const std::filesystem::path& cwd, const std::vector<ExportRow>& rows);

// "Перевести в Excel" with a way out: exportAction hands the project to the application; when no application
// can be started (SpreadsheetUnavailable), the error box asks "Сохранить в файл .xlsx?" and saveToFile runs
// on Yes. Every other error goes on to the caller.
void exportOrOfferFile(Prompter& prompter, const std::function<void()>& exportAction,
                       const std::function<void()>& saveToFile);

// cwd/0_TELVA/<fileName> (a host file name, UTF-8) shown in the application. Throws SpreadsheetError.
void openReferenceTable(Spreadsheet& sheet, const std::filesystem::path& cwd, const std::string& fileName);

// The file an action opens: each component matched ignoring letter case when the exact name is missing.
std::filesystem::path templatePath(const std::filesystem::path& cwd);
std::filesystem::path referenceTablePath(const std::filesystem::path& cwd, const std::string& fileName);

}  // namespace brenvoll::excel
