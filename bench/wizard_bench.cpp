// Route wizard steps 1 and 2 against a large catalog: a tray whose compatibility list has 5 000 entries and
// kits of 500 entries each, read from files like the real catalog's.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "QuietPorts.h"
#include "core/ports/Ports.h"
#include "core/store/CatalogStore.h"
#include "core/text/Cp1251.h"
#include "core/text/Fields.h"
#include "core/wizard/Lines.h"
#include "core/wizard/RouteWizard.h"

using namespace brenvoll;
using namespace brenvoll::wizard;
namespace fs = std::filesystem;

namespace {

// kCompatible is the number of products in the tray's compatibility list, and kKitEntries is the
// number of parts in each kit file.
constexpr int kCompatible = 5000;
constexpr int kKitEntries = 500;

struct Product {
    std::string code, kind, type, build, role, unit, length;
};

// Code, kind, type, build and role each fill 20 columns, starting at columns 0, 20, 40, 60 and 80,
// and the whole record is padded to 155 columns.
std::string logicRecord(const Product& p) {
    std::string record = text::padRight(p.code, 20) + text::padRight(text::w(p.kind), 20) +
                         text::padRight(text::w(p.type), 20) + text::padRight(text::w(p.build), 20);
    // An empty role becomes "K1" padded to 5 columns followed by "H1", that is "K1   H1".
    record += text::padRight(p.role.empty() ? text::padRight("K1", 5) + "H1" : text::w(p.role), 20);
    return text::padRight(record, 155);
}

// The code with "__part" is padded to 77 columns, then the quantity is right-aligned in 3 columns
// and followed by " pcs". For example, quantity 4 gives "  4 pcs" starting at column 77.
std::string kitEntry(const std::string& code, int quantity) {
    const std::string count = std::to_string(quantity);
    return text::padRight(code + "__part", 77) + std::string(3 - count.size(), ' ') + count + " pcs";
}

void writeList(const fs::path& file, const std::vector<std::string>& lines) {
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    // The stream is binary, so each line ends in exactly "\r\n" with no newline translation.
    for (const auto& line : lines) out << line << "\r\n";
}

// The catalog: a tray, the products of its compatibility list (connectors, accessories, corners, hangers of
// every placement, covers, fasteners) and the kit parts; files under a temporary app folder.
struct BigCatalog {
    fs::path appDir;
    store::CatalogStore store;

