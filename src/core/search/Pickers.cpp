#include "core/search/Pickers.h"

#include <algorithm>
#include <cstdint>

#include "core/text/Collation.h"
#include "core/text/Cp1251.h"
#include "core/text/Errors.h"

namespace brenvoll::search {

void Picker::show(std::string_view text) {
    const auto it = std::find(items.begin(), items.end(), text);
    selected = it == items.end() ? std::nullopt : std::optional<int>(static_cast<int>(it - items.begin()));
}

store::EntryList sortedPickerEntries(const store::EntryList& source, const store::EntryList& units) {
    const size_t count = std::min(source.size(), units.size());
    std::vector<int> products;
    products.reserve(count);
    for (size_t i = 0; i < count; ++i)
        if (!units[i].empty()) products.push_back(static_cast<int>(i));
    const auto entry = [&](int i) { return source[static_cast<size_t>(i)]; };
    // A stable sort places every entry exactly where inserting it at its sorted place, after equals, would.
    // Catalogs often list their entries in that order already, which one pass tells without making keys.
    const auto readsBefore = [&](int a, int b) {
        const int primary = text::comparePrimary(entry(a), entry(b));
        return primary != 0 ? primary < 0 : text::yoBefore(entry(a), entry(b));
    };
    if (std::is_sorted(products.begin(), products.end(), readsBefore)) return source.subList(products);

    // Keys are made once, into one buffer sized first; their bytes compare in the order users read the
    // entries. Each entry's key sits beside its index, so a comparison reads the two keys and nothing else.
    struct Keyed {
        std::uint32_t keyAt;
        std::uint32_t keyLength;
        int index;
    };
    std::vector<Keyed> order;
    order.reserve(products.size());
    size_t keyBytes = 0;
    for (int i : products) keyBytes += entry(i).size();
    std::string keys;
    keys.reserve(keyBytes);
    for (int i : products) {
        order.push_back(
            {static_cast<std::uint32_t>(keys.size()), static_cast<std::uint32_t>(entry(i).size()), i});
        text::appendPrimaryKey(keys, entry(i));
    }
    std::stable_sort(order.begin(), order.end(), [&](const Keyed& a, const Keyed& b) {
        const int primary = std::string_view(keys)
                                .substr(a.keyAt, a.keyLength)
                                .compare(std::string_view(keys).substr(b.keyAt, b.keyLength));
        return primary != 0 ? primary < 0 : text::yoBefore(entry(a.index), entry(b.index));
    });
    for (size_t k = 0; k < order.size(); ++k) products[k] = order[k].index;
    return source.subList(products);
}

void fillPicker(Picker& picker, const store::EntryList& source, const store::EntryList& units,
                int initialPosition, store::EntryList sorted) {
    // Entries join one by one, so those before an index the unit list lacks are in the picker when it stops.
    picker = {std::move(sorted), std::nullopt};
    if (source.size() > units.size())
        throw AppError(text::w("Индекс ") + std::to_string(units.size()) +
                       text::w(" вне границ списка TV_Izm"));
    if (initialPosition >= 0 && static_cast<size_t>(initialPosition) < picker.items.size())
        picker.selected = initialPosition;
}

void fillPicker(Picker& picker, const store::EntryList& source, const store::EntryList& units,
                int initialPosition) {
    fillPicker(picker, source, units, initialPosition, sortedPickerEntries(source, units));
}

Picker buildPicker(const store::EntryList& source, const store::EntryList& units, int initialPosition) {
    Picker picker;
    fillPicker(picker, source, units, initialPosition);
    return picker;
}

}  // namespace brenvoll::search
