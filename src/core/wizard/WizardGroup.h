#pragma once
// A wizard group: seven lists of one wizard result, kept in step by index.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/text/Decimal.h"

namespace brenvoll::wizard {

struct GroupRow {
    std::string line;      // the row line shown to the user
    std::string code;      // _Cod
    std::string code1;     // _Cod1
    std::string name;      // _Name
    std::string quantity;  // _Kol
    std::string unit;      // _Izm
    std::string absIndex;  // _AI
    bool operator==(const GroupRow&) const = default;
};

struct Group {
    // The group's lists are called name + column + suffix: TV_Virt_Speka_21_Cod, TV_Virt_Speka_21_CodD.
    explicit Group(std::string name, std::string suffix = {})
        : name(std::move(name)), suffix(std::move(suffix)) {}

    std::string name;
    std::string suffix;
    std::vector<std::string> lines, codes, codes1, names, quantities, units, absIndexes;

    size_t size() const { return lines.size(); }
    bool empty() const { return lines.empty(); }
    GroupRow row(size_t i) const;

    // The list called listName (the group's own name for the lines); nullptr when it is none of the seven.
    const std::vector<std::string>* listByName(std::string_view listName) const;
    // The seven list names, lines first.
    std::vector<std::string> listNames() const;

    // Copies the seven lists of another group (its names stay).
    void copyRowsFrom(const Group& other);
};

// The columns of a group, for code that walks all seven.
inline constexpr const char* kGroupColumns[] = {"", "_Cod", "_Cod1", "_Name", "_Kol", "_Izm", "_AI"};

void GroupClear(Group& group);
void GroupAppend(Group& group, GroupRow row);

// Step 2's merge rule: every row of the group with this code gets the quantity added to its _Kol (a whole sum
// for a count, a real sum for metres) and its form-2 line rebuilt from the given name and unit; _Name, _Izm,
// _Cod1 and _AI stay. Without such a row a new row is appended. True when a row was appended.
bool GroupAddOrMerge(Group& group, std::string_view code, std::string_view name, std::string_view unit,
                     std::string_view code1, std::string_view absIndex, std::int64_t quantity);
bool GroupAddOrMerge(Group& group, std::string_view code, std::string_view name, std::string_view unit,
                     std::string_view code1, std::string_view absIndex, text::Decimal quantity);

}  // namespace brenvoll::wizard
