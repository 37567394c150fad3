// The memory start-up reads its files into: pieces that never overlap and outlive the arena, and tables that
// may sit on large pages.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "core/store/FileArena.h"
#include "core/store/LargePages.h"

namespace brenvoll::store {
namespace {

TEST(FileArena, PiecesAreApartAlignedAndOutliveTheArena) {
    // Small pieces, a piece larger than the first block and pieces that no longer fit the block they would
    // follow, so that several blocks are made.
    const std::vector<size_t> sizes = {0, 1, 7, 1000, 3u << 20, 5, (1u << 20) - 3, 700000, 2u << 20, 64};
    std::vector<std::shared_ptr<char[]>> pieces;
    {
        FileArena arena;
        for (size_t k = 0; k < sizes.size(); ++k) {
            pieces.push_back(arena.take(sizes[k]));
            ASSERT_TRUE(pieces.back()) << "piece " << k;
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(pieces.back().get()) % alignof(std::max_align_t), 0u)
                << "piece " << k << " holds entry tables, which need alignment";
            std::memset(pieces.back().get(), static_cast<int>('a' + k), sizes[k]);
        }
    }
    for (size_t k = 0; k < sizes.size(); ++k) {
        SCOPED_TRACE(k);
        const char* piece = pieces[k].get();
        const char expected = static_cast<char>('a' + k);
        for (size_t i = 0; i < sizes[k]; i += 997) ASSERT_EQ(piece[i], expected) << "byte " << i;
        if (sizes[k] > 0) {
            ASSERT_EQ(piece[sizes[k] - 1], expected) << "the last byte";
        }
    }
}

// Tables past a large page are mapped of their own; growing across that size keeps every entry.
TEST(LargePageAllocator, TablesKeepTheirEntriesAsTheyGrowPastALargePage) {
    std::vector<std::uint32_t, LargePageAllocator<std::uint32_t>> table;
    const std::uint32_t count = 3 * kLargePage / sizeof(std::uint32_t);
    for (std::uint32_t k = 0; k < count; ++k) table.push_back(k * 2654435761u);
    for (std::uint32_t k = 0; k < count; k += 4099) ASSERT_EQ(table[k], k * 2654435761u) << k;
    EXPECT_EQ(table.back(), (count - 1) * 2654435761u);
    auto copy = table;
    table.clear();
    table.shrink_to_fit();
    EXPECT_EQ(copy.size(), count);
    EXPECT_EQ(copy[count / 2], (count / 2) * 2654435761u);
}

}  // namespace
}  // namespace brenvoll::store
