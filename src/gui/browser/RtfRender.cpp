/*
 * Renders a parsed RTF document into a QTextDocument, converting twips to pixels. renderRtf clears
 * the target and feeds each top-level block to a Renderer, which holds a cursor at the document's
 * end. Paragraphs go into the current block, tables are inserted and their cells filled paragraph
 * by paragraph, and pictures become numbered image resources of the document. The freshBlock_ flag
 * records whether the cursor sits on an empty block that the next paragraph should reuse rather
 * than open a new one, which keeps a blank line from appearing at the start and after each table.
 */
#include "gui/browser/RtfRender.h"

#include <QImage>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QTextTable>
#include <QTextTableFormat>
#include <QUrl>
#include <algorithm>
#include <climits>
#include <variant>
#include <vector>

namespace brenvoll::browser {
namespace {

// 1440 twips per inch shown at 96 pixels per inch.
constexpr double kTwipsPerPixel = 15.0;
// Junk sizes and indents would make Qt lay out absurd pages; a page is never wider than this.
constexpr int kMaxTwips = 20 * 1440;

// Clamping comes before the division: 1440 twips gives 96 pixels, and 99999 twips is cut to 28800
// twips, giving 1920 pixels.
double pixels(int twips) {
    return std::clamp(twips, -kMaxTwips, kMaxTwips) / kTwipsPerPixel;
}

Qt::Alignment alignmentOf(Align align) {
    switch (align) {
        case Align::Center:
            return Qt::AlignHCenter;
        case Align::Right:
            return Qt::AlignRight;
        case Align::Justify:
            return Qt::AlignJustify;
        case Align::Left:
            break;
    }
    return Qt::AlignLeft;
}

QTextBlockFormat blockFormatOf(const ParagraphFormat& p) {
    QTextBlockFormat f;
    f.setAlignment(alignmentOf(p.align));
    // A negative left indent shows as none, while the first-line indent may stay negative so that
    // the first line hangs left of the margin.
    const double margin = std::max(0.0, pixels(p.leftIndentTwips));
    const double indent = pixels(p.firstLineIndentTwips);
    f.setLeftMargin(margin);
    f.setTextIndent(indent);
    if (p.spaceBeforeTwips) f.setTopMargin(std::max(0.0, pixels(*p.spaceBeforeTwips)));
    if (p.spaceAfterTwips) f.setBottomMargin(std::max(0.0, pixels(*p.spaceAfterTwips)));
    std::vector<int> stops = p.tabStopsTwips;
    // A hanging indent is also a tab stop: a list bullet's tab reaches the text's indent.
    if (p.firstLineIndentTwips < 0) stops.push_back(p.leftIndentTwips);
    std::sort(stops.begin(), stops.end());
    stops.erase(std::unique(stops.begin(), stops.end()), stops.end());
    // Qt measures tab stops from where the first line starts, RTF from the text area's left edge.
    QList<QTextOption::Tab> tabs;
    for (int stop : stops) {
        // With a left indent of 720 and a first-line indent of -360, margin is 48 and indent is
        // -24, so the first line starts 24 pixels in, and a stop at 720 twips lies 48 - 48 + 24 =
        // 24 pixels from there. Stops at or before the first line's start are dropped.
        const double position = pixels(stop) - margin - indent;
        if (position > 0) tabs << QTextOption::Tab(position, QTextOption::LeftTab);
    }
    if (!tabs.isEmpty()) f.setTabPositions(tabs);
    return f;
}

QTextCharFormat charFormatOf(const CharFormat& c) {
    QTextCharFormat f;
    if (!c.font.empty()) f.setFontFamilies({QString::fromStdString(c.font)});
    // A size of zero or less keeps the target's default size.
    if (c.pointSize && *c.pointSize > 0) f.setFontPointSize(*c.pointSize);
    if (c.bold) f.setFontWeight(QFont::Bold);
    if (c.italic) f.setFontItalic(true);
    if (c.underline) f.setFontUnderline(true);
    if (c.color) f.setForeground(QColor(c.color->r, c.color->g, c.color->b));
    return f;
}

class Renderer {
  public:
    explicit Renderer(QTextDocument& target) : doc_(target), cursor_(&target) {}

    void block(const Block& b) {
        if (const auto* p = std::get_if<Paragraph>(&b)) {
            paragraph(cursor_, *p, freshBlock_);
            freshBlock_ = false;
        } else {
            table(std::get<Table>(b));
        }
    }

