#pragma once
// The large catalog the timing tools run on: an app folder made once by brenvoll-gencat --synthetic and kept
// under the system's temporary folder for the next runs.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "TempFolder.h"

namespace brenvoll::testing {

// The app folder named on the command line (argv[1]), or the synthetic catalog of `nodes` nodes made with the
// generator at `gencat`. Empty, after saying why on standard error, when it cannot be made.
inline std::filesystem::path syntheticCatalog(int argc, char* argv[], const std::filesystem::path& gencat,
                                              int nodes = 50000) {
    namespace fs = std::filesystem;
    if (argc > 1) return argv[1];
    const fs::path app = fs::temp_directory_path() / ("brenvoll-bench-" + std::to_string(nodes));
    if (fs::exists(app / "0_TELVA/Structure/FileTreeView")) return app;
    // Made aside and moved into place whole, so that a second tool running meanwhile never reads half a
    // catalog.
    TempFolder scratch("bench");
    const std::string command = "QT_QPA_PLATFORM=offscreen '" + gencat.string() + "' --synthetic " +
                                std::to_string(nodes) + " '" + scratch.path().string() + "' > /dev/null";
    if (std::system(command.c_str()) != 0) {
        std::fprintf(stderr, "cannot generate the synthetic catalog with %s\n", gencat.c_str());
        return {};
    }
    std::error_code taken;
    fs::rename(scratch.path(), app, taken);  // another tool may have put its own there first: either will do
    if (!fs::exists(app / "0_TELVA/Structure/FileTreeView")) {
        std::fprintf(stderr, "cannot place the synthetic catalog at %s\n", app.c_str());
        return {};
    }
    return app;
}

}  // namespace brenvoll::testing
