/*
 * Prints the project's export rows as the template's table, either to a PDF file or to a printer.
 * paintProject builds a TablePainter over the device, adds the main rows and then each route's
 * rows, splits them into pages and paints. Each cell is measured once, while rows are added, so
 * painting only places text. A text is measured glyph by glyph when the font holds every character
 * of it, and through the toolkit's text layout when it does not or when the text must wrap.
 */
#include "gui/excel/ProjectPrint.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QRawFont>
#include <QTextLayout>
#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "core/excel/ReplaceFile.h"
#include "core/excel/SheetCells.h"
#include "core/excel/SheetLayout.h"
#include "core/store/HostFiles.h"
#include "core/text/Errors.h"
#include "gui/common/Qt1251.h"

namespace brenvoll::ui {

namespace {

// The space between a cell's border and its text on each side, in millimetres; the constructor
// turns it into pixels as padding_.
constexpr double kCellPaddingMm = 0.8;
// The width of the grid and header frame lines, in millimetres.
constexpr double kLineMm = 0.2;

// The template's page: A4 landscape, margins 1,5 cm on the left and 1 cm elsewhere.
QPageLayout templatePage() {
    // QMarginsF takes left, top, right and bottom, in that order.
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(15, 10, 10, 10),
                       QPageLayout::Millimeter);
}

// Column numbers count from 1, as SheetCell::column does. textHeight and paintRow use the same
// alignment, so a wrapped cell is measured as it is drawn.
Qt::Alignment columnAlignment(int column) {
    switch (column) {
        case 1:
        case 2:
        case 5:
            return Qt::AlignHCenter;
        case 6:
        case excel::kPriceColumn:
        case excel::kAmountColumn:
        case excel::kMassColumn:
            return Qt::AlignRight;
        default:
            return Qt::AlignLeft;
    }
}

QTextOption wrapping(Qt::Alignment alignment) {
    QTextOption option(alignment);
    // Long codes have no blanks: they break anywhere rather than run into the next column.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    return option;
}

// Text on one line put down glyph by glyph from the font's character map, without shaping: the table's
// Cyrillic and Latin texts need none, and shaping a hundred thousand cells one by one costs most of the time.
class PlainText {
  public:
    // QRawFont is sized in pixels and the font in points, so the size is scaled by the device's
    // dpi: 9 pt at 1200 dpi gives 9 * 1200 / 72 = 150 pixels.
    PlainText(const QFont& font, const QPaintDevice& device) : font_(QRawFont::fromFont(font)) {
        font_.setPixelSize(font.pointSizeF() * device.logicalDpiY() / 72);
    }

    // The glyphs and their widths; none when the font lacks a character, which then needs the toolkit's
    // fallback fonts.
    bool glyphs(const QString& text, QList<quint32>& indexes, QList<QPointF>& advances) const {
        // An invalid raw font sends every text to the toolkit's path.
        if (!font_.isValid()) return false;
        indexes = font_.glyphIndexesForString(text);
        // Glyph index 0 marks a character the font lacks, and one such character sends the whole
        // text to the toolkit.
        if (indexes.contains(0u)) return false;
        // The advances are taken without kerning, so a width is the plain sum of the glyphs' own
        // advances.
        advances = font_.advancesForGlyphIndexes(indexes, QRawFont::SeparateAdvances);
        return true;
    }
    std::optional<double> width(const QString& text) const {
        QList<quint32> indexes;
        QList<QPointF> advances;
        if (!glyphs(text, indexes, advances)) return std::nullopt;
        double width = 0;
        for (const QPointF& advance : advances) width += advance.x();
        return width;
    }
    void draw(QPainter& painter, const QPointF& baseline, const QString& text) const {
        QList<quint32> indexes;
        QList<QPointF> positions;
        // Called only for cells whose width succeeded (cell.plain), so the glyphs are there.
        glyphs(text, indexes, positions);
        QPointF at(0, 0);
        // Turns advances into positions in place, each position being the sum of the advances
        // before it: x advances 5, 6 and 4 become positions 0, 5 and 11.
        for (QPointF& position : positions) std::swap(position, at), at += position;
        QGlyphRun run;
        run.setRawFont(font_);
        run.setGlyphIndexes(indexes);
        run.setPositions(positions);
        painter.drawGlyphRun(baseline, run);
    }

