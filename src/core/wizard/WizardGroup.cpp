/*
 * Keeps a group as seven parallel string lists, with operations that keep them the same length.
 * GroupAppend pushes one field onto each list, GroupClear empties all of them, and copyRowsFrom
 * replaces all of them. Each list's name is the group's name, then a column of kGroupColumns, then
 * the suffix, in the same order as the lists. GroupAddOrMerge is step 2's merge: it updates the
 * rows with a given code, or else appends a new form-2 row.
 */
#include "core/wizard/WizardGroup.h"

#include "core/text/Quantity.h"
#include "core/wizard/Lines.h"

namespace brenvoll::wizard {

GroupRow Group::row(size_t i) const {
    // at() throws std::out_of_range for an index past the end of any list, so lists out of step
    // stop here with an exception.
    return {lines.at(i),      codes.at(i), codes1.at(i),    names.at(i),
            quantities.at(i), units.at(i), absIndexes.at(i)};
}

const std::vector<std::string>* Group::listByName(std::string_view listName) const {
    // Kept in the order of kGroupColumns, so entry k of both names the same list; the empty column
    // stands for the lines.
    const std::vector<std::string>* columns[] = {&lines,      &codes, &codes1,    &names,
                                                 &quantities, &units, &absIndexes};
    for (size_t k = 0; k < std::size(kGroupColumns); ++k)
        if (listName == name + kGroupColumns[k] + suffix) return columns[k];
    return nullptr;
}

std::vector<std::string> Group::listNames() const {
    std::vector<std::string> result;
    for (const char* column : kGroupColumns) result.push_back(name + column + suffix);
    return result;
}

void Group::copyRowsFrom(const Group& other) {
    lines = other.lines;
    codes = other.codes;
    codes1 = other.codes1;
    names = other.names;
    quantities = other.quantities;
    units = other.units;
    absIndexes = other.absIndexes;
}

void GroupClear(Group& group) {
    group.lines.clear();
    group.codes.clear();
    group.codes1.clear();
    group.names.clear();
    group.quantities.clear();
    group.units.clear();
    group.absIndexes.clear();
}

void GroupAppend(Group& group, GroupRow row) {
    group.lines.push_back(std::move(row.line));
    group.codes.push_back(std::move(row.code));
    group.codes1.push_back(std::move(row.code1));
    group.names.push_back(std::move(row.name));
    group.quantities.push_back(std::move(row.quantity));
    group.units.push_back(std::move(row.unit));
    group.absIndexes.push_back(std::move(row.absIndex));
}

namespace {

// sum(old quantity text) gives the new quantity text.
template <class Sum>
bool addOrMerge(Group& group, std::string_view code, std::string_view name, std::string_view unit,
                std::string_view code1, std::string_view absIndex, const std::string& quantity, Sum sum) {
    bool matched = false;
    for (size_t i = 0; i < group.size(); ++i) {
        // Every row with the code is updated, not only the first, and the loop goes on after a
        // match.
        if (group.codes[i] != code) continue;
        // Example: an old "3" with a count of 2 gives "5".
        group.quantities[i] = sum(group.quantities[i]);
        // The line is rebuilt from the given name and unit, while the stored _Name and _Izm keep
        // their old texts.
        group.lines[i] = MakeRowLine(RowForm::Two, code, name, group.quantities[i], unit);
        matched = true;
    }
    if (matched) return false;
    GroupAppend(group,
                {MakeRowLine(RowForm::Two, code, name, quantity, unit), std::string(code), std::string(code1),
                 std::string(name), quantity, std::string(unit), std::string(absIndex)});
    return true;
}

}  // namespace

bool GroupAddOrMerge(Group& group, std::string_view code, std::string_view name, std::string_view unit,
                     std::string_view code1, std::string_view absIndex, std::int64_t quantity) {
    return addOrMerge(group, code, name, unit, code1, absIndex, text::formatWhole(quantity),
                      [&](const std::string& old) { return text::addToWholeText(old, quantity); });
}

bool GroupAddOrMerge(Group& group, std::string_view code, std::string_view name, std::string_view unit,
                     std::string_view code1, std::string_view absIndex, text::Decimal quantity) {
    return addOrMerge(
        group, code, name, unit, code1, absIndex, quantity.format(),
        [&](const std::string& old) { return (text::Decimal::parse(old) + quantity).format(); });
}

}  // namespace brenvoll::wizard
