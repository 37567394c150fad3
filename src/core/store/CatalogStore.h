#pragma once
// The catalog read at start-up: contents tree, product lists by AbsIndex, settings, and the lookups over
// them.
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/store/ContentsTree.h"
#include "core/store/EntryList.h"
#include "core/store/FileBytes.h"
#include "core/store/LastMatchIndex.h"
#include "core/text/ListFile.h"

namespace brenvoll::store {

// Product lists, one entry per contents node at its AbsIndex.
// clang-format off
enum class List {
    TV_Cod, TV_Cod1, TV_Name, TV_Izm, TV_Ves, TV_Dlina, TV_Prise, TV_Vid, TV_Volume, TV_Logik1, TV_Logik2,
    TV_N_Pict, TV_Path_T1, TV_Path_T2, TV_Path_T3, TV_Path_T4, TV_Path_T5, TV_Path_T6,
    TV_Path_P1, TV_Path_P2, TV_Path_P3, TV_Path_P4, TV_Path_P5, TV_Path_P6,
    ComBoxCod0, ComBoxName0,
    TV_Nagruzka,  // the load figures, optional: empty when the catalog has none (store/LoadFigures.h)
    Count
};
// clang-format on
const char* listName(List list);
std::optional<List> listByName(std::string_view name);

// A list with the look-up the store keeps for it, made apart from the store so that start-up can make it on
// the thread that reads the files.
struct PreparedList {
    List list = List::Count;
    EntryList entries;
    LastMatchIndex lookup;  // by code for TV_Cod, by logic code (columns 1–20, trimmed) for TV_Logik1
};
// The look-up takes its memory from arena when one is given.
PreparedList prepareList(List list, EntryList entries, FileArena* arena = nullptr);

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
    FileBytes readBytes(std::string_view relativePath) const;
    // The host file, once it is sure it can be opened for reading; FileError as readFile throws otherwise.
    std::filesystem::path readableFile(std::string_view relativePath) const;

    // Filling (start-up only).
    void setTree(const std::vector<text::TreeLine>& lines);
    // The contents read by readTreeList: captions and their levels, line by line.
    void setTree(EntryList captions, const std::vector<int>& levels) {
        setContents(makeContentsTree(std::move(captions), levels));
    }
    void setContents(ContentsTree tree) { contents_ = std::move(tree); }
    void setList(List list, EntryList entries) { setList(prepareList(list, std::move(entries))); }
    void setList(PreparedList list);
    // FileText.txt, FilePicture.txt, … FilePicture6.txt (host files found readable by readableFile): no
    // operation of this edition uses them, so they are read only when asked for.
    void setAuthoringFile(int k, std::filesystem::path hostFile) {
        authoring_.at(static_cast<size_t>(k)) = std::move(hostFile);
    }
    void setPictureTabSetting(std::optional<int> n) { pictureTabSetting_ = n; }
    void setInitialPictureTabs(std::optional<int> n) { initialPictureTabs_ = n; }

    // Reading.
    int nodeCount() const { return static_cast<int>(contents_.nodes.size()); }
    const TreeNodes& nodes() const { return contents_.nodes; }
    // AppError naming the index when the contents tree has no such node.
    void requireNode(int absIndex) const;
    std::string_view caption(int absIndex) const;
    const EntryList& list(List l) const { return lists_[static_cast<size_t>(l)]; }
    // Empty for a file not set; FileError when the file can no longer be read.
    std::vector<std::string> authoringList(int k) const;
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
    ContentsTree contents_;
    std::array<EntryList, static_cast<size_t>(List::Count)> lists_;
    std::array<std::filesystem::path, 12> authoring_;
    std::optional<int> pictureTabSetting_;
    std::optional<int> initialPictureTabs_;
    // They share the lists' bytes, which never move.
    LastMatchIndex lastIndexByCode_;
    LastMatchIndex lastIndexByLogicCode_;
    // The readings that copy their entries (kit files, the catalog check) read through this one buffer.
    mutable std::string readBuffer_;
};

}  // namespace brenvoll::store
