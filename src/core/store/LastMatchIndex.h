#pragma once
// A lookup that answers like a scan to the end where the last match wins: each key leads to the highest index
// holding it. Open addressing over the indexes, with the keys read from the list itself, so that tens of
// thousands of keys cost no allocation each and no copy.
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "core/store/EntryList.h"
#include "core/store/FileArena.h"

namespace brenvoll::store {

class LastMatchIndex {
  public:
    // The key of an entry: a part of it, such as a fixed field.
    using KeyOf = std::string_view (*)(std::string_view entry);

    LastMatchIndex() = default;
    // The key of index i is entries[i], or keyOf(entries[i]) when keyOf is given. An empty key is never
    // found. The table takes its memory from arena when one is given.
    explicit LastMatchIndex(EntryList entries, KeyOf keyOf = nullptr, FileArena* arena = nullptr);

    std::optional<int> find(std::string_view key) const;

  private:
    std::string_view keyAt(size_t i) const { return keyOf_ ? keyOf_(entries_[i]) : entries_[i]; }
    // The slot that holds key, or the free slot where it would go.
    size_t slotOf(std::string_view key, std::uint64_t hash) const;

    EntryList entries_;  // shares the list's bytes, so the index stays valid wherever it is moved
    KeyOf keyOf_ = nullptr;
    // Each slot holds its key's hash in the high half, so that only keys of the same hash are compared, and
    // the index + 1 in the low half; 0 for a free slot.
    std::shared_ptr<std::uint64_t[]> slots_;
    size_t mask_ = 0;
};

}  // namespace brenvoll::store
