// Brenvoll: the catalog, the project and the route wizard for a manufacturer's cable-support products.
#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QIcon>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "core/app/AppFolder.h"
#include "core/store/platform/Platform.h"
#include "core/text/Cp1251.h"
#include "core/text/Errors.h"
#include "gui/common/Qt1251.h"
#include "gui/common/QtPrompter.h"
#include "gui/excel/SpreadsheetFactory.h"
#include "gui/main/StartUp.h"
#include "gui/main/TMainForm.h"

namespace {

namespace app = brenvoll::app;
namespace platform = brenvoll::platform;
namespace ui = brenvoll::ui;

// The options a run can be given. projectFile is made absolute while it is read, so it does not
// depend on the current folder at a later time.
struct CommandLine {
    std::optional<std::filesystem::path> appDir;
    bool setupOnly = false;
    std::optional<std::filesystem::path> projectFile;  // absolute
};

// main calls this once for each application object it creates.
void describeProgram() {
    QCoreApplication::setApplicationName(QStringLiteral("brenvoll"));
    QCoreApplication::setApplicationVersion(QStringLiteral(BRENVOLL_VERSION));
}

// --help and --version end the program here, as does a wrong option or argument (with exit status 1).
CommandLine readCommandLine(const QCoreApplication& application) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Catalog of cable-support products, projects (bills of materials) and cable route calculation.\n"
        "Without --app-dir the catalog 0_TELVA and the folder Projects are taken from the program's folder;\n"
        "an installed program keeps them in $XDG_DATA_HOME/brenvoll (~/.local/share/brenvoll), where the\n"
        "first start links 0_TELVA to the packaged demo catalog."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption appDir(QStringLiteral("app-dir"),
                                    QStringLiteral("The folder that holds 0_TELVA and Projects."),
                                    QStringLiteral("DIR"));
    const QCommandLineOption setupOnly(
        QStringLiteral("setup-only"),
        QStringLiteral("Set up the app folder as the first start does, print its "
                       "path and end without opening a window."));
    parser.addOption(appDir);
    parser.addOption(setupOnly);
    parser.addPositionalArgument(QStringLiteral("FILE"),
                                 QStringLiteral("A project kept as one file (.bvp) to open and save into "
                                                "Projects under a name the program asks for."),
                                 QStringLiteral("[FILE]"));
    // process handles --help, --version and unknown options itself, ending the program.
    parser.process(application);
    const QStringList files = parser.positionalArguments();
    // At most one FILE is accepted. With more, the second one is named on stderr and the program
    // exits with status 1.
    if (files.size() > 1) {
        std::fprintf(stderr, "brenvoll: unexpected argument %s\n", qPrintable(files.at(1)));
        std::exit(1);
    }
    CommandLine line;
    if (parser.isSet(appDir)) line.appDir = ui::pathOf(parser.value(appDir));
    line.setupOnly = parser.isSet(setupOnly);
    if (!files.isEmpty()) line.projectFile = std::filesystem::absolute(ui::pathOf(files.first()));
    return line;
}

// The folders of this run; an installed program's own folder is set up first.
app::StartFolders prepareFolders(const CommandLine& line) {
    // chooseFolders picks the app folder from the --app-dir option, the program's folder, the
    // current folder and the user environment.
    const std::filesystem::path exeDir = ui::pathOf(QCoreApplication::applicationDirPath());
    const auto folders = app::chooseFolders(exeDir, line.appDir, ui::pathOf(QDir::currentPath()),
                                            platform::currentUserEnvironment());
    // The packaged catalog is used only to set up a per-user app folder; a folder given with
    // --app-dir is not set up.
    if (folders.userAppDir) app::prepareUserAppDir(folders.appDir, app::packagedCatalog(exeDir));
    return folders;
}

}  // namespace

int main(int argc, char* argv[]) {
    // The command line and the app folder need no screen.
    std::optional<app::StartFolders> folders;
    std::string folderError;
    std::optional<std::filesystem::path> projectFile;
    {
        // This console application lives only inside this block and is destroyed before the
        // QApplication is made, since Qt allows one application object at a time.
        QCoreApplication core(argc, argv);
        describeProgram();
        const CommandLine line = readCommandLine(core);
        projectFile = line.projectFile;
        try {
            folders = prepareFolders(line);
        } catch (const std::exception& e) {
            // The failure is only recorded here, because there is no window to report it in. It is
            // printed below in setup-only mode, or shown in the error box after the QApplication
            // exists.
            folderError = e.what();
        }
        if (line.setupOnly) {
            if (!folders) {
                // The error text is converted with text::toUtf8 before it is printed.
                std::fprintf(stderr, "brenvoll: %s\n", brenvoll::text::toUtf8(folderError).c_str());
                return 1;
            }
            // Only the folder's path goes to stdout, so the output can be captured by a script.
            std::printf("%s\n", folders->appDir.c_str());
            return 0;
        }
    }

    QApplication application(argc, argv);
    describeProgram();
    brenvoll::ui::installQtTranslations(application);
    QGuiApplication::setDesktopFileName(QStringLiteral("org.brenvoll.Brenvoll"));
    QGuiApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("org.brenvoll.Brenvoll")));
    brenvoll::ui::QtPrompter prompter;
    brenvoll::ui::SleepPause pause;
    try {
        // A folder failure is thrown again so that it reaches the same error box as a start-up
        // failure.
        if (!folders) throw brenvoll::AppError(folderError);
        brenvoll::ui::StartOptions options;
        options.appDir = folders->appDir;
        options.cwd = folders->cwd;
        options.prompter = &prompter;
        options.pause = &pause;
        options.makeSpreadsheet = brenvoll::ui::realSpreadsheetFactory();
        options.keepUserSettings = true;
        auto program = brenvoll::ui::StartUp(options);
        // Once the main window shows, as if the file had been chosen in "Открыть файл…".
        if (projectFile)
            QTimer::singleShot(0, program->mainForm.get(),
                               [&] { program->mainForm->openProjectFile(*projectFile); });
        return application.exec();
    } catch (const std::exception& e) {
        // Any exception from StartUp or from the event loop ends the program with status 1 after
        // the error box.
        prompter.error(e.what());
        return 1;
    }
}
