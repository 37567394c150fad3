// The source tree's folders in their order, lowest first: a file may include from its own folder and from the
// folders below it, never from one above, so that the logic never leans on a window and a subsystem never on
// the one that uses it. A new folder has to take its place here.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const std::vector<std::string> kFolderOrder = {
    // The logic: standard C++, no window.
    "core/text", "core/controls", "core/ports", "core/store/platform", "core/store", "core/browser",
    "core/project", "core/search", "core/excel", "core/wizard", "core/check", "core/app",
    // The spreadsheet application's backend, then the windows; the main window is the roof.
    "gui/excel/lo", "gui/common", "gui/search", "gui/browser", "gui/excel", "gui/project", "gui/wizard",
    "gui/main"};

int rankOf(const std::string& folder) {
    const auto found = std::find(kFolderOrder.begin(), kFolderOrder.end(), folder);
    return found == kFolderOrder.end() ? -1 : static_cast<int>(found - kFolderOrder.begin());
}

TEST(SourceLayers, NoFolderIncludesAFolderAboveIt) {
    const fs::path src = BRENVOLL_SOURCE_DIR;
    const std::regex include(R"re(#include "([^"]+)/[^/"]+")re");
    std::vector<std::string> upward, unplaced;
    size_t files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        const auto extension = entry.path().extension();
        if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h")) continue;
        ++files;
        const std::string folder = entry.path().parent_path().lexically_relative(src).generic_string();
        const int rank = rankOf(folder);
        if (rank < 0) {
            unplaced.push_back(folder);
            continue;
        }
        std::ifstream in(entry.path());
        std::string line;
        std::smatch match;
        while (std::getline(in, line))
            if (std::regex_search(line, match, include) && rankOf(match[1]) > rank)
                upward.push_back(entry.path().lexically_relative(src).generic_string() + " -> " +
                                 match[1].str());
    }
    EXPECT_GT(files, 100u) << "the source tree was not found at " << src;
    EXPECT_TRUE(unplaced.empty()) << "a folder without a place in the order: " << unplaced.front();
    EXPECT_TRUE(upward.empty()) << upward.size() << " includes from below, the first: " << upward.front();
}

}  // namespace
