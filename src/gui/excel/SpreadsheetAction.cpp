#include "gui/excel/SpreadsheetAction.h"

#include "core/text/Cp1251.h"
#include "gui/common/RunOperation.h"

namespace brenvoll::ui {

std::unique_ptr<excel::Spreadsheet> startSpreadsheet(AppContext& context) {
    if (!context.makeSpreadsheet)
        throw excel::SpreadsheetUnavailable(
            text::w("Табличный редактор недоступен: приложение не установлено"));
    return context.makeSpreadsheet();
}

void runSpreadsheetAction(AppContext& context, const std::function<void(excel::Spreadsheet&)>& action) {
    runOperation(*context.prompter, [&] {
        // Starting the application can take seconds.
        WaitCursor wait;
        auto sheet = startSpreadsheet(context);
        action(*sheet);
    });
}

}  // namespace brenvoll::ui
