/*
 * Builds and reads the wizard's fixed-column text lines. Pick lines put the code in a 20-column
 * field; row and kit view lines pad with "_" so that a column ends at a fixed position. Kit
 * entries are read back by splitting at the first "_" and by their quantity columns.
 */
#include "core/wizard/Lines.h"

#include "core/text/Cp1251.h"
#include "core/text/Errors.h"
#include "core/text/Fields.h"
#include "core/text/Quantity.h"

namespace brenvoll::wizard {

namespace {
// Only pads; a line already at or past the width is returned unchanged.
std::string underscoresTo(std::string line, size_t width) {
    if (line.size() < width) line.append(width - line.size(), '_');
    return line;
}
}  // namespace

std::string MakePickLine(std::string_view code, std::string_view name) {
    return text::padRight(code, 20) + std::string(name);
}

PickLine ReadPickLine(std::string_view line) {
    return {text::fixedField(line, 1, 20), text::fixedField(line, 21, 90)};
}

std::string MakeRowLine(RowForm form, std::string_view code, std::string_view name, std::string_view quantity,
                        std::string_view unit) {
    std::string left = std::string(code) + "__" + std::string(name);
    const std::string right = std::string(quantity) + " " + std::string(unit);
    // Example: left part 30 characters, quantity "12", unit of 2 characters. Form One counts the
    // whole right part (5), adds 45 underscores, and the unit ends at column 80. Form Two counts
    // only the quantity, adds 48, and the quantity ends at 80.
    const size_t before = left.size() + (form == RowForm::One ? right.size() : quantity.size());
    if (before < 80) left.append(80 - before, '_');
    return left + right;
}

std::string KitEntryCode(std::string_view entry) {
    const size_t underscore = entry.find('_');
    return std::string(underscore == std::string_view::npos ? entry : entry.substr(0, underscore));
}

std::int64_t KitEntryQty(std::string_view entry) {
    // Entries shorter than 78 characters leave the field empty and so take the error path.
    const std::string field = entry.size() >= 78 ? text::fixedField(entry, 78, 3) : std::string();
    // Only digits are accepted, so a sign or decimal mark is refused as well.
    if (field.empty() || field.find_first_not_of("0123456789") != std::string::npos)
        throw ConversionError(text::w("В строке комплекта нет количества в колонках 78–80: ") +
                              std::string(entry));
    return text::parseWhole(field);
}

std::string MakeKitViewLine(std::string_view code, std::string_view name, std::string_view tail) {
    return underscoresTo(std::string(code) + "__" + std::string(name), 77) + std::string(tail);
}

}  // namespace brenvoll::wizard