  private:
    QRawFont font_;
};

// A cell with what add measured, so that paintRow does not measure again.
struct Cell {
    int column = 0;
    QString text;
    double width = 0;  // of the text on one line
    // Set when the one-line width exceeds the column's text width; the toolkit then draws the cell
    // with wrapping.
    bool wraps = false;
    bool plain = false;  // drawn as PlainText
};

// How a row's text is set: a comment row in italics, the totals row in bold.
enum class RowStyle { Plain, Comment, Totals };

struct Row {
    std::vector<Cell> cells;
    RowStyle style = RowStyle::Plain;
    // The tallest cell's height plus the padding above and below.
    double height = 0;
};

// The template's font; fontconfig gives its metric twin where Arial itself is missing.
QFont arial(double points, QFont::Weight weight = QFont::Normal, bool italic = false) {
    QFont font("Arial");
    font.setPointSizeF(points);
    font.setWeight(weight);
    font.setItalic(italic);
    return font;
}

// Measures, lays out into pages and paints, all in the device's pixels.
class TablePainter {
  public:
    // Every length is in device pixels: at 1200 dpi a millimetre is 1200 / 25.4 ≈ 47.2 pixels.
    // Only area_'s width and height are used.
    TablePainter(QPagedPaintDevice& device, const excel::SheetLayout& layout)
        : device_(device),
          pixelsPerMm_(device.logicalDpiX() / 25.4),
          area_(device.pageLayout().paintRectPixels(device.logicalDpiX())),
          font_(arial(9)),
          boldFont_(arial(9, QFont::Bold)),
          italicFont_(arial(9, QFont::Normal, true)),
          titleFont_(arial(12, QFont::Bold)),
          metrics_(font_, &device),
          italicMetrics_(italicFont_, &device),
          boldMetrics_(boldFont_, &device),
          plain_(font_, device),
          plainItalic_(italicFont_, device),
          plainBold_(boldFont_, device) {
        padding_ = kCellPaddingMm * pixelsPerMm_;

        double total = 0;
        // Columns share the paint width in proportion to their centimetres: 2, 3 and 5 cm on a 272
        // mm area give 54.4, 81.6 and 136 mm.
        for (const auto& column : layout.columns) total += column.widthCm;
        double x = 0;
        for (const auto& column : layout.columns) {
            const double width = area_.width() * column.widthCm / total;
            columns_.push_back({x, width});
            x += width;
            captions_.push_back(QString::fromStdString(column.caption));
        }
        // The header is at least the template's height (centimetres times 10 for millimetres). It
        // grows to hold the tallest caption wrapped in bold, and c + 1 is given because textHeight
        // counts columns from 1.
        headerHeight_ = layout.headerHeightCm * 10 * pixelsPerMm_;
        for (size_t c = 0; c < captions_.size(); ++c)
            headerHeight_ =
                std::max(headerHeight_, textHeight(captions_[c], boldFont_, c + 1) + 2 * padding_);
        // The title and footer heights are a line of their font plus a gap of 4 and 3 mm.
        titleHeight_ = QFontMetricsF(titleFont_, &device).lineSpacing() + 4 * pixelsPerMm_;
        footerHeight_ = metrics_.lineSpacing() + 3 * pixelsPerMm_;
    }

    void add(const excel::SheetRow& sheetRow) {
        Row row;
        // A row marked both totals and comment is set as totals.
        row.style = sheetRow.totals    ? RowStyle::Totals
                    : sheetRow.comment ? RowStyle::Comment
                                       : RowStyle::Plain;
        // A row is at least one regular line tall, even when all its cells are empty.
        double tallest = metrics_.lineSpacing();
        for (const excel::SheetCell& cell : sheetRow.cells) {
            // Empty cells are neither measured nor kept, so nothing is drawn for them.
            if (cell.text.empty()) continue;
            Cell shown{cell.column, qs(cell.text), 0, false, false};
            // The text may use the column's width less the padding on both sides.
            const double width = columns_[static_cast<size_t>(cell.column - 1)].second - 2 * padding_;
            // The fast width is tried first. When the font lacks a character, the style's font
            // metrics measure the text, and plain records which way it will be drawn.
            const auto plainWidth = plainOf(row.style).width(shown.text);
            shown.plain = plainWidth.has_value();
            shown.width = plainWidth ? *plainWidth : metricsOf(row.style).horizontalAdvance(shown.text);
            // Most cells fit on one line; only the others pay for a layout.
            if (shown.width > width) {
                // Only a wrapping cell can make the row taller than one line.
                shown.wraps = true;
                tallest = std::max(
                    tallest, textHeight(shown.text, fontOf(row.style), static_cast<size_t>(cell.column)));
            }
            row.cells.push_back(std::move(shown));
        }
        row.height = tallest + 2 * padding_;
        rows_.push_back(std::move(row));
    }

