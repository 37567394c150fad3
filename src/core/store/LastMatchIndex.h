#pragma once
// A lookup that answers like a scan to the end where the last match wins: each key leads to the highest index
// holding it. Open addressing over the indexes, so that tens of thousands of keys cost no allocation each.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace brenvoll::store {

class LastMatchIndex {
  public:
    LastMatchIndex() = default;
    // keys[i] is the key of index i; the views must outlive the index. An empty key is never found.
    explicit LastMatchIndex(std::vector<std::string_view> keys);

    std::optional<int> find(std::string_view key) const;

  private:
    // The slot that holds key, or the free slot where it would go.
    size_t slotOf(std::string_view key) const;

    std::vector<std::string_view> keys_;
    std::vector<std::int32_t> slots_;  // an index into keys_, or -1 for a free slot
};

}  // namespace brenvoll::store
