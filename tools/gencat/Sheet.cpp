/*
 * Writes a Workbook as a single flat OpenDocument spreadsheet XML string. The output is the fixed
 * header and cell styles, one column style per sheet and column named co<sheet>-<column> carrying
 * its width, and then each sheet as a table. A table holds a title row, a subtitle row, a blank
 * row and the head row, followed by group and data rows. When notes exist, a blank row and one row
 * per note come last. The column style names written in flatSpreadsheet and those referenced in
 * writeTable are built from the same 1-based indices and must stay in step.
 */
#include "Sheet.h"

#include <cstdio>
#include <sstream>

namespace gencat {

namespace {

// Covers both element text and double-quoted attribute values. Apostrophes are left unescaped, and
// every attribute written here uses double quotes.
std::string escaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

// Each "\n"-separated piece becomes its own text:p. An empty string still yields one empty
// paragraph, and a trailing "\n" yields an empty last one. When find returns npos, substr takes
// the rest of the text.
std::string paragraphs(const std::string& text) {
    std::string out;
    size_t start = 0;
    while (true) {
        const size_t end = text.find('\n', start);
        out += "<text:p>" + escaped(text.substr(start, end - start)) + "</text:p>";
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return out;
}

// Whole numbers go in as numbers, so the office can sum and sort them.
bool isWholeNumber(const std::string& text) {
    // Only plain digit strings of up to nine characters qualify: "12" does, but "-3", "1.5" and
    // "1,0" stay strings.
    return !text.empty() && text.size() < 10 && text.find_first_not_of("0123456789") == std::string::npos;
}

// A spanned cell is followed by span − 1 covered cells, which fill the columns the span hides.
std::string cell(const std::string& style, const std::string& text, size_t span = 1) {
    std::string out = "<table:table-cell table:style-name=\"" + style + "\" office:value-type=";
    out += isWholeNumber(text) ? "\"float\" office:value=\"" + text + "\"" : std::string("\"string\"");
    if (span > 1) out += " table:number-columns-spanned=\"" + std::to_string(span) + "\"";
    out += ">" + paragraphs(text) + "</table:table-cell>";
    if (span > 1)
        out +=
            "<table:covered-table-cell table:number-columns-repeated=\"" + std::to_string(span - 1) + "\"/>";
    return out;
}

std::string wholeRow(const std::string& style, const std::string& text, size_t columns) {
    return "<table:table-row>" + cell(style, text, columns) + "</table:table-row>\n";
}

const char* kHeader = R"(<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"
 xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0"
 xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"
 xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0"
 xmlns:fo="urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0"
 xmlns:svg="urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0"
 xmlns:dc="http://purl.org/dc/elements/1.1/"
 office:version="1.3" office:mimetype="application/vnd.oasis.opendocument.spreadsheet">
)";

const char* kStyles = R"( <office:font-face-decls>
  <style:font-face style:name="Arial" svg:font-family="Arial"/>
 </office:font-face-decls>
 <office:styles>
  <style:style style:name="Default" style:family="table-cell">
   <style:text-properties style:font-name="Arial" fo:font-size="10pt"/>
  </style:style>
 </office:styles>
 <office:automatic-styles>
  <style:style style:name="title" style:family="table-cell" style:parent-style-name="Default">
   <style:text-properties fo:font-size="14pt" fo:font-weight="bold"/>
  </style:style>
  <style:style style:name="subtitle" style:family="table-cell" style:parent-style-name="Default">
   <style:text-properties fo:font-style="italic"/>
  </style:style>
  <style:style style:name="head" style:family="table-cell" style:parent-style-name="Default">
   <style:table-cell-properties fo:background-color="#dce4f2" fo:border="0.5pt solid #000000" fo:wrap-option="wrap" style:vertical-align="middle"/>
   <style:paragraph-properties fo:text-align="center"/>
   <style:text-properties fo:font-weight="bold"/>
  </style:style>
  <style:style style:name="group" style:family="table-cell" style:parent-style-name="Default">
   <style:table-cell-properties fo:background-color="#eef2f9" fo:border="0.5pt solid #000000"/>
   <style:text-properties fo:font-weight="bold"/>
  </style:style>
  <style:style style:name="data" style:family="table-cell" style:parent-style-name="Default">
   <style:table-cell-properties fo:border="0.5pt solid #000000" fo:wrap-option="wrap" style:vertical-align="top"/>
  </style:style>
  <style:style style:name="note" style:family="table-cell" style:parent-style-name="Default"/>
)";

// index is the sheet's 0-based position. The co<index+1>-<c+1> names refer to the column styles
// written by flatSpreadsheet.
void writeTable(std::ostringstream& out, const Sheet& sheet, size_t index) {
    const size_t columns = sheet.heads.size();
    out << "   <table:table table:name=\"" << escaped(sheet.name) << "\">\n";
    for (size_t c = 0; c < columns; ++c)
        out << "<table:table-column table:style-name=\"co" << index + 1 << "-" << c + 1
            << "\" table:default-cell-style-name=\"Default\"/>";
    // The title and subtitle each take one unspanned cell, unlike group rows, which span every
    // column.
    out << "\n" << wholeRow("title", sheet.title, 1);
    out << wholeRow("subtitle", sheet.subtitle, 1)
        << "<table:table-row><table:table-cell/></table:table-row>\n";
    out << "<table:table-row>";
    for (const auto& head : sheet.heads) out << cell("head", head);
    out << "</table:table-row>\n";
    for (const auto& row : sheet.rows) {
        if (row.group) {
            // at(0) throws std::out_of_range for a group row without cells. The group's first cell
            // spans all the head columns.
            out << wholeRow("group", row.cells.at(0), columns);
            continue;
        }
        out << "<table:table-row>";
        // Short rows are padded with empty data cells up to the head count, and cells beyond the
        // heads are not written.
        for (size_t c = 0; c < columns; ++c) out << cell("data", c < row.cells.size() ? row.cells[c] : "");
        out << "</table:table-row>\n";
    }
    // The blank separator row appears only when at least one note follows.
    if (!sheet.notes.empty()) out << "<table:table-row><table:table-cell/></table:table-row>\n";
    for (const auto& note : sheet.notes) out << wholeRow("note", note, 1);
    out << "   </table:table>\n";
}

}  // namespace

