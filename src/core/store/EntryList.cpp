/*
 * Builds and copies entry lists. Separate strings are packed into one shared buffer with a span
 * each, and lists over a file's bytes keep the owner and spans they are given. A sublist copies
 * the chosen spans but shares its owner and bytes.
 */
#include "core/store/EntryList.h"

#include <algorithm>
#include <stdexcept>

namespace brenvoll::store {
namespace {

template <typename Entries>
EntryList packed(const Entries& entries) {
    auto bytes = std::make_shared<std::string>();
    std::vector<EntrySpan> spans;
    spans.reserve(entries.size());
    for (std::string_view entry : entries) {
        spans.push_back(
            {static_cast<std::uint32_t>(bytes->size()), static_cast<std::uint32_t>(entry.size())});
        bytes->append(entry);
    }
    // The pointer is taken before the holder is moved; moving the shared pointer leaves the string
    // in place, so data stays valid.
    const char* data = bytes->data();
    return EntryList(std::move(bytes), data, std::move(spans));
}

}  // namespace

EntryList::EntryList(std::shared_ptr<const void> owner, const char* bytes, SpanTable spans)
    : owner_(std::move(owner)),
      data_(bytes ? bytes : ""),
      spans_(std::move(spans.spans)),
      size_(spans.count) {}

EntryList::EntryList(std::shared_ptr<const void> owner, const char* bytes, std::vector<EntrySpan> spans)
    : owner_(std::move(owner)), data_(bytes ? bytes : ""), size_(spans.size()) {
    auto held = std::make_shared<std::vector<EntrySpan>>(std::move(spans));
    // An aliasing pointer: it points at the vector's spans but owns the vector, which lives while
    // any copy of the list does.
    spans_ = std::shared_ptr<const EntrySpan[]>(held, held->data());
}

EntryList::EntryList(const std::vector<std::string>& entries) : EntryList(packed(entries)) {}

EntryList::EntryList(std::initializer_list<std::string_view> entries) : EntryList(packed(entries)) {}

EntryList EntryList::subList(const std::vector<int>& indexes) const {
    std::vector<EntrySpan> spans;
    spans.reserve(indexes.size());
    for (int i : indexes) {
        // Every index is checked before the list is made, so one bad index throws and no partial
        // list escapes.
        if (i < 0 || static_cast<size_t>(i) >= size_) throw std::out_of_range("an entry past the list's end");
        spans.push_back(spans_[static_cast<size_t>(i)]);
    }
    return EntryList(owner_, data_, std::move(spans));
}

bool operator==(const EntryList& list, const std::vector<std::string>& entries) {
    return std::equal(list.begin(), list.end(), entries.begin(), entries.end());
}

}  // namespace brenvoll::store
