/*
 * Scans the sorted cells once, row by row, and cuts each row into runs of consecutive columns. A
 * run joins the block from the row just above when that block has the same column span; otherwise
 * it starts a new block. Example: (1,1),(1,2),(2,1),(2,2),(2,4) gives {1,1,2,2} and {2,4,2,4}.
 */
#include "core/excel/CellBlocks.h"

#include <cstddef>
#include <map>
#include <utility>

namespace brenvoll::excel {

std::vector<CellBlock> coverWithBlocks(const std::vector<CellPos>& cells) {
    std::vector<CellBlock> blocks;
    // Blocks that end on the previous row, by their column span.
    std::map<std::pair<int, int>, std::size_t> openAbove;
    // The runs of the row being read; swapped into openAbove once the row ends.
    std::map<std::pair<int, int>, std::size_t> openHere;
    std::size_t i = 0;
    while (i < cells.size()) {
        const int row = cells[i].row;
        openHere.clear();
        while (i < cells.size() && cells[i].row == row) {
            const int left = cells[i].column;
            int right = left;
            ++i;
            while (i < cells.size() && cells[i].row == row && cells[i].column == right + 1) {
                right = cells[i].column;
                ++i;
            }
            const auto span = std::make_pair(left, right);
            const auto above = openAbove.find(span);
            // After a gap of empty rows, openAbove holds an older row; the bottom check keeps
            // blocks from joining across the gap.
            if (above != openAbove.end() && blocks[above->second].bottom == row - 1) {
                blocks[above->second].bottom = row;
                openHere[span] = above->second;
            } else {
                blocks.push_back({row, left, row, right});
                openHere[span] = blocks.size() - 1;
            }
        }
        std::swap(openAbove, openHere);
    }
    return blocks;
}

}  // namespace brenvoll::excel
