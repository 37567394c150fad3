/*
 * Runs start-up. It builds Program, whose context owns the workspace, and shows a centred splash
 * progress window. It then creates the main window and its dialogs and loads the catalog through a
 * sink that feeds both the splash and an optional observer. Finally it places and shows the main
 * window. The splash is made exposed before loading so that its status and steps actually paint.
 * Qt's Russian translations are loaded here too.
 */
#include "gui/main/StartUp.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QScreen>
#include <QTranslator>

#include "gui/browser/TFormShowPict.h"
#include "gui/browser/TTextForm.h"
#include "gui/common/QtFileChooser.h"
#include "gui/common/QtPictureProbe.h"
#include "gui/common/WindowPlacement.h"
#include "gui/main/TForm1.h"
#include "gui/main/TMainForm.h"
#include "gui/project/TSpecMesForm.h"
#include "gui/wizard/HelperTab.h"
#include "gui/wizard/TFormShowSpec.h"
#include "gui/wizard/TForm_Fnish.h"

namespace brenvoll::ui {

namespace {
// A window manager exposes a new window within some tens of milliseconds; where none comes (no window system
// that tells), start-up waits no longer than this before it loads.
constexpr std::chrono::milliseconds kExposeBound{1000};

// Subtracting the window's own centre from the centre of the screen's available area puts the
// window's middle there; without a primary screen the window stays where it is.
void centreOnScreen(QWidget* window) {
    if (QScreen* screen = QGuiApplication::primaryScreen())
        window->move(screen->availableGeometry().center() - window->rect().center());
}

// The progress window and an observer both hear every status and step.
class TeeProgress final : public ProgressSink {
  public:
    // The window sink is required; the observer may be null and is then skipped in both methods.
    TeeProgress(ProgressSink& window, ProgressSink* observer) : window_(window), observer_(observer) {}
    void status(std::string_view text) override {
        window_.status(text);
        if (observer_) observer_->status(text);
    }
    void step() override {
        window_.step();
        if (observer_) observer_->step();
    }

  private:
    ProgressSink& window_;
    ProgressSink* observer_;
};
}  // namespace

std::unique_ptr<QTranslator> loadQtTranslations() {
    auto translator = std::make_unique<QTranslator>();
    // load fails when qtbase_ru is absent from Qt's translations folder, and the caller then gets
    // null rather than an empty translator.
    if (!translator->load(QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return nullptr;
    return translator;
}

bool installQtTranslations(QCoreApplication& application) {
    auto translator = loadQtTranslations();
    if (!translator) return false;
    // Parenting to the application hands it ownership before release, since installTranslator
    // itself does not take ownership.
    translator->setParent(&application);
    return QCoreApplication::installTranslator(translator.release());
}

// pictures is declared before context in Program, so it is built first and *pictures is valid when
// the workspace receives it; options.prompter must be non-null.
Program::Program(const StartOptions& options)
    : pictures(std::make_unique<QtPictureProbe>()),
      context(options.appDir, options.cwd, *options.prompter, *pictures) {}

Program::~Program() = default;

std::unique_ptr<Program> StartUp(const StartOptions& options) {
    auto program = std::make_unique<Program>(options);
    AppContext& context = program->context;
    // The catalog's files are read while the windows are built.
    app::StartUpFiles catalogFiles(context.workspace.store);
    context.pause = options.pause;
    context.makeSpreadsheet = options.makeSpreadsheet;
    // A FileChooser supplied in options is used as is and not owned; only the default dialog
    // belongs to Program.
    if (!options.files) program->fileDialog = std::make_unique<QtFileChooser>();
    context.files = options.files ? options.files : program->fileDialog.get();

    // The catalog's lists by their names, for the scenario driver.
    for (int k = 0; k < static_cast<int>(store::List::Count); ++k) {
        const auto list = static_cast<store::List>(k);
        // The getter holds the store by reference and copies its entries on each call, so the
        // driver always sees the list as it is at that moment.
        context.named.addList(store::listName(list), [&store = context.workspace.store, list] {
            const auto& entries = store.list(list);
            return std::vector<std::string>(entries.begin(), entries.end());
        });
    }

    program->progressWindow = std::make_unique<TForm1>();
    TeeProgress progress(*program->progressWindow, options.progressObserver);
    centreOnScreen(program->progressWindow.get());
    // Waits at most kExposeBound for the splash to be exposed, so the first status and step are
    // visible.
    program->progressWindow->showExposed(kExposeBound);

    progress.step();
    // options.pause must be set: it is dereferenced here without a check.
    context.pause->sleepMs(100);

    program->mainForm = std::make_unique<TMainForm>(context);
    QWidget* main = program->mainForm.get();
    // The dialogs are parented to the main window, which deletes them; context.dialogs and the
    // helper tab hold only pointers.
    context.dialogs.specMes = new TSpecMesForm(context.workspace.specMes, *context.prompter, main);
    context.dialogs.text = new TTextForm(main);
    auto* showSpec = new TFormShowSpec(context.workspace.wizard, *context.prompter, main);
    context.dialogs.showPict = new TFormShowPict(main);
    auto* finish = new TForm_Fnish(context.workspace.wizard, main);
    program->mainForm->helperTab()->useDialogs(
        {.showSpec = showSpec, .showPict = context.dialogs.showPict, .finish = finish});

    // Loading runs when the main window is first shown, before it appears.
    if (program->mainForm->loadCatalog(progress, catalogFiles)) {
        program->progressWindow->hide();
        program->progressWindow->close();
    }
    placeWindow(main, TMainForm::designedSize(), options.keepUserSettings);
    if (options.keepUserSettings) program->mainForm->keepUserSettings();
    program->mainForm->show();
    return program;
}

}  // namespace brenvoll::ui
