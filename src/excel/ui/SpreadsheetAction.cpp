/*
 * Guards a spreadsheet action inside runOperation: a context without makeSpreadsheet throws
 * SpreadsheetError before the wait cursor appears, and the cursor then covers both creating the
 * spreadsheet and running the action.
 */
#include "excel/ui/SpreadsheetAction.h"

#include "app/ui/RunOperation.h"
#include "text/Cp1251.h"

namespace brenvoll::ui {

void runSpreadsheetAction(AppContext& context, const std::function<void(excel::Spreadsheet&)>& action) {
    runOperation(*context.prompter, [&] {
        if (!context.makeSpreadsheet)
            throw excel::SpreadsheetError(
                text::w("Табличный редактор недоступен: приложение не установлено"));
        // Starting the application can take seconds.
        WaitCursor wait;
        auto sheet = context.makeSpreadsheet();
        action(*sheet);
    });
}

}  // namespace brenvoll::ui
