// The bill of materials on a project of 20 000 rows: the .xlsx file with the catalog's figures and the
// totals.
#include <benchmark/benchmark.h>

#include <string>

#include "CatalogBuilder.h"
#include "TempFolder.h"
#include "core/excel/ExportRows.h"
#include "core/excel/XlsxFile.h"
#include "core/project/ProjectLists.h"
#include "core/project/Totals.h"
#include "core/text/Cp1251.h"

using namespace brenvoll;

namespace {

// Counts every row, comments included; with a comment at each r divisible by 40, 500 of the 20 000
// rows are comments and 19 500 are products.
constexpr int kRows = 20000;
constexpr int kProducts = 5000;

// Distinct k gives distinct codes, e.g. k = 7 gives "PLN-107.50", so the project rows below carry
// exactly the codes the catalog was built with.
std::string codeOf(int k) {
    return "PLN-" + std::to_string(100 + k) + ".50";
}

// Products with realistic names and figures; every 50th has none.
const store::CatalogStore& catalog() {
    // Built once on the first call and then shared by bigProject and both benchmarks; with
    // figures, k = 51 gets weight "1,1" and price "151,40", written with decimal commas.
    static const store::CatalogStore store = [] {
        testing::CatalogBuilder builder;
        for (int k = 0; k < kProducts; ++k) {
            const bool figures = k % 50 != 0;
            builder.add({.code = codeOf(k),
                         .name = "Лоток прокатный перфорированный " + std::to_string(k) + "х50, L=3 м",
                         .unit = k % 3 == 0 ? "М" : "Шт",
                         .length = "3",
                         .weight = figures ? "1," + std::to_string(k % 10) : "",
                         .price = figures ? std::to_string(100 + k) + ",40" : "",
                         .volume = figures ? "0,0025" : ""});
        }
        return builder.build();
    }();
    return store;
}

// Products with whole and decimal quantities, a comment every 40 rows, a note now and then.
const project::ProjectLists& bigProject() {
    // Built once; building it calls catalog(), so the catalog always exists before any project row
    // is made.
    static const project::ProjectLists project = [] {
        project::ProjectLists p;
        for (int r = 0; r < kRows; ++r) {
            if (r % 40 == 0) {
                p.append(project::commentRow(text::w("Участок ") + std::to_string(r / 40)));
                continue;
            }
            // 7 and 5000 share no factor, so rows 0 to 4999 reach every product once and row r +
            // 5000 repeats row r's product, e.g. r = 1001 gives 7007 % 5000 = 2007.
            const int k = (r * 7) % kProducts;
            const std::string quantity =
                r % 4 == 0 ? std::to_string(r % 30) + ",5" : std::to_string(1 + r % 30);
            const std::string name(catalog().caption(k));
            const std::string unit(catalog().Entry(store::List::TV_Izm, k));
            // The note "на склад" goes on rows with r divisible by 5, e.g. r = 5, but not on r =
            // 40, which became a comment above.
            p.append({project::composeDisplayLine(codeOf(k), name, quantity, unit), codeOf(k),
                      "0" + std::to_string(511000 + k), name, quantity, unit, std::to_string(k),
                      r % 5 == 0 ? text::w("на склад") : ""});
        }
        return p;
    }();
    return project;
}

void BM_SaveXlsx(benchmark::State& state) {
    // Exported once outside the loop, so only saveXlsx is timed, writing the same file path on
    // every iteration.
    const excel::ExportRows rows = excel::exportRows(bigProject(), catalog());
    testing::TempFolder folder("bom-bench");
    for (auto _ : state) excel::saveXlsx(rows, folder / "project.xlsx");
}
BENCHMARK(BM_SaveXlsx)->Unit(benchmark::kMillisecond);

void BM_Totals(benchmark::State& state) {
    const project::ProjectLists& project = bigProject();
    // DoNotOptimize keeps the totals from being discarded as unused.
    for (auto _ : state) benchmark::DoNotOptimize(project::computeTotals(project, catalog()));
}
BENCHMARK(BM_Totals)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
