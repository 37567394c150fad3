#pragma once
#include <memory>

#include "gui/main/AppContext.h"

class QCoreApplication;
class QTranslator;

namespace brenvoll::ui {

// Qt's own texts (the file, print and colour dialogs, the standard buttons and the edit boxes' menus) in
// Russian, as the program's own texts are, whatever the user's locale: Qt's qtbase_ru from its translations
// folder (in Debian's package qt6-translations-l10n). None when it is not there.
std::unique_ptr<QTranslator> loadQtTranslations();
// Installs them into the application, which then owns them. False, and Qt's texts stay English, without them.
bool installQtTranslations(QCoreApplication& application);

class TForm1;
class TMainForm;

struct StartOptions;

// Everything that lives for the program's run.
struct Program {
    explicit Program(const StartOptions& options);
    std::unique_ptr<PictureProbe> pictures;   // before the context, which holds it
    std::unique_ptr<FileChooser> fileDialog;  // the real one, unless the options bring their own
    AppContext context;
    std::unique_ptr<TForm1> progressWindow;
    std::unique_ptr<TMainForm> mainForm;
    ~Program();
};

struct StartOptions {
    std::filesystem::path appDir;
    std::filesystem::path cwd;
    Prompter* prompter = nullptr;
    Pause* pause = nullptr;
    std::function<std::unique_ptr<excel::Spreadsheet>()> makeSpreadsheet;
    FileChooser* files = nullptr;              // none: the real save dialog
    ProgressSink* progressObserver = nullptr;  // also told every status and step (the scenario driver)
    bool keepUserSettings = false;             // the window's place and the recent projects kept
};

// The start-up sequence up to the running event loop: progress window, windows, catalog, main window shown.
std::unique_ptr<Program> StartUp(const StartOptions& options);

}  // namespace brenvoll::ui
