#include "core/text/Collation.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#include "core/text/Cp1251.h"

namespace brenvoll::text {

namespace {

// The Cyrillic letters of the code page in reading order, lower case; "ё" has no place of its own.
constexpr std::string_view kCyrillicOrder = "абвгґѓдђеєжзѕиіїйјкќлљмнњопрстћуўфхцчџшщъыьэюя";

struct Table {
    std::array<unsigned char, 256> primary{};
    std::array<bool, 256> yo{};
};

// Primary weights start at 1, so the 0 that ends the primary part of a key puts a shorter text first.
Table makeTable() {
    Table table;
    const std::string cyrillic = w(kCyrillicOrder);
    const char yo = w("ё")[0];
    auto letterPlace = [&](int b) { return cyrillic.find(foldCase(static_cast<char>(b))); };
    auto isLetterOrDigit = [&](int b) {
        return (b >= '0' && b <= '9') || (b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z') ||
               letterPlace(b) != std::string::npos || foldCase(static_cast<char>(b)) == yo;
    };
    unsigned char next = 1;
    for (int b = 0; b < 256; ++b)
        if (!isLetterOrDigit(b)) table.primary[static_cast<size_t>(b)] = next++;
    for (int b = '0'; b <= '9'; ++b) table.primary[static_cast<size_t>(b)] = next++;
    for (int b = 'a'; b <= 'z'; ++b) {
        table.primary[static_cast<size_t>(b)] = next;
        table.primary[static_cast<size_t>(b - 'a' + 'A')] = next++;
    }
    for (int b = 128; b < 256; ++b) {
        const size_t place = letterPlace(b);
        if (place != std::string::npos)
            table.primary[static_cast<size_t>(b)] = static_cast<unsigned char>(next + place);
    }
    const unsigned char ye = table.primary[static_cast<unsigned char>(w("е")[0])];
    for (int b = 128; b < 256; ++b) {
        if (foldCase(static_cast<char>(b)) != yo) continue;
        table.primary[static_cast<size_t>(b)] = ye;
        table.yo[static_cast<size_t>(b)] = true;
    }
    return table;
}

const Table& table() {
    static const Table built = makeTable();
    return built;
}

}  // namespace

std::string collationKey(std::string_view cp1251) {
    const Table& t = table();
    const size_t n = cp1251.size();
    std::string key(n * 2 + 1, '\0');
    for (size_t i = 0; i < n; ++i) {
        const auto c = static_cast<unsigned char>(cp1251[i]);
        key[i] = static_cast<char>(t.primary[c]);
        // Texts that read alike but for "е" and "ё": the one with "е" at the first difference comes first.
        key[n + 1 + i] = t.yo[c] ? '\2' : '\1';
    }
    return key;
}

void appendPrimaryKey(std::string& keys, std::string_view cp1251) {
    const Table& t = table();
    const size_t at = keys.size();
    // Written in place, not appended byte by byte: start-up makes a key for each of tens of thousands of
    // picker entries.
    keys.resize(at + cp1251.size());
    char* key = keys.data() + at;
    for (size_t i = 0; i < cp1251.size(); ++i)
        key[i] = static_cast<char>(t.primary[static_cast<unsigned char>(cp1251[i])]);
}

int comparePrimary(std::string_view a, std::string_view b) {
    const Table& t = table();
    const size_t common = std::min(a.size(), b.size());
    // Equal bytes weigh the same, and a list's neighbours often share a long start: skip it eight bytes at a
    // time.
    size_t i = 0;
    for (std::uint64_t wa, wb; i + 8 <= common; i += 8) {
        std::memcpy(&wa, a.data() + i, 8);
        std::memcpy(&wb, b.data() + i, 8);
        if (wa != wb) break;
    }
    for (; i < common; ++i) {
        const int wa = t.primary[static_cast<unsigned char>(a[i])],
                  wb = t.primary[static_cast<unsigned char>(b[i])];
        if (wa != wb) return wa - wb;
    }
    return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}

bool yoBefore(std::string_view a, std::string_view b) {
    const Table& t = table();
    for (size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
        const bool yoA = t.yo[static_cast<unsigned char>(a[i])], yoB = t.yo[static_cast<unsigned char>(b[i])];
        if (yoA != yoB) return yoB;
    }
    return false;
}

}  // namespace brenvoll::text
