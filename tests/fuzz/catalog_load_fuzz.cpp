// The whole catalog: its list files, settings lines, a page and a kit file hold any bytes. Start-up's loading
// either refuses with an error or fills the store; then the first nodes are shown with their pages, the
// keyword search lists its hits, and the catalog check reads the folder, all without a crash.
#include <cstdlib>

#include "FuzzSupport.h"
#include "core/app/LoadCatalog.h"
#include "core/browser/CatalogBrowser.h"
#include "core/browser/RtfReader.h"
#include "core/check/CatalogCheck.h"
#include "core/search/KeywordSearch.h"
#include "core/text/Errors.h"

using namespace brenvoll;
namespace fs = std::filesystem;

namespace {

// The parts of an input, in this order; the seeds are cut the same way.
constexpr const char* kFuzzedFiles[] = {
    "Structure/FileTreeView",      "Structure/FileTVCod", "Structure/FileTVCod1",
    "Structure/FileTVName",        "Structure/FileTVIzm", "Structure/FileTVW",
    "Structure/FileTVL",           "Structure/FileTVP",   "Structure/FileTVVid",
    "Structure/FileTVVol",         "Structure/FileTVPT1", "Structure/FileTVPP1",
    "Structure/FileTVL1",          "Structure/FileTVL2",  "Structure/FileTVNPict",
    "Structure/FileKod",           "Structure/FileName",  "Structure/FileNFoto.txt",
    "Structure/FileEspecialy.txt", "Text/p.rtf",          "Structure/Krep/C-1_P50"};
constexpr size_t kParts = std::size(kFuzzedFiles);

// Reads the page files as the window would, without showing them.
class ReadingLoader final : public browser::PageLoader {
  public:
    explicit ReadingLoader(const store::CatalogStore& store) : store_(store) {}
    void loadText(const std::string& relativePath) override {
        (void)browser::plainLines(browser::parseRtf(store_.readFile(relativePath)));
    }
    void loadPicture(int, const std::string& relativePath) override { (void)store_.readFile(relativePath); }

  private:
    const store::CatalogStore& store_;
};

void writeCatalog(const fs::path& root, const std::vector<std::string>& parts) {
    static fuzz::FileSet files;
    for (size_t k = 0; k < kParts; ++k) files.put(root / kFuzzedFiles[k], parts[k]);
    // The other tabs' path lists as the first tab's; the authoring files are only found readable.
    for (int t = 2; t <= 6; ++t) {
        files.put(root / ("Structure/FileTVPT" + std::to_string(t)), parts[10]);
        files.put(root / ("Structure/FileTVPP" + std::to_string(t)), parts[11]);
    }
    for (int t = 1; t <= 6; ++t) {
        const std::string suffix = t == 1 ? "" : std::to_string(t);
        files.put(root / ("Structure/FileText" + suffix + ".txt"), "");
        files.put(root / ("Structure/FilePicture" + suffix + ".txt"), "");
    }
    files.put(root / "Picture/p.jpg", "\xFF\xD8\xFF\xE0");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 65536) return 0;
    const fs::path app = fuzz::scratchFolder() / "app";
    writeCatalog(app / "0_TELVA", fuzz::splitInput(data, size, kParts));

    store::CatalogStore store(app);
    search::Pickers pickers;
    fuzz::SilentProgress progress;
    NoPause pause;
    try {
        app::LoadCatalog(store, pickers, progress, pause);
    } catch (const AppError&) {
        return 0;
    }
    ReadingLoader loader(store);
    browser::Browser browser(store, &loader);
    fuzz::SilentPrompter prompter;
    for (int i = 0; i < std::min(store.nodeCount(), 4); ++i) {
        try {
            browser.ShowNode(i);
            browser.ShowTabText(i % browser::kPictureTabs);
        } catch (const AppError&) {
        }
    }
    search::Search search(store, browser, pickers, prompter);
    search.setArea(search::Area::Name);
    search.setKeyword(std::string(1, size > 0 ? static_cast<char>(data[size / 2]) : 'a'));
    try {
        search.SearchKeyword();
        if (!search.TV_Poisk().empty()) search.OpenResult(0);
    } catch (const AppError&) {
    }
    // The check reads every file again: for one input in four, which the input's length chooses.
    if (size % 4 == 0) (void)store::CheckCatalog(app);
    return 0;
}
