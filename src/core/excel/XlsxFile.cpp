#include "core/excel/XlsxFile.h"

#include <xlsxwriter.h>

#include <algorithm>
#include <map>
#include <utility>

#include "core/excel/ReplaceFile.h"
#include "core/excel/SheetCells.h"
#include "core/excel/SheetLayout.h"
#include "core/excel/TypedInput.h"
#include "core/store/HostFiles.h"
#include "core/text/Cp1251.h"
#include "core/text/Errors.h"
#include "core/text/FileNames.h"

namespace brenvoll::excel {
namespace fs = std::filesystem;

namespace {

constexpr double kPixelsPerCm = 96 / 2.54;
constexpr double kPointsPerCm = 72 / 2.54;
constexpr double kInchesPerCm = 1 / 2.54;
constexpr int kPaperA4 = 9;
constexpr uint8_t kTextFormat = 49;  // the built-in "@"

// A width in the units of the sheet's default font (7-pixel digits, 5 pixels of padding).
double characterWidth(double cm) {
    return std::max(0.0, (cm * kPixelsPerCm - 5) / 7);
}

FileError cannotWrite(const fs::path& file) {
    return FileError(text::w("Не удаётся записать файл \"") + store::displayPath(file) + "\"");
}

class Workbook {
  public:
    // file is where the workbook goes; target is the file the user named, for the messages.
    Workbook(const fs::path& file, const fs::path& target) : target_(target) {
        lxw_workbook_options options{};
        // Rows go to disk as they are written: a long project needs no more memory than a short one.
        options.constant_memory = LXW_TRUE;
        // The library takes UTF-8 names on every system.
        book_ = workbook_new_opt(text::utf8FromPath(file).c_str(), &options);
        if (!book_) throw cannotWrite(target_);
    }
    ~Workbook() {
        if (book_) workbook_close(book_);
    }
    Workbook(const Workbook&) = delete;
    Workbook& operator=(const Workbook&) = delete;

    lxw_workbook* get() const { return book_; }
    void close() {
        const lxw_error error = workbook_close(std::exchange(book_, nullptr));
        if (error != LXW_NO_ERROR) throw cannotWrite(target_);
    }
    void check(lxw_error error) const {
        if (error != LXW_NO_ERROR) throw cannotWrite(target_);
    }

  private:
    fs::path target_;
    lxw_workbook* book_ = nullptr;
};

lxw_format* templateFont(lxw_workbook* book) {
    lxw_format* format = workbook_add_format(book);
    format_set_font_name(format, "Arial");
    format_set_font_size(format, 10);
    return format;
}

void writeHeader(Workbook& book, lxw_worksheet* sheet, const SheetLayout& layout) {
    lxw_format* header = templateFont(book.get());
    format_set_bold(header);
    format_set_bg_color(header, 0xD9D9D9);
    format_set_border(header, LXW_BORDER_THIN);
    format_set_text_wrap(header);
    format_set_align(header, LXW_ALIGN_CENTER);
    format_set_align(header, LXW_ALIGN_VERTICAL_CENTER);
    book.check(worksheet_set_row(sheet, 0, layout.headerHeightCm * kPointsPerCm, nullptr));
    for (size_t c = 0; c < layout.columns.size(); ++c) {
        const auto column = static_cast<lxw_col_t>(c);
        book.check(
            worksheet_set_column(sheet, column, column, characterWidth(layout.columns[c].widthCm), nullptr));
        book.check(worksheet_write_string(sheet, 0, column, layout.columns[c].caption.c_str(), header));
    }
}

void setUpPrinting(lxw_worksheet* sheet) {
    worksheet_set_landscape(sheet);
    worksheet_set_paper(sheet, kPaperA4);
    // The widths fit the page; fitting it to one page wide keeps them there whatever the printer's margins.
    worksheet_fit_to_pages(sheet, 1, 0);
    worksheet_set_margins(sheet, 1.5 * kInchesPerCm, 1 * kInchesPerCm, 1 * kInchesPerCm, 1 * kInchesPerCm);
    worksheet_repeat_rows(sheet, 0, 0);
}

// The cells' formats, made once each: the template's font, bold in the totals row.
class Formats {
  public:
    explicit Formats(lxw_workbook* book) : book_(book) {}

