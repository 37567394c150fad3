#include "core/search/Pickers.h"

#include <algorithm>

#include "core/text/Collation.h"
#include "core/text/Cp1251.h"
#include "core/text/Errors.h"

namespace brenvoll::search {

void Picker::show(std::string_view text) {
    const auto it = std::find(items.begin(), items.end(), text);
    selected = it == items.end() ? std::nullopt : std::optional<int>(static_cast<int>(it - items.begin()));
}

namespace {
// The first `count` entries of source whose unit is not empty, sorted.
store::EntryList sortedProducts(const store::EntryList& source, const store::EntryList& units, size_t count) {
    std::vector<int> order;
    order.reserve(count);
    for (size_t i = 0; i < count; ++i)
        if (!units[i].empty()) order.push_back(static_cast<int>(i));
    // Keys are made once; their bytes compare in the order users read the entries. A stable sort places every
    // entry exactly where inserting it at its sorted place, after equals, would.
    // The primary keys go into one buffer, sized first: one allocation instead of one per entry.
    size_t keyBytes = 0;
    for (int i : order) keyBytes += source[static_cast<size_t>(i)].size();
    std::string keyBuffer;
    keyBuffer.reserve(keyBytes);
    std::vector<size_t> keyOffset(source.size());
    for (int i : order) {
        keyOffset[static_cast<size_t>(i)] = keyBuffer.size();
        text::appendPrimaryKey(keyBuffer, source[static_cast<size_t>(i)]);
    }
    const auto key = [&](size_t k) {
        return std::string_view(keyBuffer).substr(keyOffset[k], source[k].size());
    };
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const auto ka = static_cast<size_t>(a), kb = static_cast<size_t>(b);
        const int primary = key(ka).compare(key(kb));
        return primary != 0 ? primary < 0 : text::yoBefore(source[ka], source[kb]);
    });
    return source.subList(order);
}
}  // namespace

void fillPicker(Picker& picker, const store::EntryList& source, const store::EntryList& units,
                int initialPosition) {
    // Entries join one by one, so those before an index the unit list lacks are in the picker when it stops.
    picker = {sortedProducts(source, units, std::min(source.size(), units.size())), std::nullopt};
    if (source.size() > units.size())
        throw AppError(text::w("Индекс ") + std::to_string(units.size()) +
                       text::w(" вне границ списка TV_Izm"));
    if (initialPosition >= 0 && static_cast<size_t>(initialPosition) < picker.items.size())
        picker.selected = initialPosition;
}

Picker buildPicker(const store::EntryList& source, const store::EntryList& units, int initialPosition) {
    Picker picker;
    fillPicker(picker, source, units, initialPosition);
    return picker;
}

}  // namespace brenvoll::search