    // appDir is declared before store, so it is created before store is constructed from it.
    BigCatalog() : appDir(makeAppDir()), store(appDir) {
        // TRAY is product 0, with a length of "3". The 30 m route therefore takes 10 pieces.
        std::vector<Product> products{{"TRAY", "Лоток", "Прокатный", "", "", "М", "3"}};
        std::vector<std::string> compatible;
        const char* places[] = {"Настенный", "Потолочный", "Напольный", "Настенно-напольный"};
        for (int k = 0; k < kCompatible; ++k) {
            const std::string code = "C" + std::to_string(10000 + k);
            Product p{code, "Аксессуар", "Прокатный", "", "", "Шт", ""};
            // k % 10 chooses the kind. Cases 3 and 4 also set a placement, places[k / 10 % 4]; for
            // example, k = 13 gives places[1]. Cases 7 to 9 keep the defaults.
            switch (k % 10) {
                case 0:
                    p.kind = "Соединитель";
                    break;
                case 1:
                    p.kind = "Угол";
                    break;
                case 2:
                    p.kind = "Переход";
                    break;
                case 3:
                    p.kind = "Подвес", p.type = places[k / 10 % 4], p.build = "Унитарный";
                    break;
                case 4:
                    p.kind = "Подвес", p.type = places[k / 10 % 4], p.build = "Сборный", p.role = "Основа";
                    break;
                case 5:
                    // Covers alternate between the two types: k = 5 gives the first one and k = 15
                    // the second.
                    p.kind = "Крышка", p.type = k % 20 == 5 ? "Прокатный" : "Угол прокат";
                    break;
                case 6:
                    p.kind = "Метиз";
                    break;
                default:
                    break;
            }
            products.push_back(p);
            // Each compatibility entry is the code, an underscore and the code again, for example
            // "C10000_C10000".
            compatible.push_back(code + "_" + code);
        }
        std::vector<std::string> kit, accessoryKit;
        for (int k = 0; k < kKitEntries; ++k) {
            const std::string code = "P" + std::to_string(10000 + k);
            // Parts P10000 to P10499: every third one gets the first kind. Quantities run from 1
            // to 4 in the connection kit and from 1 to 3 in the accessory kit.
            products.push_back({code, k % 3 == 0 ? "Метиз" : "Соединитель", "", "", "", "Шт", ""});
            kit.push_back(kitEntry(code, 1 + k % 4));
            accessoryKit.push_back(kitEntry(code, 1 + k % 3));
        }

        std::vector<text::TreeLine> tree;
        std::vector<std::string> codes, codes1, names, units, lengths, logic, pictures;
        // Each product gets one level-0 tree line. Its name is the same caption, its second code
        // is "1" followed by the code, and its picture path is derived from the code.
        for (const auto& p : products) {
            tree.push_back({0, text::w("Изделие ") + p.code});
            codes.push_back(p.code);
            codes1.push_back("1" + p.code);
            names.push_back(tree.back().text);
            units.push_back(text::w(p.unit));
            lengths.push_back(p.length);
            logic.push_back(logicRecord(p));
            pictures.push_back("Picture\\" + p.code + ".jpg");
        }
        store.setTree(tree);
        store.setList(store::List::TV_Cod, codes);
        store.setList(store::List::TV_Cod1, codes1);
        store.setList(store::List::TV_Name, names);
        store.setList(store::List::TV_Izm, units);
        store.setList(store::List::TV_Dlina, lengths);
        store.setList(store::List::TV_Logik1, logic);
        store.setList(store::List::TV_Path_P1, pictures);

        const fs::path root = appDir / "0_TELVA" / "Structure";
        // These file names match the rows the benchmarks pick: C10000 (row 0) as the connector,
        // C10007 as the accessory, and C10001 as a corner whose connector list names C10010.
        // C10000 and C10010 each have a 500-part kit.
        writeList(root / "Svm" / "TRAY", compatible);
        writeList(root / "Krep" / "C10000_K1", kit);
        writeList(root / "Akses" / "C10007_1", accessoryKit);
        writeList(root / "Svm" / "C10001", {"C10000_", "C10010_", "C10020_"});
        writeList(root / "Krep" / "C10010_K1", kit);
    }
    ~BigCatalog() {
        std::error_code ignored;
        // The error_code overload is used so that a failed removal at exit is ignored instead of
        // throwing.
        fs::remove_all(appDir, ignored);
    }

    static fs::path makeAppDir() {
        std::string pattern = (fs::temp_directory_path() / "wizard-bench-XXXXXX").string();
        // mkdtemp replaces the XXXXXX in place and creates a unique folder. If that fails, the
        // benchmark aborts rather than running with no folder.
        if (!mkdtemp(pattern.data())) std::abort();
        return pattern;
    }
};

BigCatalog& bigCatalog() {
    // One catalog is built on the first call and shared by every benchmark in this file.
    static BigCatalog catalog;
    return catalog;
}

size_t rowWithCode(const StringList& list, const std::string& code) {
    // This is a linear search over the decoded pick lines. It aborts when the code is missing, so
    // a benchmark never goes on with a wrong row.
    for (size_t i = 0; i < list.size(); ++i)
        if (ReadPickLine(list[i]).code == code) return i;
    std::abort();
}

// A wizard with the tray picked and a route of 30 m (10 pieces, 9 joints).
struct Wizard {
    testing::QuietPrompter prompter;
    testing::AnyPicture pictures;
    RouteWizard wizard{bigCatalog().store, prompter, pictures};

