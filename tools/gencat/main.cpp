// brenvoll-gencat: builds a catalog folder from its readable source (see data/catalog/FORMAT.md).
#include <QGuiApplication>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "Sketches.h"
#include "Source.h"
#include "Synthetic.h"
#include "Workbooks.h"
#include "Writer.h"
#include "core/text/Cp1251.h"

namespace fs = std::filesystem;

namespace {

// Usage errors return 2, apart from the 1 returned for failures while running.
int usage() {
    std::cerr << "usage: brenvoll-gencat SOURCE OUT_APP_DIR [--overlay DIR]... [--remove RELPATH]...\n"
                 "       brenvoll-gencat --synthetic N OUT_APP_DIR\n"
                 "       brenvoll-gencat --workbooks SOURCE OUT_DIR\n";
    return 2;
}

// Reads the file as raw bytes with no text conversion.
std::string readBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
}

// Files named *.utf8 are test texts written in UTF-8: they land in Windows-1251 without the suffix.
void applyOverlay(const fs::path& overlay, const fs::path& root) {
    for (const auto& entry : fs::recursive_directory_iterator(overlay)) {
        if (!entry.is_regular_file()) continue;
        // Overlay files keep their path relative to the overlay folder and overwrite any generated
        // file of the same name.
        fs::path target = root / fs::relative(entry.path(), overlay);
        std::string bytes = readBytes(entry.path());
        if (target.extension() == ".utf8") {
            auto converted = brenvoll::text::fromUtf8(bytes);
            if (!converted) throw std::runtime_error(entry.path().string() + ": text outside Windows-1251");
            bytes = *converted;
            // Only the ".utf8" suffix is dropped: "Text/a.rtf.utf8" lands as "Text/a.rtf".
            target.replace_extension();
        }
        fs::create_directories(target.parent_path());
        std::ofstream out(target, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
}

}  // namespace

int main(int argc, char** argv) {
    // Pictures are drawn without a screen.
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Renderer output needs a Qt GUI application object to exist before any picture is drawn.
    QGuiApplication app(argc, argv);
    std::vector<std::string> args(argv + 1, argv + argc);
    try {
        gencat::QtRenderer renderer;
        if (!args.empty() && args[0] == "--synthetic") {
            if (args.size() != 3) return usage();
            // A non-numeric N makes std::stoi throw, which the handler below turns into exit
            // status 1.
            gencat::writeCatalog(gencat::syntheticSource(std::stoi(args[1])), args[2], renderer);
            return 0;
        }
        if (!args.empty() && args[0] == "--workbooks") {
            if (args.size() != 3) return usage();
            gencat::writeWorkbooks(gencat::referenceWorkbooks(gencat::readSource(args[1])), args[2]);
            return 0;
        }
        if (args.size() < 2) return usage();
        const fs::path appDir = args[1];
        std::vector<fs::path> overlays;
        std::vector<std::string> removals;
        // Every option takes a value; a trailing option with no value, or an unknown word, prints
        // the usage.
        for (size_t i = 2; i < args.size(); ++i) {
            if (i + 1 >= args.size()) return usage();
            if (args[i] == "--overlay")
                overlays.push_back(args[++i]);
            else if (args[i] == "--remove")
                removals.push_back(args[++i]);
            else
                return usage();
        }
        // Overlays are applied in the order given after the catalog is written, so a later overlay
        // wins; removals run last and can delete overlaid files.
        gencat::writeCatalog(gencat::readSource(args[0]), appDir, renderer);
        for (const auto& overlay : overlays) applyOverlay(overlay, appDir / "0_TELVA");
        for (const auto& removal : removals) {
            // The UTF-8 argument is turned into Windows-1251 so hostPath converts it back to the
            // on-disk name.
            const fs::path target =
                gencat::hostPath(appDir / "0_TELVA", brenvoll::text::fromUtf8Lossy(removal));
            // Naming a file that does not exist is an error, not a silent no-op.
            if (!fs::remove(target)) throw std::runtime_error("--remove: no file " + target.string());
        }
    } catch (const std::exception& e) {
        // Any exception from reading, writing or parsing ends the run with status 1 and its
        // message.
        std::cerr << "brenvoll-gencat: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
