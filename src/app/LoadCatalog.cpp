/*
 * Loads the catalog's structure files into the store at start-up, in a fixed order, while
 * reporting progress and pausing between steps. Building a StartUpReader starts a ReadAhead, which
 * reads the files in startUpFiles order on its own thread. LoadCatalog then takes each file in
 * that same order and puts it into place. Most files become store lists under a List key, the code
 * and name lists are also turned into pickers, and two settings files give picture-tab counts. A
 * missing catalog folder raises a single FileError before any reading starts.
 */
#include "app/LoadCatalog.h"

#include "app/ReadAhead.h"
#include "store/HostFiles.h"
#include "text/Cp1251.h"
#include "text/Errors.h"

namespace brenvoll::app {
namespace {

using store::List;
using text::w;

// The relative path uses a backslash. For example, "FileTVCod" gives "Structure\\FileTVCod".
std::string structureFile(std::string_view name) {
    return "Structure\\" + std::string(name);
}

constexpr std::string_view kProductLists[] = {"FileTVCod", "FileTVCod1", "FileTVName", "FileTVIzm", "FileTVW",
                                              "FileTVL",   "FileTVP",    "FileTVVid",  "FileTVVol"};
constexpr std::string_view kAuthoringFiles[12] = {"FileText.txt",     "FilePicture.txt",  "FileText2.txt",
                                                  "FilePicture2.txt", "FileText3.txt",    "FilePicture3.txt",
                                                  "FileText4.txt",    "FilePicture4.txt", "FileText5.txt",
                                                  "FilePicture5.txt", "FileText6.txt",    "FilePicture6.txt"};

std::string textPaths(int k) {
    // k runs from 0 to 5, giving "FileTVPT1" to "FileTVPT6".
    return "FileTVPT" + std::to_string(k + 1);
}
std::string picturePaths(int k) {
    return "FileTVPP" + std::to_string(k + 1);
}

// Every file start-up reads, in the order it takes them.
std::vector<ReadAhead::File> startUpFiles() {
    using Kind = ReadAhead::Kind;
    // This order must match the order of the take calls in LoadCatalog exactly. Any difference
    // makes ReadAhead::take throw a logic_error.
    std::vector<ReadAhead::File> files;
    const auto add = [&](std::string_view name, Kind kind) { files.push_back({structureFile(name), kind}); };
    add("FileTreeView", Kind::TreeWithLevels);
    for (std::string_view name : kProductLists) add(name, Kind::TreeList);
    for (int k = 0; k < 6; ++k) add(textPaths(k), Kind::TreeList);
    for (int k = 0; k < 6; ++k) add(picturePaths(k), Kind::TreeList);
    add("FileTVL1", Kind::TreeList);
    add("FileTVL2", Kind::TreeList);
    add("FileKod", Kind::PlainList);
    add("FileName", Kind::PlainList);
    add("FileEspecialy.txt", Kind::PlainList);
    add("FileNFoto.txt", Kind::PlainList);
    add("FileTVNPict", Kind::TreeList);
    for (std::string_view name : kAuthoringFiles) add(name, Kind::Bytes);
    return files;
}

class StartUpReader {
  public:
    // store_ is declared first. ahead_ is built in the initializer list, so reading starts as soon
    // as the reader exists.
    explicit StartUpReader(store::CatalogStore& store) : store_(store), ahead_(store, startUpFiles()) {}

    void list(List list, std::string_view file) {
        // This takes the next file in order and stores its entries under the given List key.
        store_.setList(list, ahead_.take(structureFile(file)).list);
    }
    ReadAhead::Read take(std::string_view file) { return ahead_.take(structureFile(file)); }

    // "1" … "6" from the first line of a settings file; none for any other line.
    std::optional<int> pictureTabCount(std::string_view file) {
        const store::EntryList lines = take(file).list;
        // An empty file is an error that names the file's path in the catalog.
        if (lines.empty())
            throw FileError(w("Файл \"") + store_.CatalogPath(structureFile(file)) +
                            w("\" не содержит ни одной строки"));
        const std::string_view first = lines[0];
        // Only a first line of exactly one character from '1' to '6' counts. "3" gives 3, while
        // "7", "10" or "3 " give nullopt.
        if (first.size() == 1 && first[0] >= '1' && first[0] <= '6') return first[0] - '0';
        return std::nullopt;
    }

