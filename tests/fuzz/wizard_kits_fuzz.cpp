// The route wizard's kit and compatibility files hold any bytes, and so do the length, count and spacing the
// user types: steps 1 and 2 and the finish run over them, and each operation either refuses with an error or
// leaves the wizard usable.
#include <cstdlib>
#include <optional>

#include "CatalogBuilder.h"
#include "FilePictureProbe.h"
#include "FuzzSupport.h"
#include "core/project/ProjectLists.h"
#include "core/text/Cp1251.h"
#include "core/text/Errors.h"
#include "core/text/ListFile.h"
#include "core/wizard/Lines.h"
#include "core/wizard/RouteWizard.h"

using namespace brenvoll;
namespace fs = std::filesystem;

namespace {

// The parts of an input, in this order; the last holds the typed length, count and spacing, one a line.
constexpr const char* kFuzzedFiles[] = {"Structure/Svm/LP100", "Structure/Krep/SP1_K1",
                                        "Structure/Akses/AKS1_1", "Structure/Svm/UG90",
                                        "Structure/Krep/SU1_U1"};
// The input is cut into one part per fuzzed file plus one more, so kFiles + 1 parts in all; the
// extra last part holds the typed values.
constexpr size_t kFiles = std::size(kFuzzedFiles);

// Built once per process and kept in a static, so every run writes its fuzzed files into the same
// catalog root. The catalog has a tray LP100 carrying kit K1, a corner UG90 carrying kit U1,
// connectors, a cover, accessories and a wall hanger.
const store::CatalogStore& catalog() {
    static const store::CatalogStore store = [] {
        testing::CatalogBuilder c(fuzz::scratchFolder() / "wizard");
        c.heading("Лотки");
        c.add({.code = "LP100",
               .name = "Tray",
               .unit = "М",
               .length = "3",
               .kind = "Лоток",
               .type = "Прокатный",
               .kit = "K1",
               .hanger = "H1",
               .level = 1});
        c.add({.code = "KR100",
               .name = "Cover",
               .unit = "М",
               .length = "3",
               .kind = "Крышка",
               .type = "Прокатный",
               .level = 1});
        for (const char* code : {"SP1", "SU1", "PLATE"})
            c.add({.code = code, .name = code, .unit = "Шт", .kind = "Соединитель", .level = 1});
        c.add({.code = "BOLT", .name = "Bolt", .unit = "Шт", .kind = "Метиз", .level = 1});
        c.add({.code = "AKS1", .name = "Cap", .unit = "Шт", .kind = "Аксессуар", .level = 1});
        c.add(
            {.code = "STRIP", .name = "Strip", .unit = "М", .length = "3", .kind = "Аксессуар", .level = 1});
        c.add({.code = "UG90", .name = "Corner", .unit = "Шт", .kind = "Угол", .kit = "U1", .level = 1});
        c.add({.code = "HW",
               .name = "Hanger",
               .unit = "Шт",
               .kind = "Подвес",
               .type = "Настенный",
               .build = "Унитарный",
               .level = 1});
        // Each listed code gets a file under Pictur0, and BLANK gets a picture of its own.
        for (const char* code :
             {"LP100", "KR100", "SP1", "SU1", "PLATE", "BOLT", "AKS1", "STRIP", "UG90", "HW"})
            c.rawFile(std::string("Pictur0\\") + code + ".jpg", "picture");
        c.rawFile("BLANK\\Pict_BLANK.jpg", "blank");
        return c.build();
    }();
    return store;
}

// Runs one operation; an error the user is shown ends nothing.
template <typename Operation>
void run(Operation&& operation) {
    // Only AppError is caught here. Any other exception escapes the fuzz target and fails the run.
    try {
        operation();
    } catch (const AppError&) {
    }
}

// Returns the first row whose pick line has the given code, or nullopt when no row does. Because
// of the nullopt case, PickTray runs only when LP100 is actually listed.
std::optional<size_t> rowOf(const wizard::StringList& list, std::string_view code) {
    for (size_t i = 0; i < list.size(); ++i)
        if (wizard::ReadPickLine(list[i]).code == code) return i;
    return std::nullopt;
}

// Every matching index is selected in turn, so with duplicate items the last one stays selected.
// If the item is absent, the combo keeps its current selection.
void selectItem(wizard::RouteWizard& wiz, const char* combo, const std::string& item) {
    const auto& items = wiz.controls.items(combo);
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i] == item) wiz.controls.select(combo, static_cast<int>(i));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 65536) return 0;
    const auto parts = fuzz::splitInput(data, size, kFiles + 1);
    const store::CatalogStore& store = catalog();
    static fuzz::FileSet files;
    // The static FileSet rewrites a file only when its bytes changed since the last run.
    for (size_t k = 0; k < kFiles; ++k) files.put(store.rootDir() / kFuzzedFiles[k], parts[k]);
    // Each entry read directly too, as the catalog check reads it.
    for (size_t k = 0; k < kFiles; ++k)
        for (const auto& entry : text::parsePlainList(parts[k])) {
            (void)wizard::KitEntryCode(entry);
            run([&] { (void)wizard::KitEntryQty(entry); });
        }
    // Resizing to three gives empty strings for missing lines. An empty length becomes "10", while
    // the count and spacing may stay empty and are passed on as typed.
    auto typed = text::parsePlainList(parts[kFiles]);
    typed.resize(3);
    const std::string length = typed[0].empty() ? "10" : typed[0];

    fuzz::SilentPrompter prompter;
    testing::FilePictureProbe pictures;
    wizard::RouteWizard wiz(store, prompter, pictures);
    // The typed spacing, the third typed line, is set before step 1 runs.
    wiz.controls.setText("MaskEd_31", typed[2]);
    selectItem(wiz, "ComBox_11", text::w("Прокатный"));
    run([&] { wiz.stepOne.ChooseTrayType(); });
    if (const auto tray = rowOf(wiz.TV_Pict11, "LP100"))
        run([&] { wiz.stepOne.PickTray("TV_Pict11", tray); });
    wiz.controls.setText("MaskEd_Dlina", length);
    run([&] { wiz.stepOne.ConfirmTray(); });
    // At most three connectors are picked, with the flag alternating: rows 0 and 2 get true, row 1
    // gets false.
    for (size_t r = 0; r < std::min<size_t>(wiz.TV_Pict14.size(), 3); ++r)
        run([&] { wiz.stepOne.PickConnector("TV_Pict14", r, r % 2 == 0); });
    run([&] { wiz.stepOne.ConfirmConnector(); });
    run([&] { wiz.stepOne.GoToStep2(); });
    // Up to four accessories are tried, each with the second typed line as both count filter and
    // metres. After the third accessory, at r == 2, it is undone again.
    for (size_t r = 0; r < std::min<size_t>(wiz.TV_Pict21.size(), 4); ++r) {
        run([&] { wiz.stepTwo.PickAccessory(r); });
        run([&] { wiz.stepTwo.FilterCount(typed[1]); });
        run([&] { wiz.stepTwo.EnterMetres(typed[1]); });
        run([&] { wiz.stepTwo.ConfirmAccessory(); });
        if (!wiz.TV_Pict22.empty()) {
            run([&] { wiz.stepTwo.PickAccessoryConnector(0); });
            run([&] { wiz.stepTwo.ConfirmAccessoryConnector(); });
        }
        if (r == 2) run([&] { wiz.stepTwo.UndoAccessory(); });
    }
    run([&] { wiz.stepTwo.GoToStep3(); });
    project::ProjectLists project;
    // The project starts with one eight-column row, so the finish merges into a project that is
    // not empty.
    project.append({"x", "LP100", "1LP100", "Tray", "1,5", "M", "1", ""});
    run([&] { wiz.finish.BeginFinish(project); });
    run([&] { (void)wiz.finish.But_Yes1Click(); });
    run([&] { (void)wiz.finish.EndFinish(project); });
    // Whatever the finish did or refused, every list must still have one entry per project row.
    for (const auto& list : project.lists())
        if (list.size() != project.size()) std::abort();
    return 0;
}
