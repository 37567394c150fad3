// brenvoll-export: a saved project, or one kept as one file, as an .xlsx or PDF file, for scripts and
// machines without a spreadsheet application.
#include <QDate>
#include <QGuiApplication>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "core/app/LoadCatalog.h"
#include "core/excel/ExportRows.h"
#include "core/excel/XlsxFile.h"
#include "core/ports/Ports.h"
#include "core/project/ProjectArchive.h"
#include "core/project/ProjectFiles.h"
#include "core/project/ProjectLists.h"
#include "core/search/Pickers.h"
#include "core/store/CatalogStore.h"
#include "core/text/Cp1251.h"
#include "core/text/Errors.h"
#include "gui/excel/ProjectPrint.h"

namespace fs = std::filesystem;
using namespace brenvoll;

namespace {

// Printed on stdout for --help and after the error line on a bad argument.
constexpr const char* kUsage =
    "usage: brenvoll-export --app-dir DIR PROJECT_NAME OUT.xlsx|OUT.pdf\n"
    "       brenvoll-export PROJECT_FILE.bvp OUT.xlsx|OUT.pdf\n"
    "       brenvoll-export --app-dir DIR PROJECT_FILE.bvp OUT.xlsx|OUT.pdf\n"
    "Writes the project PROJECT_NAME saved in DIR/Projects, or the project kept as one file PROJECT_FILE (a\n"
    "path ending in .bvp, or any existing file), as an .xlsx workbook or a PDF file (an existing OUT is\n"
    "replaced). The price, amount and mass columns and the totals row take their figures from the catalog\n"
    "DIR/0_TELVA; without --app-dir, or when DIR has no 0_TELVA, the columns stay empty and there is no\n"
    "totals row. Exit status: 0 done, 1 the project cannot be read or OUT cannot be written, 2 bad "
    "arguments.\n";

// Status 2 is kept for bad arguments.
int usage(const std::string& why) {
    std::fprintf(stderr, "brenvoll-export: %s\n%s", why.c_str(), kUsage);
    return 2;
}

// Status 1 means the project could not be read or OUT could not be written; the text must already
// be UTF-8.
int failure(const std::string& utf8Why) {
    std::fprintf(stderr, "brenvoll-export: %s\n", utf8Why.c_str());
    return 1;
}

// Discards loading progress so the tool prints nothing but errors.
class QuietProgress final : public ProgressSink {
  public:
    void status(std::string_view) override {}
    void step() override {}
};

// The catalog of the app folder for the figures; none without one. A catalog that cannot be read is said on
// the standard error: the file is written without the figures.
std::unique_ptr<store::CatalogStore> loadCatalog(const std::string& appDir) {
    std::error_code ec;
    // The error_code overload reports an unreadable folder as absent instead of throwing.
    if (appDir.empty() || !fs::is_directory(fs::path(appDir) / "0_TELVA", ec)) return nullptr;
    // Kept where it is loaded: its lists are views into the bytes it read.
    auto catalog = std::make_unique<store::CatalogStore>(fs::path(appDir));
    try {
        search::Pickers pickers;
        QuietProgress progress;
        NoPause noPause;
        // Loads the catalog in place. An AppError is reported on stderr and gives nullptr, so the
        // export goes on without figures.
        app::LoadCatalog(*catalog, pickers, progress, noPause);
        return catalog;
    } catch (const AppError& e) {
        std::fprintf(stderr, "brenvoll-export: %s; the figures are left out\n",
                     text::toUtf8(e.message()).c_str());
    }
    return nullptr;
}

bool endsWith(std::string text, const std::string& suffix) {
    // A lowercased copy is compared, so "OUT.PDF" matches ".pdf". The text must be strictly longer
    // than the suffix, so a bare ".pdf" does not count.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text.size() > suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    std::string appDir, name, out;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (arg == "--app-dir" && i + 1 < argc)
            appDir = argv[++i];
        else if (arg.starts_with("--"))
            return usage("unknown option " + arg);
        else if (name.empty())
            name = arg;
        else if (out.empty())
            out = arg;
        else
            return usage("unexpected argument " + arg);
    }
    std::error_code ec;
    // An existing regular file counts as a project file even without the archive extension.
    // Otherwise the name is taken as a folder under Projects.
    const bool oneFile = !name.empty() && (endsWith(name, std::string(project::kProjectArchiveExtension)) ||
                                           fs::is_regular_file(name, ec));
    // --app-dir is needed only for a saved project; a project file alone is enough.
    if ((appDir.empty() && !oneFile) || name.empty() || out.empty())
        return usage(
            "--app-dir, PROJECT_NAME and OUT are required (PROJECT_FILE and OUT for a project file)");
    const bool pdf = endsWith(out, ".pdf");
    if (!pdf && !endsWith(out, ".xlsx")) return usage("OUT must end in .xlsx or .pdf: " + out);

    const fs::path projects = fs::path(appDir) / "Projects";
    // Empty when the name cannot be written in Windows-1251, in which case no saved project can
    // have that name.
    const auto cp1251Name = text::fromUtf8(name);
    if (!oneFile) {
        if (!cp1251Name) return failure("no saved project can be named \"" + name + "\"");
        // Project folders have the project's name (host names are UTF-8).
        if (!fs::is_directory(projects / name, ec))
            return failure("no saved project \"" + name + "\" in " + projects.string());
    }

    try {
        project::ProjectLists project;
        // The project is read before the catalog, so an unreadable project fails before any
        // catalog loading.
        project.replaceAll(oneFile ? project::readProjectArchive(name).lists
                                   : project::ProjectFiles(projects).load(*cp1251Name));
        const auto catalog = loadCatalog(appDir);
        // Without a catalog, the overload without one leaves the price, amount and mass columns
        // empty and omits the totals row.
        const excel::ExportRows rows =
            catalog ? excel::exportRows(project, *catalog) : excel::exportRows(project);
        if (!pdf) {
            // An .xlsx is written without any toolkit application.
            excel::saveXlsx(rows, out);
            return 0;
        }
        // Fonts need the toolkit's application; no screen is needed for a file.
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        QGuiApplication application(argc, argv);
        // The title names the project: a project file by its base name.
        const std::string title = oneFile ? fs::path(name).stem().string() : name;
        // The PDF is dated today.
        ui::saveProjectPdf(rows, {QString::fromStdString(title), QDate::currentDate()}, out);
        return 0;
    } catch (const AppError& e) {
        return failure(text::toUtf8(e.message()));
    } catch (const std::exception& e) {
        // Any other standard exception also ends with status 1.
        return failure(e.what());
    }
}