std::string flatSpreadsheet(const Workbook& workbook) {
    std::ostringstream out;
    out << kHeader << " <office:meta>\n  <dc:title>" << escaped(workbook.title)
        << "</dc:title>\n </office:meta>\n";
    out << kStyles;
    for (size_t s = 0; s < workbook.sheets.size(); ++s) {
        const Sheet& sheet = workbook.sheets[s];
        for (size_t c = 0; c < sheet.heads.size(); ++c) {
            char width[32];
            // A column without a width entry gets 3.0 cm. Example: widthsCm {5.5} with three heads
            // gives "5.5cm", "3.0cm" and "3.0cm".
            std::snprintf(width, sizeof width, "%.1fcm", c < sheet.widthsCm.size() ? sheet.widthsCm[c] : 3.0);
            out << "  <style:style style:name=\"co" << s + 1 << "-" << c + 1
                << "\" style:family=\"table-column\">"
                << "<style:table-column-properties style:column-width=\"" << width << "\"/></style:style>\n";
        }
    }
    // kStyles leaves automatic-styles open, so the column styles above must be written before this
    // closing tag.
    out << " </office:automatic-styles>\n <office:body>\n  <office:spreadsheet>\n";
    for (size_t s = 0; s < workbook.sheets.size(); ++s) writeTable(out, workbook.sheets[s], s);
    out << "  </office:spreadsheet>\n </office:body>\n</office:document>\n";
    return out.str();
}

}  // namespace gencat
