// Times the program's start-up on a large catalog against a 100-node one, and the contents tree: filling the
// tree and pickers after loading, and showing the "Каталог" tab with the tree painted once the main window is
// up. Each start-up runs in a process of its own, as a user's does; every figure is the median of several.
//   brenvoll-treetime [APP_DIR [RUNS]]   (default: synthetic catalogs made with brenvoll-gencat --synthetic)
#include <QApplication>
#include <QTabWidget>
#include <QTreeView>
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "SyntheticCatalog.h"
#include "gui/browser/CatalogTab.h"
#include "gui/main/StartUp.h"
#include "gui/main/TMainForm.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

class Quiet final : public brenvoll::Prompter, public brenvoll::ProgressSink {
  public:
    void message(std::string_view) override {}
    void error(std::string_view text) override {
        std::fprintf(stderr, "error: %.*s\n", int(text.size()), text.data());
    }
    bool ask(std::string_view) override { return false; }
    void beep() override {}
    void status(std::string_view) override {}
    void step() override {}
};

// What one start-up measures, in the order printed.
struct Figures {
    int nodes = 0;
    int topLevelRows = 0;
    std::array<double, 4> ms{};  // start-up, tree and pickers filled, tab opened, tab painted again
};

// One start-up in this process: prints its figures on one line for the process that runs it.
int measureOnce(int argc, char* argv[], const fs::path& app) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);

    Quiet quiet;
    brenvoll::NoPause noPause;
    brenvoll::ui::StartOptions options;
    options.appDir = fs::absolute(app);
    options.cwd = options.appDir;
    options.prompter = &quiet;
    options.pause = &noPause;
    options.progressObserver = &quiet;

    Figures f;
    const auto start = Clock::now();
    auto program = brenvoll::ui::StartUp(options);
    f.ms[0] = msSince(start);
    brenvoll::ui::TMainForm& main = *program->mainForm;
    main.grab();  // the main window's first paint, on the route wizard's tab

    // The user opens the catalog tab: layout and the first paint of the tree.
    const auto open = Clock::now();
    main.pageControl()->setCurrentWidget(main.pageControl()->findChild<QWidget*>("Catalog"));
    main.grab();
    f.ms[2] = msSince(open);

    // What the tab does after loading (the tree model and both pickers), timed alone.
    const auto refill = Clock::now();
    main.catalogTab()->catalogLoaded(std::nullopt);
    f.ms[1] = msSince(refill);
    const auto repaint = Clock::now();
    main.grab();
    f.ms[3] = msSince(repaint);

    f.nodes = program->context.workspace.store.nodeCount();
    f.topLevelRows = main.findChild<QTreeView*>("TreeView1")->model()->rowCount();
    std::printf("%d %d %f %f %f %f\n", f.nodes, f.topLevelRows, f.ms[0], f.ms[1], f.ms[2], f.ms[3]);
    return 0;
}

// Runs this tool on app in a fresh process, runs times; the median of each figure.
Figures medianOfRuns(const fs::path& self, const fs::path& app, int runs) {
    std::vector<Figures> all;
    const std::string command = "'" + self.string() + "' --once '" + app.string() + "'";
    for (int k = 0; k < runs; ++k) {
        FILE* child = ::popen(command.c_str(), "r");
        Figures f;
        const bool read = child && std::fscanf(child, "%d %d %lf %lf %lf %lf", &f.nodes, &f.topLevelRows,
                                               &f.ms[0], &f.ms[1], &f.ms[2], &f.ms[3]) == 6;
        if (child) ::pclose(child);
        if (!read) {
            std::fprintf(stderr, "a start-up on %s failed\n", app.c_str());
            std::exit(1);
        }
        all.push_back(f);
    }
    Figures median = all.front();
    for (size_t i = 0; i < median.ms.size(); ++i) {
        std::vector<double> values;
        for (const auto& f : all) values.push_back(f.ms[i]);
        std::sort(values.begin(), values.end());
        const size_t n = values.size();
        median.ms[i] = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    }
    return median;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc == 3 && std::string(argv[1]) == "--once") return measureOnce(argc, argv, argv[2]);

    const fs::path app = brenvoll::testing::syntheticCatalog(std::min(argc, 2), argv, BRENVOLL_GENCAT);
    const fs::path small = brenvoll::testing::syntheticCatalog(1, argv, BRENVOLL_GENCAT, 100);
    if (app.empty() || small.empty()) return 1;
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
    std::error_code ec;
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (ec) self = fs::absolute(argv[0]);

    const Figures large = medianOfRuns(self, app, runs);
    const Figures few = medianOfRuns(self, small, runs);
    std::printf("nodes: %d, top-level rows: %d; medians of %d start-ups, each in a process of its own\n",
                large.nodes, large.topLevelRows, runs);
    std::printf("start-up with loading, no pauses:           %8.1f ms\n", large.ms[0]);
    std::printf("tree and pickers filled after loading:      %8.1f ms\n", large.ms[1]);
    std::printf("catalog tab opened, tree painted:           %8.1f ms\n", large.ms[2]);
    std::printf("tab painted again after refilling:          %8.1f ms\n", large.ms[3]);
    std::printf(
        "start-up on %d nodes:                      %8.1f ms (the large catalog's takes %.2f x as long)\n",
        few.nodes, few.ms[0], large.ms[0] / few.ms[0]);
    return 0;
}
