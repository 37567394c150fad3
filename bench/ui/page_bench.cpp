// How long the page box takes to show a large page, from reading the page file to its first paint: any page
// must show within a second.
#include <benchmark/benchmark.h>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QLabel>
#include <QTextEdit>
#include <array>
#include <filesystem>
#include <fstream>
#include <string>

#include "TempFolder.h"
#include "core/store/CatalogStore.h"
#include "gui/browser/PageViewLoader.h"

namespace {
using namespace brenvoll;

// name becomes the benchmark's label, and body is placed between the RTF header and the closing
// brace when the file is written.
struct Page {
    const char* name;
    std::string body;
};

const std::vector<Page>& pages() {
    // The four pages are built once, on the first call. The words page repeats "word " until it
    // holds at least 5u << 20 = 5 242 880 bytes.
    static const std::vector<Page> all = [] {
        std::string words, paragraphs;
        while (words.size() < 5u << 20) words += "word ";
        // This gives 200 000 paragraphs, each a numbered line ending in \par.
        for (int i = 0; i < 200000; ++i) paragraphs += "line " + std::to_string(i) + "\\par\n";
        return std::vector<Page>{
            {"a line of 200 KB without a blank", std::string(200 << 10, 'x')},
            {"a line of 1 MB without a blank", std::string(1 << 20, 'x')},
            {"5 MB of words in one paragraph", words},
            {"200 000 short paragraphs", paragraphs},
        };
    }();
    return all;
}

void BM_ShowPage(benchmark::State& state) {
    const Page& page = pages()[static_cast<size_t>(state.range(0))];
    testing::TempFolder folder("page-bench");
    // The file goes under 0_TELVA/Text in the temporary folder that the store is rooted at, and
    // the timed loop asks for it as Text\\page.rtf.
    const auto file = folder / "0_TELVA" / "Text" / "page.rtf";
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << "{\\rtf1\\ansi " + page.body + "}";
    store::CatalogStore store(folder.path());
    QTextEdit box;
    box.setReadOnly(true);
    box.resize(780, 240);
    // The box is shown so that grab() performs a real paint.
    box.show();
    std::array<QLabel*, 6> pictures{};
    ui::PageViewLoader loader(store, &box, pictures);
    for (auto _ : state) {
        loader.loadText("Text\\page.rtf");
        // documentSize() forces the layout, and grab() then paints, so each iteration runs from
        // reading the file to the first paint.
        box.document()->documentLayout()->documentSize();
        box.grab();
    }
    state.SetLabel(page.name);
}
// Three fixed iterations are used because each may take close to the one-second limit.
BENCHMARK(BM_ShowPage)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    // The offscreen platform is used unless a platform is already set, so the run needs no
    // display. QApplication must exist before any widget is created.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
