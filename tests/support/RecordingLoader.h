#pragma once
// A page display for tests: it records what it is asked to show and fails on chosen files, and a catalog's
// page files named after their node so that a test can tell them apart.
#include <set>
#include <string>
#include <vector>

#include "core/browser/PageLoader.h"
#include "core/store/CatalogStore.h"
#include "core/text/Cp1251.h"
#include "core/text/Errors.h"

namespace brenvoll::testing {

// Page files of node k: Text\tK_N.rtf for tab N and Picture\pK_N.jpg for slot N (N 1-based).
inline std::string textPath(int node, int tab) {
    return "Text\\t" + std::to_string(node) + "_" + std::to_string(tab) + ".rtf";
}
inline std::string picturePath(int node, int slot) {
    return "Picture\\p" + std::to_string(node) + "_" + std::to_string(slot) + ".jpg";
}

// Every node of the catalog gets the page files above in all six text and picture lists.
inline void namePageFilesByNode(store::CatalogStore& catalog) {
    using store::List;
    for (int tab = 0; tab < 6; ++tab) {
        std::vector<std::string> texts, pictures;
        for (int k = 0; k < catalog.nodeCount(); ++k) {
            texts.push_back(textPath(k, tab + 1));
            pictures.push_back(picturePath(k, tab + 1));
        }
        catalog.setList(static_cast<List>(static_cast<int>(List::TV_Path_T1) + tab), texts);
        catalog.setList(static_cast<List>(static_cast<int>(List::TV_Path_P1) + tab), pictures);
    }
}

class RecordingLoader final : public browser::PageLoader {
  public:
    std::vector<std::string> calls;  // "text PATH" or "picture N PATH" (N 1-based), successful or not
    std::set<std::string> broken;    // paths that fail
    std::string text;                // what REdMain shows
    std::string pictures[6];         // what Image1 … Image6 show

    void loadText(const std::string& path) override {
        calls.push_back("text " + path);
        fail(path);
        text = path;
    }
    void loadPicture(int slot, const std::string& path) override {
        calls.push_back("picture " + std::to_string(slot + 1) + " " + path);
        fail(path);
        pictures[slot] = path;
    }

  private:
    void fail(const std::string& path) const {
        if (broken.count(path)) throw FileError(text::w("Не удаётся открыть файл \"") + path + "\"");
    }
};

}  // namespace brenvoll::testing
