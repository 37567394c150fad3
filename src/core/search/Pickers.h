#pragma once
// The code and name pickers: products' codes and names, kept sorted ignoring letter case.
#include <optional>
#include <string>
#include <string_view>

#include "core/store/EntryList.h"

namespace brenvoll::search {

struct Picker {
    store::EntryList items;       // sorted, duplicates kept; views into the source list's bytes
    std::optional<int> selected;  // the position shown in the closed picker
    // The shown text (empty when nothing is selected).
    std::string text() const {
        return selected ? std::string(items[static_cast<size_t>(*selected)]) : std::string();
    }
    // Shows the first entry equal to text, or nothing when none is; the user's choice operations do not run.
    void show(std::string_view text);
};

struct Pickers {
    Picker codes;  // ComBoxCod
    Picker names;  // ComBoxName
};

// Entry i of source joins the picker when unit i is not empty; each joins at its sorted place after any equal
// ones. initialPosition is shown when the picker has that many entries.
// An entry past the unit list's end stops the filling with AppError; the picker keeps the entries before it,
// with nothing shown.
void fillPicker(Picker& picker, const store::EntryList& source, const store::EntryList& units,
                int initialPosition);
// The entries fillPicker puts into the picker, in their order: made apart, so that start-up can sort them on
// the thread that reads the files.
store::EntryList sortedPickerEntries(const store::EntryList& source, const store::EntryList& units);
// The same filling with the entries sortedPickerEntries(source, units) gave.
void fillPicker(Picker& picker, const store::EntryList& source, const store::EntryList& units,
                int initialPosition, store::EntryList sorted);
Picker buildPicker(const store::EntryList& source, const store::EntryList& units, int initialPosition);

}  // namespace brenvoll::search
