// Project folders: the name list and the eight files of a saved project hold any bytes. Opening either
// refuses with an error or gives lists in step; what opened saves and opens again unchanged; deleting a
// listed name removes that name's line and nothing else.
#include <algorithm>
#include <cstdlib>

#include "FuzzSupport.h"
#include "core/project/ProjectFiles.h"
#include "core/text/Errors.h"

using namespace brenvoll;
namespace fs = std::filesystem;

namespace {

void require(bool condition) {
    if (!condition) std::abort();
}

constexpr const char* kFiles[] = {"TVSumm",  "TV_Name", "TV_Kol",   "TV_Cod",
                                  "TV_Cod1", "TV_Izm",  "TV_Index", "TV_Prim"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 65536) return 0;
    const auto parts = fuzz::splitInput(data, size, 9);
    const fs::path dir = fuzz::scratchFolder() / "Projects";
    static fuzz::FileSet written;
    written.put(dir / "ListNmPr", parts[0]);
    for (size_t k = 0; k < 8; ++k) written.put(dir / "P" / kFiles[k], parts[k + 1]);
    // Saving and deleting change the files: a run that does either leaves them to be written afresh.
    const unsigned char changes = size > 0 ? data[size - 1] : 0;

    const project::ProjectFiles files(dir);
    fuzz::SilentPrompter prompter;
    project::SpecMesDialog dialog;
    files.beginOpen(dialog);
    const std::vector<std::string> names = dialog.names();
    for (size_t i = 0; i < std::min<size_t>(names.size(), 4); ++i) {
        project::ProjectLists project;
        dialog.pick(i);
        files.confirmOpen(project, dialog, prompter);
        if (dialog.isOpen()) continue;  // refused with an error box
        const auto opened = project.lists();
        for (const auto& list : opened) require(list.size() == project.size());
        if (changes & 1) {
            written.forget();
            files.save(names[i], project);
            require(files.load(names[i]) == opened);
        }
        files.beginOpen(dialog);
    }
    dialog.close();

    files.beginDelete(dialog);
    if (!names.empty() && (changes & 2)) {
        written.forget();
        const size_t k = size % names.size();
        dialog.pick(k);
        files.confirmDelete(dialog, prompter);
        auto expected = names;
        expected.erase(expected.begin() + static_cast<std::ptrdiff_t>(k));
        require(dialog.names() == expected);
        require(files.readNameList() == expected);
    }
    return 0;
}
