// The project as a PDF file, 20 000 rows with the catalog's figures: measuring, paging and painting through
// the toolkit's PDF writer.
#include <benchmark/benchmark.h>

#include <QDate>
#include <QGuiApplication>
#include <optional>
#include <string>

#include "TempFolder.h"
#include "core/excel/ExportRows.h"
#include "core/text/Cp1251.h"
#include "gui/excel/ProjectPrint.h"

using namespace brenvoll;

namespace {

// Builds 20 000 rows. Every 40th, from r = 0, is a section heading, which makes 500 headings. k =
// r*7 % 5000 spreads the product numbers: r = 3 gives k = 21, code "PLN-121.50" and quantity 4.
excel::ExportRows bigProject() {
    excel::ExportRows rows;
    for (int r = 0; r < 20000; ++r) {
        if (r % 40 == 0) {
            rows.push_back({"--------", "--------", text::w("Участок ") + std::to_string(r / 40), "----",
                            "--------------", " "});
            continue;
        }
        const int k = (r * 7) % 5000;
        // Every tenth name is long enough to wrap in its column.
        const std::string name = r % 10 == 0
                                     ? "Лоток прокатный перфорированный с крышкой и перегородкой " +
                                           std::to_string(k) + "х50, L=3 м, оцинкованный"
                                     : "Лоток прокатный перфорированный " + std::to_string(k) + "х50, L=3 м";
        const int quantity = 1 + r % 30;
        rows.push_back({"PLN-" + std::to_string(100 + k) + ".50", "0" + std::to_string(511000 + k),
                        text::w(name), text::w(k % 3 == 0 ? "М" : "Шт"), std::to_string(quantity),
                        r % 5 == 0 ? text::w("на склад") : ""});
        // Every 50th product lacks its price.
        rows.back().figures = project::RowFigures{
            .quantity = quantity,
            .unitMass = 1 + k % 10 / 10.0,
            .unitPrice = k % 50 == 0 ? std::nullopt : std::optional<double>(100 + k + 0.4),
            .unitVolume = 0.0025};
    }
    return rows;
}

void BM_SaveProjectPdf(benchmark::State& state) {
    const excel::ExportRows rows = bigProject();
    // The PDF goes into a temporary folder, and each iteration overwrites the same file.
    testing::TempFolder folder("pdf-bench");
    // A fixed title and date keep the output the same whatever the day of the run.
    for (auto _ : state) ui::saveProjectPdf(rows, {"Бенчмарк", QDate(2025, 1, 15)}, folder / "project.pdf");
}
// Three iterations, reported in milliseconds.
BENCHMARK(BM_SaveProjectPdf)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    // Always offscreen here, unlike the tools, which honour a set QT_QPA_PLATFORM. The application
    // must exist before any font is measured.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