  private:
    // A fresh block is the empty one a new document or a table leaves; the paragraph takes it over.
    void paragraph(QTextCursor& cursor, const Paragraph& p, bool fresh) {
        if (fresh) {
            cursor.setBlockFormat(blockFormatOf(p.format));
        } else {
            cursor.insertBlock(blockFormatOf(p.format), QTextCharFormat());
        }
        for (const Inline& piece : p.content) {
            if (const auto* run = std::get_if<Run>(&piece)) {
                QString text = QString::fromStdString(run->text);
                // Line breaks inside a run become line separators, so they break the line without
                // splitting the Qt block and its paragraph format.
                text.replace(QLatin1Char('\n'), QChar::LineSeparator);
                cursor.insertText(text, charFormatOf(run->format));
            } else {
                picture(cursor, std::get<Picture>(piece));
            }
        }
    }

    void picture(QTextCursor& cursor, const Picture& pic) {
        // A picture too long for loadFromData's int length, or one that does not decode, is left
        // out with no error.
        if (pic.bytes.size() > static_cast<size_t>(INT_MAX)) return;
        QImage image;
        if (!image.loadFromData(reinterpret_cast<const uchar*>(pic.bytes.data()),
                                static_cast<int>(pic.bytes.size())))
            return;
        // Each render numbers its pictures afresh; clear() dropped the previous page's resources.
        const QUrl name(QStringLiteral("rtf-picture:%1").arg(++pictureCount_));
        doc_.addResource(QTextDocument::ImageResource, name, image);
        QTextImageFormat f;
        f.setName(name.toString());
        // A width or height given in twips is used, at least one pixel; without one, the image's
        // own pixel size is used.
        f.setWidth(pic.widthTwips ? std::max(1.0, pixels(*pic.widthTwips)) : image.width());
        f.setHeight(pic.heightTwips ? std::max(1.0, pixels(*pic.heightTwips)) : image.height());
        cursor.insertImage(f);
    }

    void table(const Table& t) {
        int columns = 0;
        // The table is as wide as its widest row, and shorter rows leave their trailing cells
        // empty. With no cells at all, nothing is inserted, which also keeps front() below from
        // running on an empty row list.
        for (const TableRow& row : t.rows) columns = std::max(columns, static_cast<int>(row.cells.size()));
        if (columns == 0) return;
        QTextTableFormat format;
        format.setBorder(1);
        format.setBorderCollapse(true);
        format.setCellSpacing(0);
        format.setCellPadding(2);
        const auto& edges = t.rows.front().cellRightEdgesTwips;
        // Widths come from the first row's right edges only when there is one edge per column:
        // edges 1440 and 2880 give two columns of 96 pixels each.
        if (static_cast<int>(edges.size()) == columns) {
            QList<QTextLength> widths;
            int left = 0;
            for (int edge : edges) {
                widths << QTextLength(QTextLength::FixedLength, std::max(1.0, pixels(edge - left)));
                left = edge;
            }
            format.setColumnWidthConstraints(widths);
        }
        QTextTable* table = cursor_.insertTable(static_cast<int>(t.rows.size()), columns, format);
        for (int r = 0; r < static_cast<int>(t.rows.size()); ++r) {
            const auto& cells = t.rows[r].cells;
            for (int c = 0; c < static_cast<int>(cells.size()); ++c) {
                QTextCursor cellCursor = table->cellAt(r, c).firstCursorPosition();
                bool fresh = true;
                for (const Paragraph& p : cells[c].paragraphs) {
                    paragraph(cellCursor, p, fresh);
                    fresh = false;
                }
            }
        }
        // Moves past the table to the empty block Qt leaves below it, which the next paragraph
        // takes over.
        cursor_ = table->lastCursorPosition();
        cursor_.movePosition(QTextCursor::NextBlock);
        freshBlock_ = true;
    }

    QTextDocument& doc_;
    QTextCursor cursor_;
    bool freshBlock_ = true;
    int pictureCount_ = 0;
};

}  // namespace

void renderRtf(const RtfDocument& doc, QTextDocument& target) {
    // A page is shown, never edited: without undo records and in one edit block, the layout runs once at the
    // end instead of after every insertion.
    target.setUndoRedoEnabled(false);
    target.clear();
    QTextCursor block(&target);
    block.beginEditBlock();
    Renderer renderer(target);
    for (const Block& b : doc.blocks) renderer.block(b);
    block.endEditBlock();
}

}  // namespace brenvoll::browser
