// Quantities and fixed fields: numbers read from any text are written back in at most 15 significant digits
// and read again as the number shown; fixed columns, kit entries and pick lines take any line; summing a
// project of such rows either succeeds with readable quantities or leaves the project as it was.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "CatalogBuilder.h"
#include "FuzzSupport.h"
#include "core/project/Summing.h"
#include "core/text/Decimal.h"
#include "core/text/Errors.h"
#include "core/text/Fields.h"
#include "core/text/ListFile.h"
#include "core/text/Quantity.h"
#include "core/wizard/Lines.h"

using namespace brenvoll;

namespace {

void require(bool condition) {
    if (!condition) std::abort();
}

size_t significantDigits(const std::string& written) {
    const std::string mantissa = written.substr(0, written.find('E'));
    std::string digits;
    for (char c : mantissa)
        if (c >= '0' && c <= '9') digits += c;
    digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size()));
    while (!digits.empty() && digits.back() == '0') digits.pop_back();
    return digits.size();
}

void checkReal(const std::string& line) {
    double value = 0;
    try {
        value = text::parseReal(line);
    } catch (const ConversionError&) {
        return;
    }
    require(std::isfinite(value));
    const std::string written = text::formatReal(value);
    require(significantDigits(written) <= 15);
    const double back = text::parseReal(written);
    require(text::formatReal(back) == written);
}

void checkDecimals(const std::string& a, const std::string& b) {
    try {
        const text::Decimal length = text::Decimal::parse(a), piece = text::Decimal::parse(b);
        (void)length.format();
        // The wizard divides only by a positive piece length or spacing.
        if (piece > text::Decimal() && length > text::Decimal()) {
            (void)text::piecesToCover(length, piece);
            (void)text::supportsAlong(length, piece);
        }
    } catch (const ConversionError&) {
    }
}

void checkLine(const std::string& line, unsigned char first, unsigned char width) {
    (void)text::fixedField(line, first - 64, width - 64);
    (void)wizard::KitEntryCode(line);
    try {
        (void)wizard::KitEntryQty(line);
    } catch (const ConversionError&) {
    }
    (void)wizard::ReadPickLine(line);
    try {
        (void)text::parseWhole(line);
    } catch (const ConversionError&) {
    }
    try {
        (void)text::readCount(line);
    } catch (const ConversionError&) {
    }
}

const store::CatalogStore& catalog() {
    static const store::CatalogStore store = testing::catalogOf({
        {.code = "A", .name = "Tray", .unit = "М", .length = "3", .kind = "Лоток"},
        {.code = "B", .name = "Bolt", .unit = "Шт", .kind = "Метиз"},
        {.code = "C", .name = "Cover", .unit = "М", .length = "2,5", .kind = "Крышка"},
    });
    return store;
}

// Rows whose code, quantity and catalog index come from the lines, two by two.
void checkSumming(const std::vector<std::string>& lines) {
    project::ProjectLists project;
    for (size_t i = 0; i + 1 < lines.size() && project.size() < 64; i += 2) {
        const std::string code = lines[i].empty() ? "A" : std::string(1, "ABCX"[lines[i][0] & 3]);
        const std::string absIndex = lines[i].size() > 1 ? lines[i].substr(1) : "0";
        project.append({code + " " + lines[i + 1], code, "1" + code, "n", lines[i + 1], "u", absIndex, ""});
    }
    const auto before = project.lists();
    try {
        project::sumRows(project, catalog());
    } catch (const AppError&) {
        require(project.lists() == before);
        return;
    }
    for (const auto& quantity : project.list(project::Column::TVW_Kol)) checkReal(quantity);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 4096) return 0;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto lines = text::parsePlainList(bytes);
    for (size_t i = 0; i < lines.size(); ++i) {
        checkReal(lines[i]);
        checkDecimals(lines[i], i + 1 < lines.size() ? lines[i + 1] : "1");
        checkLine(lines[i], size > 0 ? data[0] : 0, size > 1 ? data[1] : 0);
    }
    checkSumming(lines);
    return 0;
}
