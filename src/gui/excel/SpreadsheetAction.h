#pragma once
#include <functional>
#include <memory>

#include "core/excel/Export.h"
#include "gui/common/WindowPorts.h"

namespace brenvoll::ui {

// A fresh application object; SpreadsheetUnavailable when the program was built without one.
std::unique_ptr<excel::Spreadsheet> startSpreadsheet(WindowPorts& ports);

// Runs one spreadsheet action on a fresh application object, as an operation: the wait cursor while it runs,
// any failure ends it with the error box.
void runSpreadsheetAction(WindowPorts& ports, const std::function<void(excel::Spreadsheet&)>& action);

}  // namespace brenvoll::ui
