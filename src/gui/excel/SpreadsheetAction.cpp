/*
 * Creates the spreadsheet application object through the window ports and runs one action on it
 * inside runOperation, keeping the wait cursor up through start-up and the action.
 */
#include "gui/excel/SpreadsheetAction.h"

#include "core/text/Cp1251.h"
#include "gui/common/RunOperation.h"

namespace brenvoll::ui {

std::unique_ptr<excel::Spreadsheet> startSpreadsheet(WindowPorts& ports) {
    if (!ports.makeSpreadsheet)
        throw excel::SpreadsheetUnavailable(
            text::w("Табличный редактор недоступен: приложение не установлено"));
    return ports.makeSpreadsheet();
}

void runSpreadsheetAction(WindowPorts& ports, const std::function<void(excel::Spreadsheet&)>& action) {
    runOperation(*ports.prompter, [&] {
        // Starting the application can take seconds.
        WaitCursor wait;
        // The object is destroyed when the lambda ends, whether the action returns or throws.
        auto sheet = startSpreadsheet(ports);
        action(*sheet);
    });
}

}  // namespace brenvoll::ui
