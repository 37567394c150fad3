/*
 * Each automation call becomes one UTF-8 line handed to the sink, in the order the calls are made;
 * Windows-1251 values and formats are converted so the lines read as plain text. openWorkbook is
 * the only call that does more than tell: it tells first and then checks the file as the real
 * application would. cwd is used only to tell opened files relative to it.
 */
#include "core/excel/SpreadsheetRecorder.h"

#include <utility>

#include "core/excel/WorkbookFile.h"
#include "core/text/Cp1251.h"
#include "core/text/FileNames.h"

namespace brenvoll::excel {
namespace fs = std::filesystem;

namespace {

// Row first, then column: row 2, column 4 gives "Cells(2,4)".
std::string cell(int row, int column) {
    return "Cells(" + std::to_string(row) + "," + std::to_string(column) + ")";
}

// Both paths are made absolute and normalized lexically, without touching the disk; with base
// "/work" and file "/work/t/Spec.xlt" the line reads "t/Spec.xlt". When lexically_relative finds
// no relative path (it returns an empty one), the absolute file is told instead.
std::string relativeTo(const fs::path& base, const fs::path& file) {
    const fs::path absoluteFile = fs::absolute(file).lexically_normal();
    const fs::path relative = absoluteFile.lexically_relative(fs::absolute(base).lexically_normal());
    return text::genericUtf8FromPath(relative.empty() ? absoluteFile : relative);
}

}  // namespace

SpreadsheetRecorder::SpreadsheetRecorder(fs::path cwd, LineSink sink)
    : cwd_(std::move(cwd)), sink_(std::move(sink)) {}

void SpreadsheetRecorder::createApplication() {
    sink_("create Excel.Application");
}

void SpreadsheetRecorder::openWorkbook(const fs::path& file) {
    sink_("WorkBooks.Open " + relativeTo(cwd_, file) + ", 0, False, 1");
    // Telling the call before the check keeps the line in the record even when a missing file
    // throws SpreadsheetError.
    requireWorkbookFile(file);
}

void SpreadsheetRecorder::setVisible(bool visible) {
    sink_(visible ? "Visible = True" : "Visible = False");
}

void SpreadsheetRecorder::setCellValue(int row, int column, const std::string& cp1251Text) {
    sink_(cell(row, column) + ".Value = " + text::toUtf8(cp1251Text));
}

void SpreadsheetRecorder::setCellNumberFormat(int row, int column, const std::string& format) {
    sink_(cell(row, column) + ".NumberFormat = " + text::toUtf8(format));
}

void SpreadsheetRecorder::setRangeHorizontalAlignment(const std::string& from, const std::string& to,
                                                      int alignment) {
    sink_("Range(\"" + from + "\",\"" + to + "\").HorizontalAlignment = " + std::to_string(alignment));
}

}  // namespace brenvoll::excel
