/*
 * Throws a SpreadsheetError that names the file by its display path unless the path is a regular
 * file.
 */
#include "core/excel/WorkbookFile.h"

#include <system_error>

#include "core/excel/Spreadsheet.h"
#include "core/store/HostFiles.h"
#include "core/text/Cp1251.h"

namespace brenvoll::excel {

void requireWorkbookFile(const std::filesystem::path& file) {
    std::error_code ec;
    // Because of the error_code overload, a status query that fails counts as a missing file
    // instead of throwing filesystem_error.
    if (std::filesystem::is_regular_file(file, ec)) return;
    throw SpreadsheetError(text::w("Не удаётся найти файл \"") + store::displayPath(file) +
                           text::w("\". Проверьте, что файл есть и путь к нему указан верно."));
}

}  // namespace brenvoll::excel
