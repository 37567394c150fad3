/*
 * Holds the loaded catalog: its lists indexed by List, the contents tree built from captions and
 * nesting levels, and lookup indexes by code, by logic code and by caption. Every read of a
 * catalog file maps a catalog-relative path through hostPath, which resolves it under the 0_TELVA
 * folder and rejects any path leading outside. CatalogPath gives the display form passed along to
 * the parsers. setList and setTree fill the store before lookups; Entry and caption throw AppError
 * for an index out of range.
 */
#include "store/CatalogStore.h"

#include <stdexcept>

#include "store/FileBytes.h"
#include "store/HostFiles.h"
#include "store/ListLines.h"
#include "text/Cp1251.h"
#include "text/Errors.h"
#include "text/Fields.h"

namespace brenvoll::store {
namespace fs = std::filesystem;

namespace {

// Listed in List enum order; listName and listByName index this array by that order.
constexpr const char* kListNames[] = {
    "TV_Cod",     "TV_Cod1",    "TV_Name",    "TV_Izm",     "TV_Ves",     "TV_Dlina",   "TV_Prise",
    "TV_Vid",     "TV_Volume",  "TV_Logik1",  "TV_Logik2",  "TV_N_Pict",  "TV_Path_T1", "TV_Path_T2",
    "TV_Path_T3", "TV_Path_T4", "TV_Path_T5", "TV_Path_T6", "TV_Path_P1", "TV_Path_P2", "TV_Path_P3",
    "TV_Path_P4", "TV_Path_P5", "TV_Path_P6", "ComBoxCod0", "ComBoxName0"};
// Adding a List value without its name here fails to compile.
static_assert(std::size(kListNames) == static_cast<size_t>(List::Count));

}  // namespace

const char* listName(List list) {
    return kListNames[static_cast<size_t>(list)];
}

std::optional<List> listByName(std::string_view name) {
    // Linear search; an unknown name gives nullopt.
    for (size_t i = 0; i < std::size(kListNames); ++i)
        if (name == kListNames[i]) return static_cast<List>(i);
    return std::nullopt;
}

CatalogStore::CatalogStore(fs::path appDir) : appDir_(std::move(appDir)), rootDir_(appDir_ / "0_TELVA") {}

std::string CatalogStore::CatalogPath(std::string_view relativePath) const {
    std::string rel(relativePath);
    for (char& c : rel)
        if (c == '\\') c = '/';
    // For display only: "Pict\a.bmp" becomes the root's display path followed by "/Pict/a.bmp".
    return displayPath(rootDir_) + "/" + rel;
}

fs::path CatalogStore::hostPath(std::string_view relativePath) const {
    std::vector<std::string> components;
    size_t start = 0;
    const std::string rel(relativePath);
    // A leading slash or backslash marks an absolute path, refused at the first non-empty part.
    const bool absolute = !rel.empty() && (rel[0] == '\\' || rel[0] == '/');
    const auto outside = [&] {
        return AppError(text::w("Путь \"") + rel + text::w("\" ведёт за пределы каталога"));
    };
    // start <= size lets the text after the last separator count as a part: "Pict\a.bmp" gives
    // Pict and a.bmp, while a trailing separator gives an empty part that is skipped.
    while (start <= rel.size()) {
        size_t end = rel.find_first_of("\\/", start);
        if (end == std::string::npos) end = rel.size();
        std::string part = rel.substr(start, end - start);
        start = end + 1;
        // Doubled separators and "." add nothing.
        if (part.empty() || part == ".") continue;
        // A list entry must not reach outside the catalog: no parent steps, drives or absolute paths.
        if (absolute || part == ".." || part.find(':') != std::string::npos) throw outside();
        // Parts arrive in the code page and are converted to UTF-8 for the host file system.
        components.push_back(text::toUtf8(part));
    }
    fs::path host = resolveIgnoringCase(rootDir_, components);
    // Nor through a link inside the catalog; the catalog folder itself may be one.
    if (!leadsInside(host, rootDir_)) throw outside();
    return host;
}

std::string CatalogStore::readFile(std::string_view relativePath) const {
    return readWholeFile(hostPath(relativePath));
}

std::vector<std::string> CatalogStore::LoadPlainFile(std::string_view relativePath) const {
    readWholeFileInto(hostPath(relativePath), readBuffer_);
    return text::parsePlainList(readBuffer_);
}

std::vector<text::TreeLine> CatalogStore::LoadTreeFile(std::string_view relativePath) const {
    readWholeFileInto(hostPath(relativePath), readBuffer_);
    return text::parseTreeList(readBuffer_, CatalogPath(relativePath));
}

std::vector<std::string> CatalogStore::loadTreeTexts(std::string_view relativePath) const {
    readWholeFileInto(hostPath(relativePath), readBuffer_);
    return text::parseTreeTexts(readBuffer_, CatalogPath(relativePath));
}

FileBytes CatalogStore::readBytes(std::string_view relativePath, FileArena* arena) const {
    return readFileBytes(hostPath(relativePath), arena);
}

EntryList CatalogStore::readPlainList(std::string_view relativePath, FileArena* arena) const {
    FileBytes file = readFileBytes(hostPath(relativePath), arena);
    // The spans point into the file's bytes, which the EntryList takes over so its entries stay
    // readable.
    auto spans = plainListSpans({file.data.get(), file.size}, CatalogPath(relativePath), arena);
    // The pointer is taken before data is moved, since function arguments have no fixed evaluation
    // order and the moved-from pointer is empty.
    const char* bytes = file.data.get();
    return EntryList(std::move(file.data), bytes, std::move(spans));
}

EntryList CatalogStore::readTreeList(std::string_view relativePath, std::vector<int>* levels,
                                     FileArena* arena) const {
    FileBytes file = readFileBytes(hostPath(relativePath), arena);
    auto spans = treeListSpans({file.data.get(), file.size}, CatalogPath(relativePath), levels, arena);
    const char* bytes = file.data.get();
    return EntryList(std::move(file.data), bytes, std::move(spans));
}

void CatalogStore::setTree(const std::vector<text::TreeLine>& lines) {
    std::vector<std::string> captions;
    std::vector<int> levels;
    captions.reserve(lines.size());
    levels.reserve(lines.size());
    for (const auto& line : lines) {
        captions.push_back(line.text);
        levels.push_back(line.level);
    }
    setTree(EntryList(captions), levels);
}

void CatalogStore::setTree(EntryList captions, const std::vector<int>& levels) {
    // Every caption needs its level; a mismatch throws std::invalid_argument before anything
    // changes.
    if (levels.size() != captions.size()) throw std::invalid_argument("a contents level for every caption");
    captions_ = std::move(captions);
    nodes_.assign(captions_.size(), TreeNode{});
    lastNodeByCaption_ = LastMatchIndex({captions_.begin(), captions_.end()});
    // Trimming it to a node's level drops deeper entries, so slot level-1 holds the parent. Levels
    // 0,1,1,0,1 give nodes 1 and 2 parent 0 and node 4 parent 3, while level-0 nodes keep the
    // default parent.
    std::vector<int> lastAtLevel;  // the most recent node of each nesting level
    std::vector<int> childCount(nodes_.size(), 0);
    for (size_t k = 0; k < nodes_.size(); ++k) {
        TreeNode& node = nodes_[k];
        node.text = captions_[k];
        node.level = levels[k];
        lastAtLevel.resize(static_cast<size_t>(node.level));
        if (node.level > 0) node.parent = lastAtLevel[static_cast<size_t>(node.level - 1)];
        if (node.parent >= 0) ++childCount[static_cast<size_t>(node.parent)];
        lastAtLevel.push_back(static_cast<int>(k));
    }
    // Each list of children allocated once at its size.
    for (size_t k = 0; k < nodes_.size(); ++k) nodes_[k].children.reserve(static_cast<size_t>(childCount[k]));
    for (size_t k = 0; k < nodes_.size(); ++k)
        if (const int parent = nodes_[k].parent; parent >= 0)
            nodes_[static_cast<size_t>(parent)].children.push_back(static_cast<int>(k));
}

void CatalogStore::setList(List l, EntryList list) {
    // entries refers to the stored list, after the move.
    const EntryList& entries = lists_[static_cast<size_t>(l)] = std::move(list);
    if (l == List::TV_Cod) {
        // TV_Cod entries are indexed as codes by themselves.
        lastIndexByCode_ = LastMatchIndex({entries.begin(), entries.end()});
    } else if (l == List::TV_Logik1) {
        std::vector<std::string_view> codes;
        codes.reserve(entries.size());
        // TV_Logik1 is indexed by the fixed field at column 1, 20 wide, of each record.
        for (std::string_view record : entries) codes.push_back(text::fixedFieldView(record, 1, 20));
        lastIndexByLogicCode_ = LastMatchIndex(std::move(codes));
    }
}

void CatalogStore::requireNode(int absIndex) const {
    // Valid indexes run from 0 to nodeCount()-1.
    if (absIndex < 0 || absIndex >= nodeCount())
        throw AppError(text::w("Индекс ") + std::to_string(absIndex) +
                       text::w(" вне границ содержания каталога"));
}

std::string_view CatalogStore::caption(int absIndex) const {
    requireNode(absIndex);
    return nodes_[static_cast<size_t>(absIndex)].text;
}

std::string_view CatalogStore::Entry(List l, int absIndex) const {
    const auto& entries = list(l);
    // For a list of 10 entries, index 10 or -1 throws, naming the list.
    if (absIndex < 0 || static_cast<size_t>(absIndex) >= entries.size())
        throw AppError(text::w("Индекс ") + std::to_string(absIndex) + text::w(" вне границ списка ") +
                       listName(l));
    return entries[static_cast<size_t>(absIndex)];
}

bool CatalogStore::IsProduct(int absIndex) const {
    // A product is an entry whose unit in TV_Izm is not empty; an index outside that list throws.
    return !Entry(List::TV_Izm, absIndex).empty();
}

std::optional<int> CatalogStore::FindByCode(std::string_view code) const {
    return lastIndexByCode_.find(code);
}

std::optional<int> CatalogStore::findByLogicCode(std::string_view code) const {
    return lastIndexByLogicCode_.find(code);
}

std::optional<int> CatalogStore::FindNodeByCaption(std::string_view text) const {
    return lastNodeByCaption_.find(text);
}

std::string CatalogStore::LogicField(int absIndex, int firstColumn, int width) const {
    // The field is cut from the index's TV_Logik1 record, after the same range check.
    return text::fixedField(Entry(List::TV_Logik1, absIndex), firstColumn, width);
}

}  // namespace brenvoll::store
