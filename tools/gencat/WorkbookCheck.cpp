// brenvoll-workbook-check: every product code a reference workbook names must be a product of the catalog.
// A cell paragraph that starts with a Latin letter is a list of codes, "CODE" or "CODE × N" separated by
// ", " (the form brenvoll-gencat writes); other paragraphs are plain text.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/text/Cp1251.h"
#include "core/text/ListFile.h"

namespace fs = std::filesystem;

namespace {

// Reads the whole file as raw bytes; a file that cannot be opened throws, and main turns that into
// exit code 2.
std::string readBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error(file.string() + ": cannot be read");
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
}

// Drops every tag inside a paragraph (from '<' to the next '>', or to the end when no '>' follows)
// and replaces the five predefined XML entities; any other entity stays as written. The pass is
// single, so "&amp;lt;" becomes "&lt;" and is not decoded twice.
std::string decoded(const std::string& xml) {
    static const std::pair<const char*, const char*> entities[] = {
        {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}};
    std::string out;
    for (size_t i = 0; i < xml.size();) {
        if (xml[i] == '<') {  // a span inside the paragraph
            const size_t end = xml.find('>', i);
            i = end == std::string::npos ? xml.size() : end + 1;
            continue;
        }
        bool matched = false;
        for (const auto& [entity, character] : entities) {
            if (xml.compare(i, std::char_traits<char>::length(entity), entity) == 0) {
                out += character;
                i += std::char_traits<char>::length(entity);
                matched = true;
                break;
            }
        }
        if (!matched) out += xml[i++];
    }
    return out;
}

// The text of every paragraph of the document.
std::vector<std::string> paragraphs(const std::string& xml) {
    std::vector<std::string> found;
    // Each occurrence of "<text:p" is tried; the text kept is what lies between the end of the
    // opening tag and the next "</text:p>".
    for (size_t at = xml.find("<text:p"); at != std::string::npos; at = xml.find("<text:p", at + 1)) {
        const size_t open = xml.find('>', at);
        if (open == std::string::npos) break;
        // open is found after at, which points to '<', so open - 1 is always inside the string.
        if (xml[open - 1] == '/') continue;  // an empty paragraph
        const size_t close = xml.find("</text:p>", open);
        if (close == std::string::npos) break;
        found.push_back(decoded(xml.substr(open + 1, close - open - 1)));
    }
    return found;
}

// Only ASCII letters count; the bytes of Cyrillic text are outside these ranges, so such
// paragraphs are treated as plain text.
bool startsWithLatin(const std::string& text) {
    return !text.empty() && ((text[0] >= 'A' && text[0] <= 'Z') || (text[0] >= 'a' && text[0] <= 'z'));
}

// "SPL-50 × 2, BM6x10 × 8" gives SPL-50 and BM6x10.
std::vector<std::string> codesOf(const std::string& list) {
    std::vector<std::string> codes;
    size_t start = 0;
    // Items are split at ", " and start moves past that two-byte separator. Trace for "A, B × 3":
    // the first item is "A"; start becomes 3, no separator follows, the item is "B × 3" and is cut
    // at " × " to "B"; start then passes the end and the loop stops.
    while (start <= list.size()) {
        size_t end = list.find(", ", start);
        if (end == std::string::npos) end = list.size();
        std::string item = list.substr(start, end - start);
        const size_t times = item.find(" × ");
        if (times != std::string::npos) item.erase(times);
        codes.push_back(item);
        start = end + 2;
    }
    return codes;
}

}  // namespace

// Exit code 2 means bad usage or an exception, 1 that at least one code was missing, and 0 that
// every code was found.
int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: brenvoll-workbook-check APP_DIR WORKBOOK.fods...\n";
        return 2;
    }
    try {
        // The catalog codes come from APP_DIR/0_TELVA/Structure/FileKod. They are converted to
        // UTF-8 so that they compare with workbook text, and empty entries are skipped.
        std::set<std::string> catalog;
        for (const auto& code : brenvoll::text::parsePlainList(
                 readBytes(fs::path(argv[1]) / "0_TELVA" / "Structure" / "FileKod")))
            if (!code.empty()) catalog.insert(brenvoll::text::toUtf8(code));
        int problems = 0;
        for (int k = 2; k < argc; ++k) {
            for (const auto& paragraph : paragraphs(readBytes(argv[k]))) {
                if (!startsWithLatin(paragraph)) continue;
                for (const auto& code : codesOf(paragraph)) {
                    // Every missing code is printed with its workbook path, and checking goes on,
                    // so one run reports all problems.
                    if (catalog.count(code)) continue;
                    std::cout << argv[k] << ": " << code << " is no product of the catalog\n";
                    ++problems;
                }
            }
        }
        return problems == 0 ? 0 : 1;
    } catch (const std::exception& e) {
        std::cerr << "brenvoll-workbook-check: " << e.what() << "\n";
        return 2;
    }
}
