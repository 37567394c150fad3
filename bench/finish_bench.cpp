// The route wizard's finish: seven groups of 2 000 rows each merged into a project of 20 000 rows.
#include <benchmark/benchmark.h>

#include <string>

#include "QuietPorts.h"
#include "core/ports/Ports.h"
#include "core/project/ProjectLists.h"
#include "core/store/CatalogStore.h"
#include "core/text/Cp1251.h"
#include "core/wizard/RouteWizard.h"

using namespace brenvoll;
using namespace brenvoll::wizard;

namespace {

constexpr int kGroupRows = 2000;
constexpr int kProjectRows = 20000;

// Codes repeat within a group and across groups, so that about half the rows merge; every tenth row is a
// metre row that merges as a real number.
void fillGroups(RouteWizard& s) {
    Group* groups[] = {&s.TV_Virt_Speka, &s.TV_Virt_Speka1,   &s.TV_Virt_Speka_21, &s.TV_Virt_Speka_31,
                       &s.TV_Metiz_11,   &s.TV_Virt_Speka_22, &s.TV_Virt_Speka_32};
    const std::string name = text::w("Изделие для трассы номер ");
    int g = 0;
    for (Group* group : groups) {
        GroupClear(*group);
        for (int r = 0; r < kGroupRows; ++r) {
            const int k = (g * kGroupRows + r) % (kGroupRows * 7 / 2);
            const std::string code = "W" + std::to_string(100000 + k);
            const bool metres = k % 10 == 0;
            GroupAppend(*group, {"line", code, "1" + code, name + std::to_string(k), metres ? "7,5" : "12",
                                 text::w(metres ? "М" : "Шт"), std::to_string(k)});
        }
        ++g;
    }
}

project::ProjectLists bigProject() {
    project::ProjectLists project;
    for (int r = 0; r < kProjectRows; ++r) {
        const std::string code = "W" + std::to_string(100000 + r % 9000);
        project.append({project::composeDisplayLine(code, "Old", "3", "M"), code, "1" + code, "Old", "3", "M",
                        std::to_string(r), ""});
    }
    return project;
}

void runFinish(benchmark::State& state, bool deleteOld) {
    const store::CatalogStore catalog;
    testing::QuietPrompter prompter;
    testing::AnyPicture pictures;
    RouteWizard wizard(catalog, prompter, pictures);
    const project::ProjectLists original = bigProject();
    for (auto _ : state) {
        state.PauseTiming();
        project::ProjectLists project = original;
        fillGroups(wizard);
        wizard.controls.setChecked("RBut_1", !deleteOld);
        wizard.controls.setChecked("RBut_2", deleteOld);
        state.ResumeTiming();

        wizard.finish.BeginFinish(project);
        wizard.finish.But_Yes1Click();
        wizard.finish.But_Yes2Click();
        if (!wizard.finish.EndFinish(project)) state.SkipWithError("nothing transferred");
        benchmark::DoNotOptimize(project.size());

        state.PauseTiming();
        project = project::ProjectLists();  // freed outside the measurement
        state.ResumeTiming();
    }
}

// The project keeps its 20 000 lines: the wizard's rows are staged and appended after them.
void BM_FinishKeepingTheProject(benchmark::State& state) {
    runFinish(state, false);
}
// The project's lines are deleted first.
void BM_FinishReplacingTheProject(benchmark::State& state) {
    runFinish(state, true);
}

}  // namespace

BENCHMARK(BM_FinishKeepingTheProject)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FinishReplacingTheProject)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
