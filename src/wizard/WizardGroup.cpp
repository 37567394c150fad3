/*
 * Keeps a group's rows as seven parallel string columns and moves single rows into and out of
 * them. GroupAppend pushes one field onto each column and GroupClear empties all seven, so both
 * keep the columns the same length, which row relies on. List names are built as name, column and
 * suffix, both for lookup and for listing.
 */
#include "wizard/WizardGroup.h"

namespace brenvoll::wizard {

// at() throws std::out_of_range when any column is shorter than i + 1.
GroupRow Group::row(size_t i) const {
    return {lines.at(i), codes.at(i), codes1.at(i), names.at(i), quantities.at(i), units.at(i), absIndexes.at(i)};
}

const std::vector<std::string>* Group::listByName(std::string_view listName) const {
    // The columns must be in kGroupColumns' order. A name matches only as name + column + suffix,
    // and no match gives nullptr.
    const std::vector<std::string>* columns[] = {&lines, &codes, &codes1, &names, &quantities, &units, &absIndexes};
    for (size_t k = 0; k < std::size(kGroupColumns); ++k)
        if (listName == name + kGroupColumns[k] + suffix) return columns[k];
    return nullptr;
}

std::vector<std::string> Group::listNames() const {
    std::vector<std::string> result;
    for (const char* column : kGroupColumns) result.push_back(name + column + suffix);
    return result;
}

// Copies the seven columns only; this group's name and suffix stay as they are.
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

}  // namespace brenvoll::wizard
