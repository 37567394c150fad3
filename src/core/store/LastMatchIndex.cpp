/*
 * Builds a power-of-two table with linear probing by inserting entries in index order, so a later
 * entry with an equal key overwrites the earlier one's slot. find follows the same probe.
 */
#include "core/store/LastMatchIndex.h"

#include <algorithm>
#include <bit>
#include <functional>

namespace brenvoll::store {
namespace {

constexpr std::uint64_t kIndexBits = 0xffffffffu;

std::uint64_t hashOf(std::string_view key) {
    return std::hash<std::string_view>{}(key);
}

std::uint64_t tagOf(std::uint64_t hash) {
    return hash & ~kIndexBits;
}

}  // namespace

LastMatchIndex::LastMatchIndex(EntryList entries, KeyOf keyOf, FileArena* arena)
    : entries_(std::move(entries)), keyOf_(keyOf) {
    if (entries_.empty()) return;
    // At most half full, so that a look-up probes about two slots.
    const size_t count = std::bit_ceil(entries_.size() * 2);
    if (arena)
        if (std::shared_ptr<char[]> bytes = arena->take(count * sizeof(std::uint64_t)))
            slots_ = std::shared_ptr<std::uint64_t[]>(bytes, reinterpret_cast<std::uint64_t*>(bytes.get()));
    if (!slots_) slots_ = std::make_shared_for_overwrite<std::uint64_t[]>(count);
    // Neither arena memory nor make_shared_for_overwrite is cleared, and 0 must mark a free slot.
    std::fill_n(slots_.get(), count, 0);
    mask_ = count - 1;
    for (size_t i = 0; i < entries_.size(); ++i) {
        const std::string_view key = keyAt(i);
        if (key.empty()) continue;
        const std::uint64_t hash = hashOf(key);
        // For entries a, b, a, index 0 writes tag|1; index 2 finds that slot by tag and key and
        // writes tag|3, so find("a") gives 2.
        slots_[slotOf(key, hash)] = tagOf(hash) | (i + 1);
    }
}

size_t LastMatchIndex::slotOf(std::string_view key, std::uint64_t hash) const {
    const std::uint64_t tag = tagOf(hash);
    size_t slot = hash & mask_;
    for (std::uint64_t held; (held = slots_[slot]) != 0; slot = (slot + 1) & mask_)
        if (tagOf(held) == tag && keyAt((held & kIndexBits) - 1) == key) break;
    return slot;
}

std::optional<int> LastMatchIndex::find(std::string_view key) const {
    if (key.empty() || !slots_) return std::nullopt;
    const std::uint64_t held = slots_[slotOf(key, hashOf(key))];
    if (held == 0) return std::nullopt;
    return static_cast<int>((held & kIndexBits) - 1);
}

}  // namespace brenvoll::store
