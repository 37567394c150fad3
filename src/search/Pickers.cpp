#include "search/Pickers.h"

#include <algorithm>

#include "text/Collation.h"
#include "text/Cp1251.h"
#include "text/Errors.h"

namespace brenvoll::search {

void Picker::show(std::string_view text) {
    const auto it = std::find(items.begin(), items.end(), text);
    selected = it == items.end() ? std::nullopt : std::optional<int>(static_cast<int>(it - items.begin()));
}

Picker buildPicker(const store::EntryList& source, const store::EntryList& units, int initialPosition) {
    // The source may be shorter than the contents, never longer than the unit list.
    if (source.size() > units.size())
        throw AppError(text::w("Индекс ") + std::to_string(units.size()) +
                       text::w(" вне границ списка TV_Izm"));
    std::vector<int> order;
    order.reserve(source.size());
    for (size_t i = 0; i < source.size(); ++i)
        if (!units[i].empty()) order.push_back(static_cast<int>(i));
    // Keys are made once; their bytes compare in the order users read the entries. A stable sort places every
    // entry exactly where inserting it at its sorted place, after equals, would.
    std::vector<std::string> keys(source.size());
    for (int i : order) keys[static_cast<size_t>(i)] = text::collationKey(source[static_cast<size_t>(i)]);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return keys[static_cast<size_t>(a)] < keys[static_cast<size_t>(b)];
    });
    Picker picker{source.subList(order), std::nullopt};
    if (initialPosition >= 0 && static_cast<size_t>(initialPosition) < picker.items.size())
        picker.selected = initialPosition;
    return picker;
}

}  // namespace brenvoll::search
