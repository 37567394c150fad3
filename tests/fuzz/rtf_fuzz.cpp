// Catalog pages: the RTF reader takes any bytes, and what it makes of them grows no faster than the page.
#include <cstdlib>

#include "FuzzSupport.h"
#include "core/browser/RtfReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto doc = brenvoll::browser::parseRtf(bytes);
    const auto lines = brenvoll::browser::plainLines(doc);
    size_t text = 0;
    for (const auto& line : lines) text += line.size();
    // A character shown comes from a few bytes of input at least; nothing multiplies the page.
    if (text > 16 * size + 1024) std::abort();
    return 0;
}
