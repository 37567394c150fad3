/*
 * Reads the catalog into the store at start-up through a StartUpFiles reader. It reports seven
 * progress steps and sleeps through Pause between files. The folder is checked first, so that a
 * missing catalog fails once, with the folder named, rather than file by file.
 */
#include "core/app/LoadCatalog.h"

#include "core/app/StartUpFiles.h"
#include "core/store/HostFiles.h"
#include "core/store/LoadFigures.h"
#include "core/text/Cp1251.h"
#include "core/text/Errors.h"

namespace brenvoll::app {
using store::List;
using text::w;

namespace {
// Without the folder every file would fail one by one; name the folder itself.
void throwUnlessCatalogFolder(const store::CatalogStore& store) {
    std::error_code ec;
    if (!std::filesystem::is_directory(store.rootDir(), ec))
        throw FileError(w("Не найдена папка каталога \"") + store::displayPath(store.rootDir()) + "\"");
}
}  // namespace

// Makes its own StartUpFiles here, so none of the reading has begun earlier.
void LoadCatalog(store::CatalogStore& store, search::Pickers& pickers, ProgressSink& progress, Pause& pause) {
    StartUpFiles files(store);
    LoadCatalog(store, pickers, progress, pause, files);
}

void LoadCatalog(store::CatalogStore& store, search::Pickers& pickers, ProgressSink& progress, Pause& pause,
                 StartUpFiles& read) {
    throwUnlessCatalogFolder(store);
    pause.sleepMs(200);
    progress.status(w("Загрузка списка имён и кодов ......."));
    progress.step();
    progress.status(w("Загрузка структуры каталога......."));
    progress.step();
    read.contents(store, "FileTreeView");
    pause.sleepMs(200);

    progress.status(w("Загрузка файла кодов продуктов........"));
    progress.step();
    read.list(store, List::TV_Cod, "FileTVCod");
    read.list(store, List::TV_Cod1, "FileTVCod1");
    pause.sleepMs(200);

    progress.status(w("Загрузка файла названий продуктов........"));
    progress.step();
    pause.sleepMs(200);
    read.list(store, List::TV_Name, "FileTVName");
    pause.sleepMs(200);
    read.list(store, List::TV_Izm, "FileTVIzm");
    pause.sleepMs(200);
    read.list(store, List::TV_Ves, "FileTVW");
    pause.sleepMs(200);
    read.list(store, List::TV_Dlina, "FileTVL");
    read.list(store, List::TV_Prise, "FileTVP");
    pause.sleepMs(200);
    read.list(store, List::TV_Vid, "FileTVVid");
    pause.sleepMs(200);
    read.list(store, List::TV_Volume, "FileTVVol");
    pause.sleepMs(200);

    progress.status(w("Загрузка путей доступа к  текстам......."));
    progress.step();
    // One pause per text path file; a 0 entry skips the sleep. List values TV_Path_T1 + 0..5 must
    // be six consecutive enumerators, and the same holds for TV_Path_P1 below.
    static constexpr int kTextPauses[6] = {200, 200, 200, 200, 0, 50};
    for (int k = 0; k < 6; ++k) {
        read.list(store, static_cast<List>(static_cast<int>(List::TV_Path_T1) + k), textPathsFile(k));
        if (kTextPauses[k] > 0) pause.sleepMs(kTextPauses[k]);
    }

    progress.status(w("Загрузка путей доступа к  графике......."));
    progress.step();
    static constexpr int kPicturePauses[6] = {200, 200, 200, 200, 0, 200};
    for (int k = 0; k < 6; ++k) {
        read.list(store, static_cast<List>(static_cast<int>(List::TV_Path_P1) + k), picturePathsFile(k));
        if (kPicturePauses[k] > 0) pause.sleepMs(kPicturePauses[k]);
    }

    progress.status(w("Загрузка файлов логики.........."));
    progress.step();
    read.list(store, List::TV_Logik1, "FileTVL1");
    read.list(store, List::TV_Logik2, "FileTVL2");

    read.pickerList(store, List::ComBoxCod0, "FileKod", pickers.codes, 115);
    read.pickerList(store, List::ComBoxName0, "FileName", pickers.names, 45);
    pause.sleepMs(200);

    // Two settings lines, each read as a picture tab count: the picture tab setting and the
    // initial picture tabs.
    store.setPictureTabSetting(read.pictureTabCount("FileEspecialy.txt"));
    store.setInitialPictureTabs(read.pictureTabCount("FileNFoto.txt"));
    read.list(store, List::TV_N_Pict, "FileTVNPict");

    // Of each of the twelve authoring files, only whether it could be read is stored.
    for (int k = 0; k < 12; ++k) store.setAuthoringFile(k, read.take(kAuthoringFiles[k]).readable);
    // The load figures list is optional, unlike the lists read before it.
    read.optionalList(store, List::TV_Nagruzka, store::kLoadFiguresFile);
}

}  // namespace brenvoll::app