    lxw_format* of(const SheetCell& cell, bool bold) {
        const int kind = cell.kind == CellKind::TextCell ? -1
                         : cell.kind == CellKind::Amount ? cell.decimals
                                                         : -2;
        lxw_format*& format = formats_[{kind, bold}];
        if (format) return format;
        format = templateFont(book_);
        if (bold) format_set_bold(format);
        if (cell.kind == CellKind::TextCell) {
            format_set_num_format_index(format, kTextFormat);
            format_set_align(format, LXW_ALIGN_CENTER);
        } else if (cell.kind == CellKind::Amount) {
            // Thousands apart and the decimals, in the separators of the reader's locale: "1 234,50".
            const std::string code =
                cell.decimals > 0 ? "#,##0." + std::string(static_cast<size_t>(cell.decimals), '0') : "#,##0";
            format_set_num_format(format, code.c_str());
        }
        return format;
    }

  private:
    lxw_workbook* book_;
    std::map<std::pair<int, bool>, lxw_format*> formats_;  // by text cell (-1), plain (-2) or decimals; bold
};

// The rows' cells from sheet row `first` (0-based) on; returns the row after the last.
lxw_row_t writeRows(Workbook& book, lxw_worksheet* sheet, Formats& formats, const std::vector<SheetRow>& rows,
                    lxw_row_t first) {
    lxw_row_t next = first;
    for (const SheetRow& row : rows) {
        const auto r = static_cast<lxw_row_t>(first + static_cast<lxw_row_t>(row.row - kFirstSheetRow));
        next = r + 1;
        for (const SheetCell& cell : row.cells) {
            const auto c = static_cast<lxw_col_t>(cell.column - 1);
            lxw_format* format = formats.of(cell, row.totals);
            if (cell.kind == CellKind::Amount) {
                book.check(worksheet_write_number(sheet, r, c, cell.amount, format));
                continue;
            }
            if (cell.kind == CellKind::Number) {
                if (const auto number = typedNumber(cell.text)) {
                    book.check(worksheet_write_number(sheet, r, c, *number, format));
                    continue;
                }
            }
            if (cell.text.empty()) {
                // An empty second code still gets the column's text format and centring.
                if (cell.kind == CellKind::TextCell) book.check(worksheet_write_blank(sheet, r, c, format));
                continue;
            }
            book.check(worksheet_write_string(sheet, r, c, text::toUtf8(cell.text).c_str(), format));
        }
    }
    return next;
}

lxw_worksheet* addSheet(Workbook& book, const std::string& name, const fs::path& target) {
    lxw_worksheet* sheet = workbook_add_worksheet(book.get(), name.c_str());
    if (!sheet) sheet = workbook_add_worksheet(book.get(), nullptr);
    if (!sheet) throw cannotWrite(target);
    return sheet;
}

void writeWorkbook(const ExportRows& rows, const std::vector<ExportRows>& routes, const fs::path& file,
                   const fs::path& target) {
    const SheetLayout& layout = fileLayout();
    Workbook book(file, target);
    lxw_worksheet* sheet = addSheet(book, layout.sheetName, target);
    writeHeader(book, sheet, layout);
    setUpPrinting(sheet);
    Formats formats(book.get());
    writeRows(book, sheet, formats, fileRows(rows), 1);

    if (!routes.empty()) {
        // Written after the first sheet is complete: the rows of a sheet go to disk in order.
        lxw_worksheet* routeSheet = addSheet(book, text::toUtf8(text::w("Трассы")), target);
        writeHeader(book, routeSheet, layout);
        setUpPrinting(routeSheet);
        lxw_row_t next = 1;
        for (const ExportRows& section : routes)
            next = writeRows(book, routeSheet, formats, fileRows(section), next) + 1;
    }
    book.close();
}

}  // namespace

void saveXlsx(const ExportRows& rows, const fs::path& file) {
    saveXlsx(rows, {}, file);
}

void saveXlsx(const ExportRows& rows, const std::vector<ExportRows>& routes, const fs::path& file) {
    replaceFile(file, [&](const fs::path& temporary) { writeWorkbook(rows, routes, temporary, file); });
}

}  // namespace brenvoll::excel