    // Pages as ranges of rows: a row that does not fit goes to the next page whole.
    void paginate() {
        // The table ends above the footer. The first page starts below the title and header, later
        // pages below the header alone. With bottom 1000, title and header 150 and rows of 300,
        // row 2 would end at 1050, so page one holds rows [0, 2).
        const double bottom = area_.height() - footerHeight_;
        double y = titleHeight_ + headerHeight_;
        size_t first = 0;
        for (size_t i = 0; i < rows_.size(); ++i) {
            // i > first keeps a row taller than a page on a page of its own, rather than opening
            // empty pages.
            if (y + rows_[i].height > bottom && i > first) {
                pages_.push_back({first, i});
                first = i;
                y = headerHeight_;
            }
            y += rows_[i].height;
        }
        // The last range is pushed even when there are no rows, so an empty table still prints one
        // page with its title and header.
        pages_.push_back({first, rows_.size()});
    }

    bool paint(const PrintTitle& title) {
        QPainter painter;
        // A failure to begin painting or to open a page returns false; the callers turn that into
        // an error.
        if (!painter.begin(&device_)) return false;
        QPen pen(Qt::black);
        pen.setWidthF(kLineMm * pixelsPerMm_);
        painter.setPen(pen);
        for (size_t p = 0; p < pages_.size(); ++p) {
            // newPage is called only between pages, since the device already holds the first.
            if (p > 0 && !device_.newPage()) return false;
            double y = 0;
            // Only the first page carries the title.
            if (p == 0) {
                paintTitle(painter, title);
                y = titleHeight_;
            }
            paintHeader(painter, y);
            y += headerHeight_;
            const double top = y;
            std::vector<double> rowTops;
            for (size_t i = pages_[p].first; i < pages_[p].second; ++i) {
                rowTops.push_back(y);
                paintRow(painter, rows_[i], y);
                y += rows_[i].height;
            }
            // A page without rows has no grid; its header is framed alone.
            if (!rowTops.empty()) paintGrid(painter, top, y, rowTops);
            painter.setFont(font_);
            // The footer sits at the bottom of the paint area and numbers pages from 1.
            painter.drawText(
                QRectF(0, area_.height() - metrics_.lineSpacing(), area_.width(), metrics_.lineSpacing()),
                Qt::AlignHCenter, QString::fromUtf8("Страница %1 из %2").arg(p + 1).arg(pages_.size()));
        }
        return painter.end();
    }

  private:
    const QFont& fontOf(RowStyle style) const {
        return style == RowStyle::Comment ? italicFont_ : style == RowStyle::Totals ? boldFont_ : font_;
    }
    const QFontMetricsF& metricsOf(RowStyle style) const {
        return style == RowStyle::Comment  ? italicMetrics_
               : style == RowStyle::Totals ? boldMetrics_
                                           : metrics_;
    }
    const PlainText& plainOf(RowStyle style) const {
        return style == RowStyle::Comment ? plainItalic_ : style == RowStyle::Totals ? plainBold_ : plain_;
    }

    // Lays the text out in lines of the column's text width, with the wrapping used for drawing,
    // and sums the line heights. The layout is then dropped, and drawText lays a wrapped cell out
    // again.
    double textHeight(const QString& text, const QFont& font, size_t column) const {
        QTextLayout layout(text, font, &device_);
        layout.setTextOption(wrapping(columnAlignment(static_cast<int>(column))));
        const double width = columns_[column - 1].second - 2 * padding_;
        double height = 0;
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            height += line.height();
        }
        layout.endLayout();
        return height;
    }

    // The cell's area less the padding on every side; column counts from 1.
    QRectF textRect(size_t column, double y, double height) const {
        const auto [x, width] = columns_[column - 1];
        return QRectF(x + padding_, y + padding_, width - 2 * padding_, height - 2 * padding_);
    }

    // The project name (in the title font) and the date (in the regular font) share one box at the
    // top of the first page, one aligned left and the other right.
    void paintTitle(QPainter& painter, const PrintTitle& title) {
        painter.setFont(titleFont_);
        const QString name = title.projectName.isEmpty()
                                 ? QString::fromUtf8("Проект")
                                 : QString::fromUtf8("Проект: %1").arg(title.projectName);
        const QRectF line(0, 0, area_.width(), titleHeight_);
        painter.drawText(line, Qt::AlignLeft | Qt::AlignTop, name);
        painter.setFont(font_);
        painter.drawText(line, Qt::AlignRight | Qt::AlignTop, title.date.toString("dd.MM.yyyy"));
    }

    void paintHeader(QPainter& painter, double y) {
        painter.setFont(boldFont_);
        for (size_t c = 0; c < columns_.size(); ++c) {
            const QRectF cell(columns_[c].first, y, columns_[c].second, headerHeight_);
            // The fill comes before the frame, so the frame is not painted over.
            painter.fillRect(cell, QColor(0xD9, 0xD9, 0xD9));
            painter.drawRect(cell);
            QTextOption option = wrapping(Qt::AlignHCenter | Qt::AlignVCenter);
            painter.drawText(textRect(c + 1, y, headerHeight_), captions_[c], option);
        }
    }

