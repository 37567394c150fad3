/*
 * Holds the catalog read at start-up from the folder 0_TELVA beside the executable: the contents
 * tree, one EntryList per List value, and last-match lookups by TV_Cod code, TV_Logik1 logic code
 * and node caption. Every file is reached through hostPath, which turns a backslash-separated
 * Windows-1251 path relative to the root into a host path and throws AppError for one leading
 * outside it. Start-up reads lists with readPlainList or readTreeList, builds each PreparedList
 * with prepareList, possibly on another thread, and hands it to setList; readers then fetch
 * entries by AbsIndex through Entry.
 */
#include "core/store/CatalogStore.h"

#include <stdexcept>

#include "core/store/FileBytes.h"
#include "core/store/HostFiles.h"
#include "core/store/ListLines.h"
#include "core/text/Cp1251.h"
#include "core/text/Errors.h"
#include "core/text/Fields.h"

namespace brenvoll::store {
namespace fs = std::filesystem;

namespace {

// The names in List order, index by index; the static_assert below catches a wrong count but not
// two swapped names.
constexpr const char* kListNames[] = {
    "TV_Cod",     "TV_Cod1",    "TV_Name",    "TV_Izm",     "TV_Ves",      "TV_Dlina",   "TV_Prise",
    "TV_Vid",     "TV_Volume",  "TV_Logik1",  "TV_Logik2",  "TV_N_Pict",   "TV_Path_T1", "TV_Path_T2",
    "TV_Path_T3", "TV_Path_T4", "TV_Path_T5", "TV_Path_T6", "TV_Path_P1",  "TV_Path_P2", "TV_Path_P3",
    "TV_Path_P4", "TV_Path_P5", "TV_Path_P6", "ComBoxCod0", "ComBoxName0", "TV_Nagruzka"};
static_assert(std::size(kListNames) == static_cast<size_t>(List::Count));

}  // namespace

const char* listName(List list) {
    return kListNames[static_cast<size_t>(list)];
}

// A linear, case-sensitive scan: "TV_Cod" gives List::TV_Cod, and an unknown name gives none.
std::optional<List> listByName(std::string_view name) {
    for (size_t i = 0; i < std::size(kListNames); ++i)
        if (name == kListNames[i]) return static_cast<List>(i);
    return std::nullopt;
}

CatalogStore::CatalogStore(fs::path appDir) : appDir_(std::move(appDir)), rootDir_(appDir_ / "0_TELVA") {}

// Only the separators change: "Foto\a.jpg" becomes displayPath(root) + "/Foto/a.jpg"; the relative
// text is not converted from its code page.
std::string CatalogStore::CatalogPath(std::string_view relativePath) const {
    std::string rel(relativePath);
    for (char& c : rel)
        if (c == '\\') c = '/';
    return displayPath(rootDir_) + "/" + rel;
}

// Splits on either separator, drops empty and "." parts, converts the rest to UTF-8 and resolves
// them from the root with letter case ignored; "Foto\.\a.jpg" resolves the parts Foto and a.jpg.
fs::path CatalogStore::hostPath(std::string_view relativePath) const {
    std::vector<std::string> components;
    size_t start = 0;
    const std::string rel(relativePath);
    // A leading separator marks the path absolute, and then the first part that is neither empty
    // nor "." throws.
    const bool absolute = !rel.empty() && (rel[0] == '\\' || rel[0] == '/');
    const auto outside = [&] {
        return AppError(text::w("Путь \"") + rel + text::w("\" ведёт за пределы каталога"));
    };
    // The `<=` lets the text after the last separator be read as a part; an empty path runs once
    // with an empty part and gives no components.
    while (start <= rel.size()) {
        size_t end = rel.find_first_of("\\/", start);
        if (end == std::string::npos) end = rel.size();
        std::string part = rel.substr(start, end - start);
        start = end + 1;
        if (part.empty() || part == ".") continue;
        // A list entry must not reach outside the catalog: no parent steps, drives or absolute paths.
        if (absolute || part == ".." || part.find(':') != std::string::npos) throw outside();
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
    // The file goes into the shared readBuffer_ and is parsed into strings of their own, so the
    // next read may overwrite the buffer.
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

FileBytes CatalogStore::readBytes(std::string_view relativePath) const {
    return readFileBytes(hostPath(relativePath));
}

std::filesystem::path CatalogStore::readableFile(std::string_view relativePath) const {
    fs::path host = hostPath(relativePath);
    requireReadableFile(host);
    return host;
}

std::vector<std::string> CatalogStore::authoringList(int k) const {
    // at() throws std::out_of_range for k outside 0–11; an empty path means the file was never
    // set, and gives an empty list.
    const fs::path& file = authoring_.at(static_cast<size_t>(k));
    if (file.empty()) return {};
    return text::parsePlainList(readWholeFile(file));
}

EntryList CatalogStore::readPlainList(std::string_view relativePath, FileArena* arena) const {
    FileBytes file = readFileBytes(hostPath(relativePath), arena);
    auto spans = plainListSpans({file.data.get(), file.size}, CatalogPath(relativePath), arena);
    // The byte pointer is taken before file.data is moved into the EntryList, which then owns the
    // bytes its spans point into.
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
    // Splits each line into parallel caption and level vectors, then builds the tree through the
    // EntryList overload.
    for (const auto& line : lines) {
        captions.push_back(line.text);
        levels.push_back(line.level);
    }
    setTree(EntryList(captions), levels);
}

namespace {
// Columns 1–20 of a TV_Logik1 record, the key findByLogicCode looks records up by.
std::string_view logicCode(std::string_view record) {
    return text::fixedFieldView(record, 1, 20);
}
}  // namespace

PreparedList prepareList(List list, EntryList entries, FileArena* arena) {
    PreparedList prepared{list, std::move(entries), {}};
    // Only TV_Cod and TV_Logik1 get a lookup, TV_Cod keyed on the whole entry; every other list
    // keeps a default-built LastMatchIndex.
    if (list == List::TV_Cod)
        prepared.lookup = LastMatchIndex(prepared.entries, nullptr, arena);
    else if (list == List::TV_Logik1)
        prepared.lookup = LastMatchIndex(prepared.entries, logicCode, arena);
    return prepared;
}

void CatalogStore::setList(PreparedList prepared) {
    // at() throws std::out_of_range for List::Count; a list of any other kind leaves both stored
    // lookups untouched, so each changes only with its own list.
    lists_.at(static_cast<size_t>(prepared.list)) = std::move(prepared.entries);
    if (prepared.list == List::TV_Cod)
        lastIndexByCode_ = std::move(prepared.lookup);
    else if (prepared.list == List::TV_Logik1)
        lastIndexByLogicCode_ = std::move(prepared.lookup);
}

void CatalogStore::requireNode(int absIndex) const {
    // Valid nodes are 0 to nodeCount() - 1; an empty tree rejects every index.
    if (absIndex < 0 || absIndex >= nodeCount())
        throw AppError(text::w("Индекс ") + std::to_string(absIndex) +
                       text::w(" вне границ содержания каталога"));
}

std::string_view CatalogStore::caption(int absIndex) const {
    requireNode(absIndex);
    return contents_.nodes[static_cast<size_t>(absIndex)].text;
}

std::string_view CatalogStore::Entry(List l, int absIndex) const {
    const auto& entries = list(l);
    // The bound is the list's own length, which can be shorter than the contents tree; an optional
    // list the catalog lacks, such as TV_Nagruzka, is empty and throws for every index.
    if (absIndex < 0 || static_cast<size_t>(absIndex) >= entries.size())
        throw AppError(text::w("Индекс ") + std::to_string(absIndex) + text::w(" вне границ списка ") +
                       listName(l));
    return entries[static_cast<size_t>(absIndex)];
}

bool CatalogStore::IsProduct(int absIndex) const {
    // A node is a product when its TV_Izm unit is not empty; an index past TV_Izm's end throws as
    // Entry does.
    return !Entry(List::TV_Izm, absIndex).empty();
}

std::optional<int> CatalogStore::FindByCode(std::string_view code) const {
    return lastIndexByCode_.find(code);
}

std::optional<int> CatalogStore::findByLogicCode(std::string_view code) const {
    return lastIndexByLogicCode_.find(code);
}

std::optional<int> CatalogStore::FindNodeByCaption(std::string_view text) const {
    return contents_.lastNodeByCaption.find(text);
}

std::string CatalogStore::LogicField(int absIndex, int firstColumn, int width) const {
    // Copies the field out of the TV_Logik1 record, throwing AppError as Entry does when that list
    // has no entry at absIndex.
    return text::fixedField(Entry(List::TV_Logik1, absIndex), firstColumn, width);
}

}  // namespace brenvoll::store
