#include "core/store/LastMatchIndex.h"

#include <bit>
#include <functional>

namespace brenvoll::store {

LastMatchIndex::LastMatchIndex(std::vector<std::string_view> keys) : keys_(std::move(keys)) {
    if (keys_.empty()) return;
    // At most half full, so that a look-up probes about two slots.
    slots_.assign(std::bit_ceil(keys_.size() * 2), -1);
    for (size_t i = 0; i < keys_.size(); ++i)
        if (!keys_[i].empty()) slots_[slotOf(keys_[i])] = static_cast<std::int32_t>(i);
}

size_t LastMatchIndex::slotOf(std::string_view key) const {
    const size_t mask = slots_.size() - 1;
    size_t slot = std::hash<std::string_view>{}(key)&mask;
    while (slots_[slot] >= 0 && keys_[static_cast<size_t>(slots_[slot])] != key) slot = (slot + 1) & mask;
    return slot;
}

std::optional<int> LastMatchIndex::find(std::string_view key) const {
    if (key.empty() || slots_.empty()) return std::nullopt;
    const std::int32_t index = slots_[slotOf(key)];
    if (index < 0) return std::nullopt;
    return index;
}

}  // namespace brenvoll::store