    // The grid of a page's rows in one call: the rows' top lines, the bottom line and the column lines.
    void paintGrid(QPainter& painter, double top, double bottom, const std::vector<double>& rowTops) {
        std::vector<QLineF> lines;
        // One line per row top, one for the bottom, one per column's left edge and one for the
        // right edge.
        lines.reserve(rowTops.size() + columns_.size() + 2);
        for (double y : rowTops) lines.emplace_back(0, y, tableWidth(), y);
        lines.emplace_back(0, bottom, tableWidth(), bottom);
        for (const auto& [x, width] : columns_) lines.emplace_back(x, top, x, bottom);
        lines.emplace_back(tableWidth(), top, tableWidth(), bottom);
        painter.drawLines(lines.data(), static_cast<int>(lines.size()));
    }

    // The right edge of the last column; it needs at least one column.
    double tableWidth() const { return columns_.back().first + columns_.back().second; }

    void paintRow(QPainter& painter, const Row& row, double y) {
        painter.setFont(fontOf(row.style));
        // Every one-line cell of a row shares this baseline, one padding plus the ascent below the
        // row's top, so a row's texts line up.
        const double baseline = y + padding_ + metricsOf(row.style).ascent();
        for (const Cell& cell : row.cells) {
            const QRectF rect = textRect(static_cast<size_t>(cell.column), y, row.height);
            const Qt::Alignment alignment = columnAlignment(cell.column);
            if (cell.wraps) {
                painter.drawText(rect, cell.text, wrapping(alignment));
                continue;
            }
            // One line needs no layout: the text goes straight to its place on the baseline.
            double x = rect.left();
            // A text 40 wide in a rect 100 wide starts 30 in when centred and 60 in when
            // right-aligned.
            if (alignment & Qt::AlignHCenter) x += (rect.width() - cell.width) / 2;
            if (alignment & Qt::AlignRight) x += rect.width() - cell.width;
            if (cell.plain)
                plainOf(row.style).draw(painter, QPointF(x, baseline), cell.text);
            else
                painter.drawText(QPointF(x, baseline), cell.text);
        }
    }

    QPagedPaintDevice& device_;
    double pixelsPerMm_;
    QRectF area_;
    QFont font_, boldFont_, italicFont_, titleFont_;
    QFontMetricsF metrics_, italicMetrics_, boldMetrics_;
    PlainText plain_, plainItalic_, plainBold_;
    double padding_ = 0;
    // Indexed by column number minus 1.
    std::vector<std::pair<double, double>> columns_;  // x and width
    std::vector<QString> captions_;
    double headerHeight_ = 0, titleHeight_ = 0, footerHeight_ = 0;
    std::vector<Row> rows_;
    // Half-open ranges of rows_: [first, second).
    std::vector<std::pair<size_t, size_t>> pages_;
};

}  // namespace

bool paintProject(QPagedPaintDevice& device, const excel::ExportRows& rows, const PrintTitle& title,
                  const std::vector<excel::ExportRows>& routes) {
    // The main rows come first, then each route's rows in order. paginate must run after every add
    // and before paint.
    TablePainter table(device, excel::fileLayout());
    for (const excel::SheetRow& row : excel::fileRows(rows)) table.add(row);
    for (const excel::ExportRows& section : routes)
        for (const excel::SheetRow& row : excel::fileRows(section)) table.add(row);
    table.paginate();
    return table.paint(title);
}

void saveProjectPdf(const excel::ExportRows& rows, const PrintTitle& title, const std::filesystem::path& file,
                    const std::vector<excel::ExportRows>& routes) {
    excel::replaceFile(file, [&](const std::filesystem::path& temporary) {
        QPdfWriter writer(QString::fromStdString(temporary.string()));
        writer.setCreator("Brenvoll");
        writer.setTitle(title.projectName);
        // The page layout is set before painting, since TablePainter reads the area from the
        // device.
        writer.setPageLayout(templatePage());
        if (!paintProject(writer, rows, title, routes))
            throw FileError(text::w("Не удаётся записать файл \"") + store::displayPath(file) + "\"");
    });
}

bool printProject(QWidget* parent, const excel::ExportRows& rows, const PrintTitle& title,
                  const std::vector<excel::ExportRows>& routes) {
    // The template page is set before the dialog, so the dialog opens with it; the user may change
    // it there.
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(templatePage());
    QPrintDialog dialog(&printer, parent);
    // A cancelled dialog returns false without painting; a failure to paint throws instead.
    if (dialog.exec() != QDialog::Accepted) return false;
    if (!paintProject(printer, rows, title, routes)) throw AppError(text::w("Не удаётся напечатать проект"));
    return true;
}

}  // namespace brenvoll::ui
