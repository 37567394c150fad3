/*
 * Describes every start-up file under Structure, with its kind and the preparation run on the
 * reading thread, and hands that list to a ReadAhead that starts reading when StartUpFiles is
 * constructed. Each StartUpFiles method takes the next file by name and moves what was made of it
 * into the store. Callers must therefore follow the list's order: tree, product lists, text and
 * picture path lists, logic lists, pickers, settings files, picture counts, authoring files, load
 * figures. preparedAs checks that the file taken was prepared as the list the caller asks for.
 */
#include "core/app/StartUpFiles.h"

#include <stdexcept>

#include "core/store/LoadFigures.h"
#include "core/text/Cp1251.h"
#include "core/text/Errors.h"

namespace brenvoll::app {

using store::List;

std::string structureFile(std::string_view name) {
    return "Structure\\" + std::string(name);
}

// Six text and picture file pairs, found readable but not read, in this order.
const std::string_view kAuthoringFiles[12] = {"FileText.txt",     "FilePicture.txt",  "FileText2.txt",
                                              "FilePicture2.txt", "FileText3.txt",    "FilePicture3.txt",
                                              "FileText4.txt",    "FilePicture4.txt", "FileText5.txt",
                                              "FilePicture5.txt", "FileText6.txt",    "FilePicture6.txt"};

// k from 0 gives names numbered from 1.
std::string textPathsFile(int k) {
    return "FileTVPT" + std::to_string(k + 1);
}
std::string picturePathsFile(int k) {
    return "FileTVPP" + std::to_string(k + 1);
}

namespace {

struct ListFile {
    std::string_view name;
    List list;
};

// Each product file with the list it is prepared as.
constexpr ListFile kProductLists[] = {
    {"FileTVCod", List::TV_Cod}, {"FileTVCod1", List::TV_Cod1}, {"FileTVName", List::TV_Name},
    {"FileTVIzm", List::TV_Izm}, {"FileTVW", List::TV_Ves},     {"FileTVL", List::TV_Dlina},
    {"FileTVP", List::TV_Prise}, {"FileTVVid", List::TV_Vid},   {"FileTVVol", List::TV_Volume}};

// Counts k enumerators past first: TV_Path_T1 with k = 2 gives the enumerator two after it.
List nthList(List first, int k) {
    return static_cast<List>(static_cast<int>(first) + k);
}

// Every file start-up reads, in the order it takes them, with what is made of each on the reading thread.
std::vector<ReadAhead::File> startUpFiles() {
    using Kind = ReadAhead::Kind;
    using Read = ReadAhead::Read;
    std::vector<ReadAhead::File> files;
    // An empty prepare leaves the file's Read as it was read.
    const auto add = [&](std::string_view name, Kind kind, ReadAhead::Prepare prepare = {}) {
        files.push_back({structureFile(name), kind, std::move(prepare)});
    };
    const auto asList = [](List list) {
        return [list](Read& read, store::FileArena& arena, const ReadAhead&) {
            read.prepared = store::prepareList(list, std::move(read.list), &arena);
        };
    };
    // The pickers hold the products among their entries, sorted: those whose unit (TV_Izm) is not empty.
    const auto asPickerList = [](List list) {
        return [list](Read& read, store::FileArena& arena, const ReadAhead& ahead) {
            read.pickerEntries =
                search::sortedPickerEntries(read.list, ahead.listRead(structureFile("FileTVIzm")));
            read.prepared = store::prepareList(list, std::move(read.list), &arena);
        };
    };

    // The levels read with the tree list are what makeContentsTree builds the nesting from.
    add("FileTreeView", Kind::TreeWithLevels, [](Read& read, store::FileArena& arena, const ReadAhead&) {
        read.contents = store::makeContentsTree(std::move(read.list), read.levels, &arena);
    });
    for (const ListFile& file : kProductLists) add(file.name, Kind::TreeList, asList(file.list));
    for (int k = 0; k < 6; ++k) add(textPathsFile(k), Kind::TreeList, asList(nthList(List::TV_Path_T1, k)));
    for (int k = 0; k < 6; ++k)
        add(picturePathsFile(k), Kind::TreeList, asList(nthList(List::TV_Path_P1, k)));
    add("FileTVL1", Kind::TreeList, asList(List::TV_Logik1));
    add("FileTVL2", Kind::TreeList, asList(List::TV_Logik2));
    add("FileKod", Kind::PlainList, asPickerList(List::ComBoxCod0));
    add("FileName", Kind::PlainList, asPickerList(List::ComBoxName0));
    // No preparation: these files are taken as plain line lists.
    add("FileEspecialy.txt", Kind::PlainList);
    add("FileNFoto.txt", Kind::PlainList);
    add("FileTVNPict", Kind::TreeList, asList(List::TV_N_Pict));
    for (std::string_view name : kAuthoringFiles) add(name, Kind::Readable);
    add(store::kLoadFiguresFile, Kind::PlainList, asList(List::TV_Nagruzka));
    return files;
}

}  // namespace

// ahead_ is constructed after store_, and its construction starts the reading.
StartUpFiles::StartUpFiles(const store::CatalogStore& store) : store_(store), ahead_(store, startUpFiles()) {}

void StartUpFiles::optionalList(store::CatalogStore& store, store::List list, std::string_view file) {
    try {
        this->list(store, list, file);
    } catch (const AppError&) {
        store.setList(list, {});
    }
}

void StartUpFiles::contents(store::CatalogStore& store, std::string_view file) {
    store.setContents(std::move(take(file).contents));
}

namespace {
// The list prepared from read, which must have been read as list.
store::PreparedList&& preparedAs(ReadAhead::Read& read, List list, std::string_view file) {
    if (read.prepared.list != list)
        throw std::logic_error("a list file taken as another list: " + std::string(file));
    // The returned reference points into read, so the caller's Read must live until setList has
    // taken it.
    return std::move(read.prepared);
}
}  // namespace

void StartUpFiles::list(store::CatalogStore& store, List list, std::string_view file) {
    ReadAhead::Read read = take(file);
    store.setList(preparedAs(read, list, file));
}

void StartUpFiles::pickerList(store::CatalogStore& store, List list, std::string_view file,
                              search::Picker& picker, int initialPosition) {
    ReadAhead::Read read = take(file);
    store.setList(preparedAs(read, list, file));
    // fillPicker gets the store's lists after setList has put this one there, and the order sorted
    // on the reading thread.
    search::fillPicker(picker, store.list(list), store.list(List::TV_Izm), initialPosition,
                       std::move(read.pickerEntries));
}

std::optional<int> StartUpFiles::pictureTabCount(std::string_view file) {
    const store::EntryList lines = take(file).list;
    // An empty file is an error naming its full catalog path.
    if (lines.empty())
        throw FileError(text::w("Файл \"") + store_.CatalogPath(structureFile(file)) +
                        text::w("\" не содержит ни одной строки"));
    const std::string_view first = lines[0];
    // "3" gives 3; "10", " 3" or "0" give none.
    if (first.size() == 1 && first[0] >= '1' && first[0] <= '6') return first[0] - '0';
    return std::nullopt;
}

}  // namespace brenvoll::app
