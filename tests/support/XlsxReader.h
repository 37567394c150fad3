/*
 * Four zip entries are read through the unzip command, and each is matched with regular
 * expressions rather than parsed as XML. Shared strings come first and are optional, then the
 * sheet's cells and column widths, then the number formats and the cellXfs list, then the sheet
 * name from the workbook. Styles are kept in document order, so a cell's style index is a position
 * in XlsxContent::styles. The patterns expect attributes in a fixed order (r, s, t on a cell; min,
 * max, width on a column).
 */
#pragma once
// Reads back what a test needs of an .xlsx file: the first sheet's cells (value, number or text, style) and
// their styles' number format and alignment, by unzipping the parts and scanning their XML.
#include <cstdio>
#include <filesystem>
#include <map>
#include <regex>
#include <stdexcept>
#include <string>
#include <vector>

namespace brenvoll::testing {

// number is true only for a cell that is neither an inline nor a shared string but has a <v>;
// value then holds the raw <v> text, such as "12.5".
struct XlsxCell {
    std::string value;  // UTF-8
    bool number = false;
    int style = 0;
};

struct XlsxStyle {
    int numberFormat = 0;    // 49 is text ("@")
    std::string numberCode;  // a custom format's code ("#,##0.00"), or a built-in one's that tests read
    // Empty when the xf has no horizontal alignment.
    std::string horizontal;
};

struct XlsxContent {
    std::map<std::string, XlsxCell> cells;  // by reference: "B2"
    std::vector<XlsxStyle> styles;
    // Each column in a min..max span gets the span's width; for example, min 2 max 4 sets columns
    // 2, 3 and 4.
    std::map<int, double> widths;  // by column from 1
    std::string sheetName;

    // Null for a reference the sheet has no cell for.
    const XlsxCell* cell(const std::string& ref) const {
        const auto it = cells.find(ref);
        return it == cells.end() ? nullptr : &it->second;
    }
    // Throws std::out_of_range when the reference is absent or its style index is past the styles
    // read.
    const XlsxStyle& styleOf(const std::string& ref) const { return styles.at(cells.at(ref).style); }
};

// unzip -p writes the entry to stdout. A missing entry or a failing unzip makes pclose nonzero,
// and that throws runtime_error.
inline std::string unzipEntry(const std::filesystem::path& file, const std::string& entry) {
    const std::string command = "unzip -p '" + file.string() + "' " + entry + " 2>/dev/null";
    std::FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) throw std::runtime_error("cannot run unzip");
    std::string bytes;
    char buffer[65536];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) bytes.append(buffer, n);
    if (pclose(pipe) != 0) throw std::runtime_error("unzip cannot read " + entry + " of " + file.string());
    return bytes;
}

// &amp; comes last, so "&amp;lt;" becomes "&lt;" and not "<". Stepping one past each replacement
// keeps an inserted "&" from being decoded again.
inline std::string xmlText(std::string text) {
    const std::pair<const char*, const char*> entities[] = {
        {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}};
    for (const auto& [entity, plain] : entities)
        for (size_t at = 0; (at = text.find(entity, at)) != std::string::npos; at += 1)
            text.replace(at, std::string(entity).size(), plain);
    return text;
}

