/*
 * Converts between Windows-1251 and UTF-8 and folds letter case, using the byte-to-code-point and
 * lower-case tables from Cp1251Tables.inc. UTF-8 is decoded by nextCodePoint, which checks each
 * sequence. A ReverseTable built once on first use then maps each code point back to its byte.
 * fromUtf8 refuses any text with a bad sequence or an unmapped character, while fromUtf8Lossy puts
 * '?' in its place; w is the form for the program's own literals and throws instead.
 */
#include "core/text/Cp1251.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <unordered_map>

namespace brenvoll::text {
namespace {

#include "core/text/Cp1251Tables.inc"

// Decodes one UTF-8 sequence at pos; none for a malformed, cut or overlong one, a surrogate or a value past
// U+10FFFF.
std::optional<char32_t> nextCodePoint(std::string_view s, size_t& pos) {
    const auto b0 = static_cast<unsigned char>(s[pos]);
    // A lead byte 110xxxxx takes one continuation byte, 1110xxxx two and 11110xxx three; a stray
    // continuation byte or a longer form is refused. Example: D0 96 starts with 0x10, then (0x10
    // << 6) | 0x16 gives U+0416.
    const int extra = b0 < 0x80 ? 0 : (b0 >> 5) == 6 ? 1 : (b0 >> 4) == 14 ? 2 : (b0 >> 3) == 30 ? 3 : -1;
    // When pos + extra reaches the end, the sequence is cut off.
    if (extra < 0 || pos + extra >= s.size()) return std::nullopt;
    char32_t cp = extra == 0 ? b0 : extra == 1 ? (b0 & 0x1F) : extra == 2 ? (b0 & 0x0F) : (b0 & 0x07);
    for (int k = 1; k <= extra; ++k) {
        const auto b = static_cast<unsigned char>(s[pos + k]);
        if ((b & 0xC0) != 0x80) return std::nullopt;
        cp = (cp << 6) | (b & 0x3F);
    }
    // An overlong form would let a second spelling of '.' or '/' past a check made on the bytes.
    constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
    if (cp < kSmallest[extra] || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) return std::nullopt;
    // pos moves only when a code point is returned; on failure the caller decides how far to skip.
    pos += extra + 1;
    return cp;
}

// The byte of a code point; none when the code page lacks it. ASCII and the Cyrillic block, nearly every
// character of catalog text and messages, are found without hashing.
class ReverseTable {
  public:
    ReverseTable() {
        cyrillic_.fill(-1);
        for (int b = 0; b < 256; ++b) {
            const char32_t cp = kCp1251ToUnicode[b];
            // U+0400 to U+045F go to the array, where -1 marks a code point the page lacks; every
            // other code point goes to the map, and emplace keeps the first byte if a code point
            // repeats.
            if (cp >= kCyrillic && cp < kCyrillic + cyrillic_.size())
                cyrillic_[cp - kCyrillic] = static_cast<short>(b);
            else
                others_.emplace(cp, static_cast<unsigned char>(b));
        }
    }
    std::optional<char> find(char32_t cp) const {
        // ASCII maps to itself in this code page.
        if (cp < 0x80) return static_cast<char>(cp);
        if (cp >= kCyrillic && cp < kCyrillic + cyrillic_.size()) {
            const short b = cyrillic_[cp - kCyrillic];
            if (b < 0) return std::nullopt;
            return static_cast<char>(b);
        }
        auto it = others_.find(cp);
        if (it == others_.end()) return std::nullopt;
        return static_cast<char>(it->second);
    }

  private:
    static constexpr char32_t kCyrillic = 0x0400;
    std::array<short, 0x60> cyrillic_;
    std::unordered_map<char32_t, unsigned char> others_;
};

std::optional<std::string> convertFromUtf8(std::string_view utf8, bool lossy) {
    static const ReverseTable table;
    std::string out;
    // The output never exceeds the input, since each code point or bad byte becomes one byte.
    out.reserve(utf8.size());
    size_t pos = 0;
    while (pos < utf8.size()) {
        auto cp = nextCodePoint(utf8, pos);
        if (!cp) {
            if (!lossy) return std::nullopt;
            out += '?';
            // Only one byte is skipped, so a bad sequence of n bytes gives up to n '?' marks, and
            // a valid character after it is still read.
            ++pos;
            continue;
        }
        const auto byte = table.find(*cp);
        if (!byte) {
            if (!lossy) return std::nullopt;
            out += '?';
        } else {
            out += *byte;
        }
    }
    return out;
}

}  // namespace

void appendUtf8(std::string& out, char32_t cp) {
    // Surrogates and values past U+10FFFF are written as U+FFFD.
    if ((cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) cp = 0xFFFD;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::string toUtf8(std::string_view cp1251) {
    std::string out;
    // Twice the input suits Cyrillic, which takes two bytes per letter in UTF-8; longer output
    // simply grows the string.
    out.reserve(cp1251.size() * 2);
    for (char c : cp1251) appendUtf8(out, kCp1251ToUnicode[static_cast<unsigned char>(c)]);
    return out;
}

std::optional<std::string> fromUtf8(std::string_view utf8) {
    return convertFromUtf8(utf8, false);
}

std::string fromUtf8Lossy(std::string_view utf8) {
    // Lossy conversion never returns none, so the dereference always has a value.
    return *convertFromUtf8(utf8, true);
}

std::string w(std::string_view utf8Literal) {
    auto converted = fromUtf8(utf8Literal);
    // A literal outside the code page is a programming error, hence logic_error rather than an
    // empty result.
    if (!converted) throw std::logic_error("text literal outside Windows-1251");
    return *converted;
}

char foldCase(char c) {
    return static_cast<char>(kCp1251Lower[static_cast<unsigned char>(c)]);
}

std::string foldCase(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = foldCase(c);
    return out;
}

bool containsIgnoringCase(std::string_view hay, std::string_view needle) {
    // An empty needle is found in any text, even an empty one.
    if (needle.empty()) return true;
    auto it = std::search(hay.begin(), hay.end(), needle.begin(), needle.end(),
                          [](char a, char b) { return foldCase(a) == foldCase(b); });
    return it != hay.end();
}

bool sameNameIgnoringCase(std::string_view utf8A, std::string_view utf8B) {
    auto a = fromUtf8(utf8A), b = fromUtf8(utf8B);
    // A name with any character outside the code page matches nothing, not even an identical name.
    if (!a || !b) return false;
    return foldCase(*a) == foldCase(*b);
}

}  // namespace brenvoll::text
