#include "core/app/StartUpFiles.h"

#include "core/store/LoadFigures.h"
#include "core/text/Cp1251.h"
#include "core/text/Errors.h"

namespace brenvoll::app {

std::string structureFile(std::string_view name) {
    return "Structure\\" + std::string(name);
}

const std::string_view kAuthoringFiles[12] = {"FileText.txt",     "FilePicture.txt",  "FileText2.txt",
                                              "FilePicture2.txt", "FileText3.txt",    "FilePicture3.txt",
                                              "FileText4.txt",    "FilePicture4.txt", "FileText5.txt",
                                              "FilePicture5.txt", "FileText6.txt",    "FilePicture6.txt"};

std::string textPathsFile(int k) {
    return "FileTVPT" + std::to_string(k + 1);
}
std::string picturePathsFile(int k) {
    return "FileTVPP" + std::to_string(k + 1);
}

namespace {

constexpr std::string_view kProductLists[] = {"FileTVCod", "FileTVCod1", "FileTVName", "FileTVIzm", "FileTVW",
                                              "FileTVL",   "FileTVP",    "FileTVVid",  "FileTVVol"};

// Every file start-up reads, in the order it takes them.
std::vector<ReadAhead::File> startUpFiles() {
    using Kind = ReadAhead::Kind;
    std::vector<ReadAhead::File> files;
    const auto add = [&](std::string_view name, Kind kind) { files.push_back({structureFile(name), kind}); };
    add("FileTreeView", Kind::TreeWithLevels);
    for (std::string_view name : kProductLists) add(name, Kind::TreeList);
    for (int k = 0; k < 6; ++k) add(textPathsFile(k), Kind::TreeList);
    for (int k = 0; k < 6; ++k) add(picturePathsFile(k), Kind::TreeList);
    add("FileTVL1", Kind::TreeList);
    add("FileTVL2", Kind::TreeList);
    add("FileKod", Kind::PlainList);
    add("FileName", Kind::PlainList);
    add("FileEspecialy.txt", Kind::PlainList);
    add("FileNFoto.txt", Kind::PlainList);
    add("FileTVNPict", Kind::TreeList);
    for (std::string_view name : kAuthoringFiles) add(name, Kind::Bytes);
    add(store::kLoadFiguresFile, Kind::PlainList);
    return files;
}

}  // namespace

StartUpFiles::StartUpFiles(const store::CatalogStore& store) : store_(store), ahead_(store, startUpFiles()) {}

void StartUpFiles::optionalList(store::CatalogStore& store, store::List list, std::string_view file) {
    try {
        store.setList(list, take(file).list);
    } catch (const AppError&) {
        store.setList(list, {});
    }
}

std::optional<int> StartUpFiles::pictureTabCount(std::string_view file) {
    const store::EntryList lines = take(file).list;
    if (lines.empty())
        throw FileError(text::w("Файл \"") + store_.CatalogPath(structureFile(file)) +
                        text::w("\" не содержит ни одной строки"));
    const std::string_view first = lines[0];
    if (first.size() == 1 && first[0] >= '1' && first[0] <= '6') return first[0] - '0';
    return std::nullopt;
}

}  // namespace brenvoll::app
