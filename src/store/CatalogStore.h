#pragma once
// The catalog read at start-up: contents tree, product lists by AbsIndex, settings, and the lookups over
// them.
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/EntryList.h"
#include "store/FileBytes.h"
#include "store/LastMatchIndex.h"
#include "text/ListFile.h"

namespace brenvoll::store {

// Product lists, one entry per contents node at its AbsIndex.
// clang-format off
enum class List {
    TV_Cod, TV_Cod1, TV_Name, TV_Izm, TV_Ves, TV_Dlina, TV_Prise, TV_Vid, TV_Volume, TV_Logik1, TV_Logik2,
    TV_N_Pict, TV_Path_T1, TV_Path_T2, TV_Path_T3, TV_Path_T4, TV_Path_T5, TV_Path_T6,
    TV_Path_P1, TV_Path_P2, TV_Path_P3, TV_Path_P4, TV_Path_P5, TV_Path_P6,
    ComBoxCod0, ComBoxName0, Count
};
// clang-format on
const char* listName(List list);
std::optional<List> listByName(std::string_view name);

struct TreeNode {
    std::string_view text;  // caption, a view into the contents file's bytes
    int level = 0;
    int parent = -1;
    std::vector<int> children;
};

class CatalogStore {
  public:
    // appDir is the executable's folder; the catalog root is its folder 0_TELVA.
    explicit CatalogStore(std::filesystem::path appDir = {});

    const std::filesystem::path& appDir() const { return appDir_; }
    const std::filesystem::path& rootDir() const { return rootDir_; }
    // root + "\" + relative path: the file's full name as messages show it (host separators).
    std::string CatalogPath(std::string_view relativePath) const;
    // A path relative to the root, backslash-separated, Windows-1251, as a host path. Letter case of a
    // missing component is matched case-insensitively. AppError for a path that would lead outside the root.
    std::filesystem::path hostPath(std::string_view relativePath) const;

    std::vector<std::string> LoadPlainFile(std::string_view relativePath) const;
    std::vector<text::TreeLine> LoadTreeFile(std::string_view relativePath) const;
    // The texts of a tree-form file read as a flat list (the product lists).
    std::vector<std::string> loadTreeTexts(std::string_view relativePath) const;
    // The same readings with the entries as views into the file's bytes, read once: what start-up keeps. With
    // an arena, the bytes and the entries' places take their memory from it.
    EntryList readPlainList(std::string_view relativePath, FileArena* arena = nullptr) const;
    // levels, when given, receives every line's nesting level.
    EntryList readTreeList(std::string_view relativePath, std::vector<int>* levels = nullptr,
                           FileArena* arena = nullptr) const;
    // Whole bytes of a catalog file (path relative to the root); FileError naming it when it cannot be read.
    std::string readFile(std::string_view relativePath) const;
    // The same bytes in memory of their own, for files kept as they are read.
    FileBytes readBytes(std::string_view relativePath, FileArena* arena = nullptr) const;

    // Filling (start-up only).
    void setTree(const std::vector<text::TreeLine>& lines);
    // The contents read by readTreeList: captions and their levels, line by line.
    void setTree(EntryList captions, const std::vector<int>& levels);
    void setList(List list, EntryList entries);
    // FileText.txt, FilePicture.txt, … FilePicture6.txt: kept as read, since no operation of this edition
    // uses them; their entries are parsed only when asked for.
    void setAuthoringFile(int k, FileBytes bytes) {
        authoring_.at(static_cast<size_t>(k)) = std::move(bytes);
    }
    void setPictureTabSetting(std::optional<int> n) { pictureTabSetting_ = n; }
    void setInitialPictureTabs(std::optional<int> n) { initialPictureTabs_ = n; }

    // Reading.
    int nodeCount() const { return static_cast<int>(nodes_.size()); }
    const std::vector<TreeNode>& nodes() const { return nodes_; }
    // AppError naming the index when the contents tree has no such node.
    void requireNode(int absIndex) const;
    std::string_view caption(int absIndex) const;
    const EntryList& list(List l) const { return lists_[static_cast<size_t>(l)]; }
    std::vector<std::string> authoringList(int k) const {
        const FileBytes& file = authoring_.at(static_cast<size_t>(k));
        return text::parsePlainList({file.data.get(), file.size});
    }
    std::optional<int> pictureTabSetting() const { return pictureTabSetting_; }
    // Picture tabs to show before any node is chosen, when FileNFoto.txt's first line is "1" … "6".
    std::optional<int> initialPictureTabs() const { return initialPictureTabs_; }

    // The entry at absIndex; AppError when the list is shorter.
    std::string_view Entry(List l, int absIndex) const;
    bool IsProduct(int absIndex) const;
    // Last AbsIndex whose article code equals code exactly; none for an empty code.
    std::optional<int> FindByCode(std::string_view code) const;
    // Last AbsIndex whose logic record's code (columns 1–20, trimmed) equals code; none for an empty code.
    std::optional<int> findByLogicCode(std::string_view code) const;
    // Last node whose caption equals text; none for an empty text.
    std::optional<int> FindNodeByCaption(std::string_view text) const;
    std::string LogicField(int absIndex, int firstColumn, int width) const;

  private:
    std::filesystem::path appDir_;
    std::filesystem::path rootDir_;
    EntryList captions_;
    std::vector<TreeNode> nodes_;
    std::array<EntryList, static_cast<size_t>(List::Count)> lists_;
    std::array<FileBytes, 12> authoring_;
    std::optional<int> pictureTabSetting_;
    std::optional<int> initialPictureTabs_;
    // The keys are views into the lists' bytes, which never move.
    LastMatchIndex lastIndexByCode_;
    LastMatchIndex lastNodeByCaption_;
    LastMatchIndex lastIndexByLogicCode_;
    // The readings that copy their entries (kit files, the catalog check) read through this one buffer.
    mutable std::string readBuffer_;
};

}  // namespace brenvoll::store
