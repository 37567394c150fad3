/*
 * Cuts and trims fixed-column fields: fixedFieldView takes a 1-based column range of a line and
 * trims it, and the other functions copy that view, trim whole texts or pad text to a width.
 */
#include "core/text/Fields.h"

namespace brenvoll::text {
namespace {
// Like the authoring tools' trim: blanks and control characters count as white space.
bool isBlank(char c) {
    // Every byte up to the space counts, TAB, CR and NUL too; the unsigned cast keeps Cyrillic
    // bytes from counting.
    return static_cast<unsigned char>(c) <= ' ';
}

std::string_view trimmed(std::string_view text) {
    size_t b = 0, e = text.size();
    while (b < e && isBlank(text[b])) ++b;
    while (e > b && isBlank(text[e - 1])) --e;
    return text.substr(b, e - b);
}
}  // namespace

std::string trimBlanks(std::string_view text) {
    return std::string(trimmed(text));
}

std::string_view fixedFieldView(std::string_view line, int firstColumn, int width) {
    const size_t start = static_cast<size_t>(firstColumn - 1);
    if (firstColumn < 1 || width <= 0 || start >= line.size()) return {};
    // substr stops at the line end: 'AB' from column 2, width 5, gives 'B'.
    return trimmed(line.substr(start, static_cast<size_t>(width)));
}

std::string fixedField(std::string_view line, int firstColumn, int width) {
    return std::string(fixedFieldView(line, firstColumn, width));
}

std::string padRight(std::string_view text, size_t width) {
    std::string out(text);
    // Longer text is not cut.
    if (out.size() < width) out.append(width - out.size(), ' ');
    return out;
}

}  // namespace brenvoll::text
