#include "core/store/ListLines.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <limits>
#include <stdexcept>

#include "core/text/Cp1251.h"
#include "core/text/Errors.h"
#include "core/text/ListFile.h"

namespace brenvoll::store {
namespace {

struct LineEnds {
    size_t lineFeeds = 0;
    size_t carriageReturns = 0;
};

LineEnds countLineEnds(std::string_view bytes) {
    LineEnds counts;
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    size_t i = 0;
    // Blocks of a fixed length with byte-sized sums, which compilers turn into vector instructions: the
    // catalog's 50 MB are counted in a few milliseconds instead of tens.
    constexpr size_t kBlock = 64;
    for (; i + kBlock <= bytes.size(); i += kBlock) {
        unsigned char lineFeeds = 0, carriageReturns = 0;
        for (size_t j = 0; j < kBlock; ++j) {
            lineFeeds += p[i + j] == '\n';
            carriageReturns += p[i + j] == '\r';
        }
        counts.lineFeeds += lineFeeds;
        counts.carriageReturns += carriageReturns;
    }
    for (; i < bytes.size(); ++i) {
        counts.lineFeeds += p[i] == '\n';
        counts.carriageReturns += p[i] == '\r';
    }
    return counts;
}

EntrySpan spanOf(const char* first, const char* start, const char* end) {
    return {static_cast<std::uint32_t>(start - first), static_cast<std::uint32_t>(end - start)};
}

// 0x80 in each byte of word that equals c, 0 in the others.
std::uint64_t bytesEqualTo(std::uint64_t word, unsigned char c) {
    constexpr std::uint64_t kOnes = 0x0101010101010101ULL, kLow7 = 0x7f7f7f7f7f7f7f7fULL;
    const std::uint64_t x = word ^ (kOnes * c);
    return ~(((x & kLow7) + kLow7) | x | kLow7);
}

// Catalog files are written on Windows, so nearly every line ends in CR LF: split at each LF, found eight
// bytes at a time, and take off the CR before it. False when a CR is left inside a line, which only the
// byte-by-byte reading splits rightly.
bool splitAtLineFeeds(std::string_view bytes, const LineEnds& ends, std::vector<EntrySpan>& spans) {
    const char* const first = bytes.data();
    const size_t size = bytes.size();
    spans.resize(ends.lineFeeds + (size > 0 && first[size - 1] != '\n' ? 1 : 0));
    EntrySpan* out = spans.data();
    size_t takenOff = 0;
    size_t start = 0;
    const auto lineEndsAt = [&](size_t end) {
        // A CR at the very end of the file ends its last line as a CR LF would.
        const bool carriageReturn = end > start && first[end - 1] == '\r';
        *out++ = {static_cast<std::uint32_t>(start),
                  static_cast<std::uint32_t>(end - start - carriageReturn)};
        takenOff += carriageReturn;
        start = end + 1;
    };
    size_t at = 0;
    if constexpr (std::endian::native == std::endian::little) {
        for (; at + 8 <= size; at += 8) {
            std::uint64_t word;
            std::memcpy(&word, first + at, 8);
            for (std::uint64_t found = bytesEqualTo(word, '\n'); found != 0; found &= found - 1)
                lineEndsAt(at + static_cast<size_t>(std::countr_zero(found) / 8));
        }
    }
    for (; at < size; ++at)
        if (first[at] == '\n') lineEndsAt(at);
    if (start < size) lineEndsAt(size);
    return takenOff == ends.carriageReturns;
}

void splitByteByByte(std::string_view bytes, std::vector<EntrySpan>& spans) {
    text::forEachLine(bytes, [&](std::string_view line) {
        spans.push_back(spanOf(bytes.data(), line.data(), line.data() + line.size()));
    });
}

}  // namespace

std::vector<EntrySpan> plainListSpans(std::string_view bytes, const std::string& fileName) {
    if (bytes.size() > std::numeric_limits<std::uint32_t>::max())
        throw FileError(text::w("Файл \"") + fileName + text::w("\" слишком велик для списка"));
    if (const void* nul = std::memchr(bytes.data(), '\0', bytes.size()))
        bytes = bytes.substr(0, static_cast<size_t>(static_cast<const char*>(nul) - bytes.data()));
    const LineEnds ends = countLineEnds(bytes);
    std::vector<EntrySpan> spans;
    if (!splitAtLineFeeds(bytes, ends, spans)) {
        spans.clear();
        spans.reserve(ends.lineFeeds + ends.carriageReturns + 1);
        splitByteByByte(bytes, spans);
    }
    return spans;
}

std::vector<EntrySpan> treeListSpans(std::string_view bytes, const std::string& fileName,
                                     std::vector<int>* levels) {
    std::vector<EntrySpan> spans = plainListSpans(bytes, fileName);
    if (levels) levels->resize(spans.size());
    int previousLevel = 0;
    for (size_t k = 0; k < spans.size(); ++k) {
        EntrySpan& span = spans[k];
        const char* text = bytes.data() + span.offset;
        std::uint32_t indent = 0;
        while (indent < span.length && (text[indent] == '\t' || text[indent] == ' ')) ++indent;
        span.offset += indent;
        span.length -= indent;
        // The first line is a top-level node whatever its indent; later lines may deepen by one level only.
        const int level = k == 0 ? 0 : static_cast<int>(indent);
        if (level > previousLevel + 1) {
            // The list-file reader words the error; it stops at this same line.
            text::parseTreeTexts(bytes, fileName);
            throw std::logic_error("the list-file reader accepts a level this reading refuses");
        }
        if (levels) (*levels)[k] = level;
        previousLevel = level;
    }
    return spans;
}

}  // namespace brenvoll::store
