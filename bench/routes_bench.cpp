// The routes a project keeps: a route of the demo catalog replayed into step 3, and a project of 200 routes
// and 5 000 rows saved and opened with its route file.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "QuietPorts.h"
#include "TempFolder.h"
#include "core/app/LoadCatalog.h"
#include "core/project/ProjectFiles.h"
#include "core/search/Pickers.h"
#include "core/store/CatalogStore.h"
#include "core/text/Cp1251.h"
#include "core/wizard/RouteReplay.h"

using namespace brenvoll;
namespace fs = std::filesystem;
using text::w;

namespace {

// Ignores every status and step, so LoadCatalog's progress reporting adds nothing to the timing.
class QuietProgress final : public ProgressSink {
  public:
    void status(std::string_view) override {}
    void step() override {}
};

// The demo catalog the build generates beside the program (build/0_TELVA); the generator sits in
// build/tools/gencat.
fs::path demoAppDir() {
    // Goes from the generator's path up three levels: its folder gencat, then tools, then build.
    return fs::path(BRENVOLL_GENCAT).parent_path().parent_path().parent_path();
}

// The rolled route of the scenarios: tray with cover and connector, end caps and a corner with its connector,
// wall consoles with their fixing.
project::RouteRecord demoRoute() {
    // The accessory rows name their codes, quantities and, for the corner, the connector it takes.
    project::RouteRecord r;
    r.name = w("Трасса 1");
    r.choices = {.trayType = w("Прокатный"),
                 .trayCode = "PLN-100.50",
                 .cover = w("Да"),
                 .length = "10",
                 .connector = "SPL-50",
                 .accessories = {{"ZPL-100", "2", "", ""}, {"UGP-100.50", "1", "", "SPL-50"}},
                 .spacing = "1,20",
                 .place = w("Настенный"),
                 .construction = w("Сборный"),
                 .variant = w("Подвес настенный (сборный)"),
                 .console = w("Консоль настенная 200"),
                 .fixing = "ZARN"};
    return r;
}

void BM_ReplayDemoRoute(benchmark::State& state) {
    const fs::path app = demoAppDir();
    // Skips rather than fails when the demo catalog was not generated.
    if (!fs::is_directory(app / "0_TELVA")) {
        state.SkipWithError("no demo catalog beside the build");
        return;
    }
    store::CatalogStore store(app);
    search::Pickers pickers;
    QuietProgress progress;
    NoPause noPause;
    // The catalog is loaded once before the wizard is made, so the loop times only the replay.
    app::LoadCatalog(store, pickers, progress, noPause);
    testing::QuietPrompter prompter;
    testing::AnyPicture pictures;
    wizard::RouteWizard wizard(store, prompter, pictures);
    const project::RouteRecord route = demoRoute();
    // The same route is replayed into the same wizard on every iteration; the first replay that
    // stops short ends the benchmark.
    for (auto _ : state) {
        if (!wizard::replayRoute(wizard, route)) {
            state.SkipWithError("the demo route did not replay to its end");
            return;
        }
    }
}
BENCHMARK(BM_ReplayDemoRoute)->Unit(benchmark::kMillisecond);

// 200 routes of 25 rows each, the project's rows those 5 000.
const project::ProjectLists& bigProject() {
    // Built once and shared by the save and open benchmarks, so both work on identical data.
    static const project::ProjectLists p = [] {
        project::ProjectLists::Lists columns;
        project::RouteRecords routes;
        for (int r = 0; r < 200; ++r) {
            project::RouteRecord route = demoRoute();
            route.name = w("Трасса ") + std::to_string(r + 1);
            for (int i = 0; i < 25; ++i) {
                // Codes run from P0 to P4999 with none repeated, e.g. r = 3, i = 4 gives "P79".
                const std::string code = "P" + std::to_string(r * 25 + i);
                const std::string name = w("Изделие номер ") + code;
                route.rows.push_back({code, "5" + code, name, w("Шт"), std::to_string(i + 1), "17"});
                // Holds the same row's values in column order; value c is appended to column c,
                // keeping all columns the same length.
                const std::string fields[] = {
                    project::composeDisplayLine(code, name, std::to_string(i + 1), w("Шт")),
                    code,
                    "5" + code,
                    name,
                    std::to_string(i + 1),
                    w("Шт"),
                    "17",
                    ""};
                for (size_t c = 0; c < columns.size(); ++c) columns[c].push_back(fields[c]);
            }
            routes.push_back(std::move(route));
        }
        project::ProjectLists lists;
        // The columns are moved in first and the routes attached after, both into the one
        // ProjectLists.
        lists.replaceAll(std::move(columns));
        lists.setRoutes(std::move(routes));
        return lists;
    }();
    return p;
}

fs::path projectsDir() {
    static const testing::TempFolder dir("routes-bench");
    // Creates an empty ListNmPr in the folder once; the run aborts if it cannot be written.
    static const bool listed = static_cast<bool>(std::ofstream(dir / "ListNmPr"));
    if (!listed) std::abort();
    return dir.path();
}

void BM_SaveProjectWithRoutes(benchmark::State& state) {
    const project::ProjectFiles files(projectsDir());
    // Saves under the same name each iteration, writing over the previous save.
    for (auto _ : state) files.save("Bench", bigProject());
}
BENCHMARK(BM_SaveProjectWithRoutes)->Unit(benchmark::kMillisecond);

void BM_OpenProjectWithRoutes(benchmark::State& state) {
    const project::ProjectFiles files(projectsDir());
    // Saved once before the loop, so every timed open finds the project and its routes on disk.
    files.save("Bench", bigProject());
    for (auto _ : state) {
        project::ProjectLists p;
        if (files.open(p, "Bench")) state.SkipWithError("the route file could not be read");
        benchmark::DoNotOptimize(p.routes().size());
    }
}
BENCHMARK(BM_OpenProjectWithRoutes)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
