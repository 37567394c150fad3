// Step 3's load check made again, as the window does after every operation: goal at most 1 ms a time, on a
// catalog of 50 000 nodes with an assembled hanger of a long kit in the kit view.
#include <benchmark/benchmark.h>

#include <optional>
#include <string>

#include "CatalogBuilder.h"
#include "QuietPorts.h"
#include "core/text/Cp1251.h"
#include "core/text/Fields.h"
#include "core/wizard/Lines.h"
#include "core/wizard/RouteWizard.h"

using namespace brenvoll;
using brenvoll::testing::CatalogBuilder;

namespace {

// Two named products plus P-2 to P-49999 make exactly this many nodes.
constexpr int kNodes = 50000;
constexpr int kKitEntries = 40;

// store is declared before wizard, so it is built first; the wizard sits in an optional so it can
// be emplaced in the constructor body once store, prompter and pictures exist.
struct Route {
    store::CatalogStore store;
    testing::QuietPrompter prompter;
    testing::AnyPicture pictures;
    std::optional<wizard::RouteWizard> wizard;

    static store::CatalogStore build() {
        CatalogBuilder catalog;
        catalog.add({.code = "T-300",
                     .name = "Лоток 300",
                     .unit = "М",
                     .length = "3",
                     .weight = "3,2",
                     .kind = "Лоток",
                     .type = "Прокатный",
                     .load = "1,0=150 1,5=100 2,0=75 2,5=48 3,0=33"});
        catalog.add({.code = "K-300", .name = "Крышка 300", .unit = "М", .weight = "2,4", .kind = "Крышка"});
        // Starts at 2 so the two products above complete the count; every third node has a load,
        // e.g. k = 3 gives "83", and the others have none.
        for (int k = 2; k < kNodes; ++k) {
            const std::string code = "P-" + std::to_string(k);
            catalog.add({.code = code,
                         .name = "Деталь " + code,
                         .unit = "Шт",
                         .weight = "0,5",
                         .kind = "Подвес",
                         .load = k % 3 == 0 ? std::to_string(80 + k % 50) : ""});
        }
        return catalog.build();
    }

    Route() : store(build()) {
        wizard.emplace(store, prompter, pictures);
        wizard::RouteWizard& s = *wizard;
        s.Tray_Code = "T-300";
        for (int idx : {0, 1}) {
            // The first two entries of TV_Cod become two 12-unit rows of the group.
            const std::string code(store.Entry(store::List::TV_Cod, idx));
            wizard::GroupAppend(s.TV_Virt_Speka,
                                {code, code, "1" + code, code, "12", text::w("М"), std::to_string(idx)});
        }
        for (int k = 0; k < kKitEntries; ++k) {
            // Steps back by 7 from the last node: P-49999, P-49992, and at k = 39 P-49726, so
            // every kit entry names a node present in the catalog.
            const std::string code = "P-" + std::to_string(kNodes - 1 - k * 7);
            s.TV_Norm_Soed3.push_back(wizard::MakeKitViewLine(code, "part", text::w("1   Шт")));
        }
        s.controls.setText("MaskEd_31", "1,80");
        s.controls.setText("Ed_CableLoad", "60");
    }
};

// The route is built once, so each iteration times only the refresh; the hanger text is read and
// kept alive so the refresh's result cannot be dropped.
void BM_LoadCheckRefresh(benchmark::State& state) {
    Route route;
    for (auto _ : state) {
        route.wizard->stepThree.LoadCheckRefresh();
        benchmark::DoNotOptimize(route.wizard->controls.text("LoadCheck_Hanger"));
    }
}
BENCHMARK(BM_LoadCheckRefresh)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
