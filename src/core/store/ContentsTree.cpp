/*
 * Builds the tree in two passes. The first makes one node per caption, finds each parent through a
 * stack holding the latest node of every level, and counts children. The second reserves each
 * child list at its count and fills it, so children lie in ascending index order.
 */
#include "core/store/ContentsTree.h"

#include <stdexcept>

namespace brenvoll::store {

ContentsTree makeContentsTree(EntryList captions, const std::vector<int>& levels, FileArena* arena) {
    if (levels.size() != captions.size()) throw std::invalid_argument("a contents level for every caption");
    ContentsTree tree;
    tree.captions = std::move(captions);
    const EntryList& texts = tree.captions;
    tree.lastNodeByCaption = LastMatchIndex(texts, nullptr, arena);
    TreeNodes& nodes = tree.nodes;
    nodes.reserve(texts.size());
    std::vector<int> lastAtLevel;  // the most recent node of each nesting level
    std::vector<int> childCount(texts.size(), 0);
    for (size_t k = 0; k < texts.size(); ++k) {
        TreeNode& node = nodes.emplace_back();
        node.text = texts[k];
        node.level = levels[k];
        // Cutting the stack to this level drops deeper branches that are now closed; for levels
        // 0,1,1,0,1, nodes 1 and 2 take parent 0 and node 4 takes parent 3.
        lastAtLevel.resize(static_cast<size_t>(node.level));
        if (node.level > 0) node.parent = lastAtLevel[static_cast<size_t>(node.level - 1)];
        if (node.parent >= 0) ++childCount[static_cast<size_t>(node.parent)];
        lastAtLevel.push_back(static_cast<int>(k));
    }
    // Each list of children allocated once at its size.
    for (size_t k = 0; k < nodes.size(); ++k) nodes[k].children.reserve(static_cast<size_t>(childCount[k]));
    for (size_t k = 0; k < nodes.size(); ++k)
        if (const int parent = nodes[k].parent; parent >= 0)
            nodes[static_cast<size_t>(parent)].children.push_back(static_cast<int>(k));
    return tree;
}

}  // namespace brenvoll::store
