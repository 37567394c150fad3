/*
 * Lays entries out as one shared byte buffer plus a span (offset, length) for each entry. The
 * vector and initializer-list constructors pack their entries through packed and then take the
 * buffer-and-spans constructor. subList keeps the same buffer and only picks spans, so no bytes
 * are copied, and the buffer lives as long as any list that holds it.
 */
#include "store/EntryList.h"

#include <algorithm>

namespace brenvoll::store {
namespace {

// Copies the entries back to back: for {"ab", "", "cde"} the bytes are "abcde" and the spans are
// {0,2}, {2,0}, {2,3}.
template <typename Entries>
std::pair<std::shared_ptr<const std::string>, std::vector<EntrySpan>> packed(const Entries& entries) {
    auto bytes = std::make_shared<std::string>();
    std::vector<EntrySpan> spans;
    spans.reserve(entries.size());
    for (std::string_view entry : entries) {
        spans.push_back(
            {static_cast<std::uint32_t>(bytes->size()), static_cast<std::uint32_t>(entry.size())});
        bytes->append(entry);
    }
    return {std::move(bytes), std::move(spans)};
}

}  // namespace

// A null buffer leaves data_ pointing at an empty literal, so a list with no bytes still has a
// valid base pointer.
EntryList::EntryList(std::shared_ptr<const std::string> bytes, std::vector<EntrySpan> spans)
    : bytes_(std::move(bytes)), data_(bytes_ ? bytes_->data() : ""), spans_(std::move(spans)) {}

EntryList::EntryList(const std::vector<std::string>& entries) {
    auto [bytes, spans] = packed(entries);
    *this = EntryList(std::move(bytes), std::move(spans));
}

EntryList::EntryList(std::initializer_list<std::string_view> entries) {
    auto [bytes, spans] = packed(entries);
    *this = EntryList(std::move(bytes), std::move(spans));
}

std::vector<std::string> EntryList::strings() const {
    return {begin(), end()};
}

// Indexes may repeat or come in any order. at() throws std::out_of_range past the end, and a
// negative index, once cast to size_t, does the same.
EntryList EntryList::subList(const std::vector<int>& indexes) const {
    std::vector<EntrySpan> spans;
    spans.reserve(indexes.size());
    for (int i : indexes) spans.push_back(spans_.at(static_cast<size_t>(i)));
    return EntryList(bytes_, std::move(spans));
}

bool operator==(const EntryList& list, const std::vector<std::string>& entries) {
    return std::equal(list.begin(), list.end(), entries.begin(), entries.end());
}

}  // namespace brenvoll::store
