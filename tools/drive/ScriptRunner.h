#pragma once
// Plays a script of user actions against the real windows, one command per turn of the event loop, so that a
// command that opens a modal dialog leaves the next commands to run inside that dialog's own loop.
#include <QObject>
#include <QString>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "DriverPorts.h"

class QAbstractItemView;
class QModelIndex;
class QPoint;
class QWidget;

namespace brenvoll::ui {
struct Program;
}

namespace brenvoll::drive {

class ScriptRunner : public QObject {
    Q_OBJECT
  public:
    // program: the running program, which `restart` replaces by calling restart.
    ScriptRunner(std::unique_ptr<ui::Program>& program, std::function<void()> restart,
                 PrintingPrompter& prompter, PrintingFileChooser& files, std::vector<std::string> lines);
    void start();

    // Ends the run: prints the reason on standard error and leaves with status 1.
    [[noreturn]] void fail(const std::string& why);

  private:
    void runNext();
    // Lets time pass as a user's pause (0: what is queued now): the event loop runs, the next command waits
    // for this one.
    void pause(int milliseconds);
    void run(const std::string& command, const std::string& rest);
    // `restart`: the program replaced once the event loop is back at its outermost level.
    void restartWhenOutermost();

    // At the end of the script or of the program: answers that no question took, and files that no open
    // dialog took, are a script error.
    void failOnUnaskedAnswers();
    // Where a click on the row lands; a row a click cannot reach is a script error.
    QPoint rowCentre(QAbstractItemView* view, const QModelIndex& index, const std::string& name);

    QWidget* find(const QString& name) const;
    QWidget* require(const std::string& name) const;
    bool clickable(QWidget* widget) const;
    void notClickable(const std::string& name) const;

    void click(const std::string& name);
    void select(const std::string& name, const std::string& item);
    void pick(const std::string& name, const std::string& row, bool byMouse);
    void doubleClick(const std::string& name);
    void type(const std::string& name, const std::string& text);
    void press(const std::string& name, const std::string& key);
    void clear(const std::string& name);
    void spin(const std::string& name, const std::string& how);
    void tab(const std::string& name);
    void menu(const std::string& name, const std::string& item);
    void close(const std::string& name);
    void dump(const std::string& name);
    void state(const std::string& name);
    // The active window: the modal dialog open, else the main window.
    QWidget* activeWindow() const;
    void shot(const std::string& file);
    void resizeWindow(const std::string& width, const std::string& height);

    std::unique_ptr<ui::Program>& program_;
    std::function<void()> restart_;
    PrintingPrompter& prompter_;
    PrintingFileChooser& files_;
    std::vector<std::string> lines_;
    size_t next_ = 0;
    size_t current_ = 0;  // 1-based number of the line being run
    bool pausing_ = false;
    bool nextDeferred_ = false;  // the next command came due during a pause
};

}  // namespace brenvoll::drive
