#pragma once
// The catalog's contents tree, made from the contents file's captions and levels apart from the store, so
// that start-up can make it on the thread that reads the files while the windows are built.
#include <string_view>
#include <vector>

#include "core/store/EntryList.h"
#include "core/store/LargePages.h"
#include "core/store/LastMatchIndex.h"

namespace brenvoll::store {

struct TreeNode {
    std::string_view text;  // caption, a view into the contents file's bytes
    int level = 0;
    int parent = -1;
    std::vector<int> children;
};

using TreeNodes = std::vector<TreeNode, LargePageAllocator<TreeNode>>;

struct ContentsTree {
    EntryList captions;
    TreeNodes nodes;  // by AbsIndex; the views stay valid when the tree is moved
    LastMatchIndex lastNodeByCaption;
};

// Each node's parent is the latest node one level up. std::invalid_argument unless every caption has a level.
// The look-up by caption takes its memory from arena when one is given.
ContentsTree makeContentsTree(EntryList captions, const std::vector<int>& levels, FileArena* arena = nullptr);

}  // namespace brenvoll::store
