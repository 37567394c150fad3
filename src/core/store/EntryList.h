#pragma once
// A list file's entries as views into the file's bytes, read once into one buffer: a catalog of 50 000 nodes
// holds about a million entries, which as separate strings cost more time and memory than reading the files.
#include <compare>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace brenvoll::store {

// Where one entry lies in the buffer.
struct EntrySpan {
    std::uint32_t offset = 0;
    std::uint32_t length = 0;
    bool operator==(const EntrySpan&) const = default;
};

// A list's spans in memory that every copy of the list shares.
struct SpanTable {
    std::shared_ptr<EntrySpan[]> spans;
    size_t count = 0;

    size_t size() const { return count; }
    EntrySpan& operator[](size_t i) const { return spans[i]; }
    EntrySpan* begin() const { return spans.get(); }
    EntrySpan* end() const { return spans.get() + count; }
};

class EntryList {
  public:
    EntryList() = default;
    // Entries held apart (tests, fixtures): copied into one buffer of their own.
    EntryList(const std::vector<std::string>& entries);
    EntryList(std::initializer_list<std::string_view> entries);
    // Entries at spans of bytes that owner keeps; they are shared by every copy of the list and never change.
    EntryList(std::shared_ptr<const void> owner, const char* bytes, SpanTable spans);
    EntryList(std::shared_ptr<const void> owner, const char* bytes, std::vector<EntrySpan> spans);

    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    std::string_view operator[](size_t i) const { return {data_ + spans_[i].offset, spans_[i].length}; }
    // The entries at these indexes, in this order, sharing this list's bytes.
    EntryList subList(const std::vector<int>& indexes) const;

    class const_iterator {
      public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = std::string_view;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = std::string_view;

        const_iterator() = default;
        const_iterator(const EntryList* list, size_t at) : list_(list), at_(at) {}
        std::string_view operator*() const { return (*list_)[at_]; }
        std::string_view operator[](difference_type n) const {
            return (*list_)[at_ + static_cast<size_t>(n)];
        }
        const_iterator& operator++() { return ++at_, *this; }
        const_iterator operator++(int) { return {list_, at_++}; }
        const_iterator& operator--() { return --at_, *this; }
        const_iterator operator--(int) { return {list_, at_--}; }
        const_iterator& operator+=(difference_type n) { return at_ += static_cast<size_t>(n), *this; }
        const_iterator& operator-=(difference_type n) { return at_ -= static_cast<size_t>(n), *this; }
        friend const_iterator operator+(const_iterator it, difference_type n) { return it += n; }
        friend const_iterator operator+(difference_type n, const_iterator it) { return it += n; }
        friend const_iterator operator-(const_iterator it, difference_type n) { return it -= n; }
        friend difference_type operator-(const const_iterator& a, const const_iterator& b) {
            return static_cast<difference_type>(a.at_) - static_cast<difference_type>(b.at_);
        }
        bool operator==(const const_iterator& other) const { return at_ == other.at_; }
        auto operator<=>(const const_iterator& other) const { return at_ <=> other.at_; }

      private:
        const EntryList* list_ = nullptr;
        size_t at_ = 0;
    };
    using iterator = const_iterator;
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

    friend bool operator==(const EntryList& list, const std::vector<std::string>& entries);

  private:
    std::shared_ptr<const void> owner_;
    const char* data_ = "";
    std::shared_ptr<const EntrySpan[]> spans_;
    size_t size_ = 0;
};

}  // namespace brenvoll::store