// sheet: which worksheet, counting from 1.
inline XlsxContent readXlsx(const std::filesystem::path& file, int sheetNumber = 1) {
    XlsxContent content;
    std::vector<std::string> shared;
    // A workbook without sharedStrings.xml throws here, which leaves shared empty.
    try {
        const std::string strings = unzipEntry(file, "xl/sharedStrings.xml");
        // Only an <si> holding a single plain <t> matches.
        const std::regex item("<si><t[^>]*>([^<]*)</t></si>");
        for (std::sregex_iterator it(strings.begin(), strings.end(), item), end; it != end; ++it)
            shared.push_back(xmlText((*it)[1]));
    } catch (const std::runtime_error&) {
        // Inline strings only.
    }

    const std::string sheet = unzipEntry(file, "xl/worksheets/sheet" + std::to_string(sheetNumber) + ".xml");
    // Group 1 is the reference, 3 the style, 5 the type and 7 the inner XML. A self-closed <c
    // .../> has empty inner XML and keeps an empty value.
    const std::regex cell(R"re(<c r="([A-Z]+[0-9]+)"( s="([0-9]+)")?( t="([a-zA-Z]+)")?(/>|>(.*?)</c>))re");
    const std::regex value("<v>([^<]*)</v>");
    const std::regex inlineText("<t[^>]*>([^<]*)</t>");
    for (std::sregex_iterator it(sheet.begin(), sheet.end(), cell), end; it != end; ++it) {
        const std::smatch& m = *it;
        XlsxCell c;
        c.style = m[3].matched ? std::stoi(m[3]) : 0;
        const std::string type = m[5];
        const std::string inner = m[7];
        std::smatch part;
        if (type == "inlineStr" && std::regex_search(inner, part, inlineText)) {
            c.value = xmlText(part[1]);
        } else if (type == "s" && std::regex_search(inner, part, value)) {
            // A shared string's <v> is an index into shared; an index past the end throws.
            c.value = shared.at(std::stoul(part[1]));
        } else if (std::regex_search(inner, part, value)) {
            c.value = part[1];
            c.number = true;
        }
        // A cell matching none of the branches above is still recorded, with an empty value and
        // number false.
        content.cells[m[1]] = c;
    }
    const std::regex column(R"re(<col min="([0-9]+)" max="([0-9]+)" width="([0-9.]+)")re");
    for (std::sregex_iterator it(sheet.begin(), sheet.end(), column), end; it != end; ++it)
        for (int c = std::stoi((*it)[1]); c <= std::stoi((*it)[2]); ++c)
            content.widths[c] = std::stod((*it)[3]);

    const std::string styles = unzipEntry(file, "xl/styles.xml");
    // Built-in formats 3 and 4 get their codes here; a custom numFmt with the same id replaces
    // them.
    std::map<int, std::string> codes = {{3, "#,##0"}, {4, "#,##0.00"}};
    const std::regex code(R"re(<numFmt numFmtId="([0-9]+)" formatCode="([^"]*)")re");
    for (std::sregex_iterator it(styles.begin(), styles.end(), code), end; it != end; ++it)
        codes[std::stoi((*it)[1])] = xmlText((*it)[2]);
    // Only cellXfs is scanned, because cellStyleXfs also holds xf elements whose positions are not
    // cell style indices.
    const auto xfsBegin = styles.find("<cellXfs");
    const auto xfsEnd = styles.find("</cellXfs>");
    // Without a cellXfs element, find gives npos and substr throws std::out_of_range.
    const std::string xfs = styles.substr(xfsBegin, xfsEnd - xfsBegin);
    const std::regex xf(R"re(<xf ([^>]*?)(/>|>(.*?)</xf>))re");
    const std::regex numberFormat(R"re(numFmtId="([0-9]+)")re");
    const std::regex horizontal(R"re(horizontal="([a-z]+)")re");
    for (std::sregex_iterator it(xfs.begin(), xfs.end(), xf), end; it != end; ++it) {
        XlsxStyle style;
        const std::string attributes = (*it)[1], inner = (*it)[3];
        std::smatch part;
        // An xf without numFmtId keeps format 0.
        if (std::regex_search(attributes, part, numberFormat)) style.numberFormat = std::stoi(part[1]);
        if (const auto known = codes.find(style.numberFormat); known != codes.end())
            style.numberCode = known->second;
        // The horizontal attribute sits on the xf's <alignment> child, so it is searched in the
        // inner XML.
        if (std::regex_search(inner, part, horizontal)) style.horizontal = part[1];
        content.styles.push_back(style);
    }

    const std::string workbook = unzipEntry(file, "xl/workbook.xml");
    std::smatch name;
    const std::regex sheetName(R"re(<sheet name="([^"]*)")re");
    // Takes the first <sheet> element's name in the workbook.
    if (std::regex_search(workbook, name, sheetName)) content.sheetName = xmlText(name[1]);
    return content;
}

}  // namespace brenvoll::testing
