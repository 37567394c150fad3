#include "core/excel/Export.h"

#include "core/excel/SheetCells.h"
#include "core/store/HostFiles.h"
#include "core/text/Cp1251.h"

namespace brenvoll::excel {
namespace fs = std::filesystem;

namespace {

constexpr int kCentred = -4108;

// Lets the application go on every way out of an action; on the error path the first error is the one
// the user must see, so a second one from letting go is dropped.
class ReleaseOnExit {
  public:
    explicit ReleaseOnExit(Spreadsheet& sheet) : sheet_(sheet) {}
    ~ReleaseOnExit() {
        if (released_) return;
        try {
            sheet_.release();
        } catch (...) {
        }
    }
    void release() {
        released_ = true;
        sheet_.release();
    }

  private:
    Spreadsheet& sheet_;
    bool released_ = false;
};

void openVisible(Spreadsheet& sheet, const fs::path& file) {
    try {
        sheet.createApplication();
    } catch (const SpreadsheetUnavailable&) {
        throw;
    } catch (const SpreadsheetError& e) {
        throw SpreadsheetUnavailable(e.message());
    }
    sheet.openWorkbook(file);
    sheet.setVisible(true);
}

}  // namespace

fs::path templatePath(const fs::path& cwd) {
    return store::resolveIgnoringCase(cwd, {"0_TELVA", "BLANK", "Spec.xlt"});
}

fs::path referenceTablePath(const fs::path& cwd, const std::string& fileName) {
    return store::resolveIgnoringCase(cwd, {"0_TELVA", fileName});
}

void exportProject(Spreadsheet& sheet, const fs::path& cwd, const std::vector<ExportRow>& rows) {
    ReleaseOnExit guard(sheet);
    openVisible(sheet, templatePath(cwd));

    for (const SheetRow& row : sheetRows(rows)) {
        for (const SheetCell& cell : row.cells) {
            // A text cell before the value, so a second code keeps its leading zeros.
            if (cell.kind == CellKind::TextCell) sheet.setCellNumberFormat(row.row, cell.column, "@");
            sheet.setCellValue(row.row, cell.column, cell.text);
        }
    }
    sheet.setRangeHorizontalAlignment("B2", "B1000", kCentred);
    guard.release();
}

void exportOrOfferFile(Prompter& prompter, const std::function<void()>& exportAction,
                       const std::function<void()>& saveToFile) {
    try {
        exportAction();
    } catch (const SpreadsheetUnavailable& e) {
        std::string offer = e.message();
        if (!offer.empty()) offer += offer.back() == '.' ? " " : ". ";
        if (prompter.ask(offer + text::w("Сохранить в файл .xlsx?"))) saveToFile();
    }
}

void openReferenceTable(Spreadsheet& sheet, const fs::path& cwd, const std::string& fileName) {
    ReleaseOnExit guard(sheet);
    openVisible(sheet, referenceTablePath(cwd, fileName));
    guard.release();
}

}  // namespace brenvoll::excel
