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
    size_t nuls = 0;
};

LineEnds countLineEnds(std::string_view bytes) {
    LineEnds counts;
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    size_t i = 0;
    // Blocks of a fixed length with byte-sized sums, which compilers turn into vector instructions: the
    // catalog's 50 MB are counted in a few milliseconds instead of tens, NULs in the same pass.
    constexpr size_t kBlock = 64;
    for (; i + kBlock <= bytes.size(); i += kBlock) {
        unsigned char lineFeeds = 0, carriageReturns = 0, nuls = 0;
        for (size_t j = 0; j < kBlock; ++j) {
            lineFeeds += p[i + j] == '\n';
            carriageReturns += p[i + j] == '\r';
            nuls += p[i + j] == '\0';
        }
        counts.lineFeeds += lineFeeds;
        counts.carriageReturns += carriageReturns;
        counts.nuls += nuls;
    }
    for (; i < bytes.size(); ++i) {
        counts.lineFeeds += p[i] == '\n';
        counts.carriageReturns += p[i] == '\r';
        counts.nuls += p[i] == '\0';
    }
    return counts;
}

// Room for count spans, from arena when one is given.
SpanTable spanTable(size_t count, FileArena* arena) {
    SpanTable table;
    if (arena) {
        std::shared_ptr<char[]> bytes = arena->take(count * sizeof(EntrySpan));
        if (bytes)
            table.spans = std::shared_ptr<EntrySpan[]>(bytes, reinterpret_cast<EntrySpan*>(bytes.get()));
    }
    if (!table.spans) table.spans = std::make_shared_for_overwrite<EntrySpan[]>(count > 0 ? count : 1);
    table.count = count;
    return table;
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
bool splitAtLineFeeds(std::string_view bytes, const LineEnds& ends, SpanTable& spans, FileArena* arena) {
    const char* const first = bytes.data();
    const size_t size = bytes.size();
    spans = spanTable(ends.lineFeeds + (size > 0 && first[size - 1] != '\n' ? 1 : 0), arena);
    EntrySpan* out = spans.begin();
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

void splitByteByByte(std::string_view bytes, const LineEnds& ends, SpanTable& spans) {
    // Every line ends at a CR or an LF but the last.
    spans = spanTable(ends.lineFeeds + ends.carriageReturns + 1, nullptr);
    size_t count = 0;
    text::forEachLine(bytes, [&](std::string_view line) {
        spans[count++] = spanOf(bytes.data(), line.data(), line.data() + line.size());
    });
    spans.count = count;
}

}  // namespace

SpanTable plainListSpans(std::string_view bytes, const std::string& fileName, FileArena* arena) {
    if (bytes.size() > std::numeric_limits<std::uint32_t>::max())
        throw FileError(text::w("Файл \"") + fileName + text::w("\" слишком велик для списка"));
    LineEnds ends = countLineEnds(bytes);
    if (ends.nuls > 0) {
        bytes = bytes.substr(0, bytes.find('\0'));
        ends = countLineEnds(bytes);
    }
    SpanTable spans;
    if (!splitAtLineFeeds(bytes, ends, spans, arena)) splitByteByByte(bytes, ends, spans);
    return spans;
}

SpanTable treeListSpans(std::string_view bytes, const std::string& fileName, std::vector<int>* levels,
                        FileArena* arena) {
    SpanTable spans = plainListSpans(bytes, fileName, arena);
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
