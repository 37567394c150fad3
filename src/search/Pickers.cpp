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
    Picker picker{source.subList(order), std::nullopt};
    if (initialPosition >= 0 && static_cast<size_t>(initialPosition) < picker.items.size())
        picker.selected = initialPosition;
    return picker;
}

}  // namespace brenvoll::search