  private:
    store::CatalogStore& store_;
    ReadAhead ahead_;
};

}  // namespace

LoadResult LoadCatalog(store::CatalogStore& store, search::Pickers& pickers, ProgressSink& progress,
                       Pause& pause) {
    LoadResult result;
    // Without the folder every file would fail one by one; name the folder itself.
    std::error_code ec;
    // With the error_code overload, a failed status check counts as "not a folder" instead of
    // throwing.
    if (!std::filesystem::is_directory(store.rootDir(), ec))
        throw FileError(w("Не найдена папка каталога \"") + store::displayPath(store.rootDir()) + "\"");
    // From here the files are read on another thread while the progress messages and pauses go on.
    StartUpReader read(store);
    pause.sleepMs(200);
    progress.status(w("Загрузка списка имён и кодов ......."));
    progress.step();
    progress.status(w("Загрузка структуры каталога......."));
    progress.step();
    {
        ReadAhead::Read tree = read.take("FileTreeView");
        // The tree's levels come with its lines, because FileTreeView is read as TreeWithLevels.
        store.setTree(std::move(tree.list), tree.levels);
    }
    pause.sleepMs(200);

    progress.status(w("Загрузка файла кодов продуктов........"));
    progress.step();
    read.list(List::TV_Cod, "FileTVCod");
    read.list(List::TV_Cod1, "FileTVCod1");
    pause.sleepMs(200);

    progress.status(w("Загрузка файла названий продуктов........"));
    progress.step();
    pause.sleepMs(200);
    read.list(List::TV_Name, "FileTVName");
    pause.sleepMs(200);
    read.list(List::TV_Izm, "FileTVIzm");
    pause.sleepMs(200);
    read.list(List::TV_Ves, "FileTVW");
    pause.sleepMs(200);
    read.list(List::TV_Dlina, "FileTVL");
    read.list(List::TV_Prise, "FileTVP");
    pause.sleepMs(200);
    read.list(List::TV_Vid, "FileTVVid");
    pause.sleepMs(200);
    read.list(List::TV_Volume, "FileTVVol");
    pause.sleepMs(200);

    progress.status(w("Загрузка путей доступа к  текстам......."));
    progress.step();
    // One pause follows each of the six text-path lists, and a zero skips it, here after the
    // fifth.
    static constexpr int kTextPauses[6] = {200, 200, 200, 200, 0, 50};
    for (int k = 0; k < 6; ++k) {
        read.list(static_cast<List>(static_cast<int>(List::TV_Path_T1) + k), textPaths(k));
        if (kTextPauses[k] > 0) pause.sleepMs(kTextPauses[k]);
    }

    progress.status(w("Загрузка путей доступа к  графике......."));
    progress.step();
    static constexpr int kPicturePauses[6] = {200, 200, 200, 200, 0, 200};
    for (int k = 0; k < 6; ++k) {
        read.list(static_cast<List>(static_cast<int>(List::TV_Path_P1) + k), picturePaths(k));
        if (kPicturePauses[k] > 0) pause.sleepMs(kPicturePauses[k]);
    }

    progress.status(w("Загрузка файлов логики.........."));
    progress.step();
    read.list(List::TV_Logik1, "FileTVL1");
    read.list(List::TV_Logik2, "FileTVL2");

    read.list(List::ComBoxCod0, "FileKod");
    // The pickers are built only after TV_Izm has been loaded, because they read it.
    pickers.codes = search::buildPicker(store.list(List::ComBoxCod0), store.list(List::TV_Izm), 115);
    read.list(List::ComBoxName0, "FileName");
    pickers.names = search::buildPicker(store.list(List::ComBoxName0), store.list(List::TV_Izm), 45);
    pause.sleepMs(200);

    // The count from FileEspecialy.txt goes into the store, and the one from FileNFoto.txt is
    // returned to the caller.
    store.setPictureTabSetting(read.pictureTabCount("FileEspecialy.txt"));
    result.initialPictureTabs = read.pictureTabCount("FileNFoto.txt");
    read.list(List::TV_N_Pict, "FileTVNPict");

    // The twelve authoring files go into slots 0 to 11 in the order of kAuthoringFiles.
    for (int k = 0; k < 12; ++k) store.setAuthoringFile(k, read.take(kAuthoringFiles[k]).bytes);
    return result;
}

}  // namespace brenvoll::app
