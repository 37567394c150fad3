/*
 * Gives the Calc-backed factory when the build defines the backend macro; otherwise it gives an
 * empty function, which startSpreadsheet reports as unavailable.
 */
#include "gui/excel/SpreadsheetFactory.h"

#ifdef BRENVOLL_HAVE_SPREADSHEET_BACKEND
#include "gui/excel/lo/CalcSpreadsheet.h"
#endif

namespace brenvoll::ui {

std::function<std::unique_ptr<excel::Spreadsheet>()> realSpreadsheetFactory() {
#ifdef BRENVOLL_HAVE_SPREADSHEET_BACKEND
    return [] { return excel::makeCalcSpreadsheet({}); };
#else
    return {};
#endif
}

}  // namespace brenvoll::ui
