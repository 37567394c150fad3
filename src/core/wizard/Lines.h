#pragma once
// The text forms the wizard shows and reads: pick lines, row lines, kit entries and kit view lines.
#include <cstdint>
#include <string>
#include <string_view>

namespace brenvoll::wizard {

// Code filled with blanks to 20 characters, then the name.
std::string MakePickLine(std::string_view code, std::string_view name);
struct PickLine {
    std::string code;  // characters 1–20, trimmed
    std::string name;  // characters 21–110, trimmed
};
PickLine ReadPickLine(std::string_view line);

// Form 1: the unit ends in column 80. Form 2: the quantity ends in column 80, then a blank and the unit.
enum class RowForm { One = 1, Two = 2 };
std::string MakeRowLine(RowForm form, std::string_view code, std::string_view name, std::string_view quantity,
                        std::string_view unit);

// The characters before the first "_", as they stand; the whole entry when it has none.
std::string KitEntryCode(std::string_view entry);
// Columns 78–80 trimmed, as a whole number; ConversionError naming the entry otherwise (also when the entry
// is shorter than 78 characters).
std::int64_t KitEntryQty(std::string_view entry);

// A line of the step-3 kit view in the layout of a kit entry: code + "__" + name, "_" to 77 characters, then
// the tail ("1   Шт" for a console or plank, the piece length + " М" for a profile).
std::string MakeKitViewLine(std::string_view code, std::string_view name, std::string_view tail);

}  // namespace brenvoll::wizard