    Wizard() {
        // The first entry of each combo box is selected, then the tray type is chosen and row 0,
        // the tray, is picked before the length is entered.
        wizard.controls.select("ComBox_11", 0);
        wizard.controls.select("ComBox_Cover", 0);
        wizard.stepOne.ChooseTrayType();
        wizard.stepOne.PickTray("TV_Pict11", 0);
        wizard.controls.setText("MaskEd_Dlina", "30");
    }
    // The order matters: the connector list is filled only by ConfirmTray, and step 2 starts only
    // after the connector is confirmed.
    void confirmTrayAndConnector() {
        wizard.stepOne.ConfirmTray();
        wizard.stepOne.PickConnector("TV_Pict14", rowWithCode(wizard.TV_Pict14, "C10000"), true);
        wizard.stepOne.ConfirmConnector();
        wizard.stepOne.GoToStep2();
    }
};

void BM_ConfirmTray(benchmark::State& state) {
    Wizard w;
    for (auto _ : state) {
        w.wizard.stepOne.ConfirmTray();
        benchmark::DoNotOptimize(w.wizard.TV_Pict21.size());
        w.wizard.stepOne.CancelStep1();  // the tray choice again, as a user would before the next "OK"
    }
    // The counter records how many accessory rows the tray's compatibility list produced.
    state.counters["accessories"] = static_cast<double>(w.wizard.TV_Pict21.size());
}
BENCHMARK(BM_ConfirmTray)->Unit(benchmark::kMillisecond);

void BM_ConfirmConnector(benchmark::State& state) {
    Wizard w;
    w.wizard.stepOne.ConfirmTray();
    w.wizard.stepOne.PickConnector("TV_Pict14", rowWithCode(w.wizard.TV_Pict14, "C10000"), true);
    // ConfirmConnector is repeated on the same pick, with no cancel between runs.
    for (auto _ : state) {
        w.wizard.stepOne.ConfirmConnector();
        benchmark::DoNotOptimize(w.wizard.TV_Virt_Speka1.size());
    }
    // The rows in both result lists are added together to report how much output the confirmation
    // produced.
    state.counters["rows"] =
        static_cast<double>(w.wizard.TV_Virt_Speka1.size() + w.wizard.TV_Metiz_11.size());
}
BENCHMARK(BM_ConfirmConnector)->Unit(benchmark::kMillisecond);

// The accessory kit merged into groups that already hold the same 500 parts, so every entry scans them; the
// undo between runs keeps the groups the same size.
void BM_ConfirmAccessory(benchmark::State& state) {
    Wizard w;
    w.confirmTrayAndConnector();
    RouteWizard& r = w.wizard;
    const size_t row = rowWithCode(r.TV_Pict21, "C10007");
    // This setup run fills the groups with the kit's parts before timing starts.
    r.stepTwo.PickAccessory(row);
    r.stepTwo.FilterCount("2");
    r.stepTwo.ConfirmAccessory();
    r.stepTwo.AddNextAccessory();
    // Each run picks, confirms, undoes and moves on, so every iteration starts from the same
    // state.
    for (auto _ : state) {
        r.stepTwo.PickAccessory(row);
        r.stepTwo.ConfirmAccessory();
        benchmark::DoNotOptimize(r.TV_Virt_Speka_21.size());
        r.stepTwo.UndoAccessory();
        r.stepTwo.AddNextAccessory();
    }
    state.counters["rows"] = static_cast<double>(r.TV_Virt_Speka_21.size() + r.TV_Virt_Speka_22.size());
}
BENCHMARK(BM_ConfirmAccessory)->Unit(benchmark::kMillisecond);

// A corner, then its connector with a 500-entry connection kit.
void BM_ConfirmCornerAndConnector(benchmark::State& state) {
    Wizard w;
    w.confirmTrayAndConnector();
    RouteWizard& r = w.wizard;
    const size_t row = rowWithCode(r.TV_Pict21, "C10001");
    r.stepTwo.FilterCount("2");
    size_t rows = 0;
    for (auto _ : state) {
        r.stepTwo.PickAccessory(row);
        r.stepTwo.ConfirmAccessory();
        // The corner's connector list is looked up again each time, because confirming the corner
        // fills it anew.
        r.stepTwo.PickAccessoryConnector(rowWithCode(r.TV_Pict22, "C10010"));
        r.stepTwo.ConfirmAccessoryConnector();
        // The size is taken before UndoAccessory, which would shrink the lists.
        rows = r.TV_Virt_Speka_21.size() + r.TV_Virt_Speka_22.size();
        r.stepTwo.UndoAccessory();
        r.stepTwo.AddNextAccessory();
    }
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_ConfirmCornerAndConnector)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
