#include "ScriptRunner.h"

#include <unistd.h>
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <QThread>
#include <QTimer>
#include <QTreeView>
#include <cstdio>
#include <functional>

#include "MenuBar.h"
#include "WidgetDump.h"
#include "core/text/Cp1251.h"
#include "gui/main/StartUp.h"
#include "gui/main/TForm1.h"
#include "gui/main/TMainForm.h"

namespace brenvoll::drive {

namespace {

QString q(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

// Splits "NAME REST" at the first blank; REST is kept exactly.
std::pair<std::string, std::string> firstWord(const std::string& text) {
    const auto blank = text.find(' ');
    if (blank == std::string::npos) return {text, {}};
    return {text.substr(0, blank), text.substr(blank + 1)};
}

bool wholeNumber(const std::string& text, long long& value) {
    if (text.empty() || text.size() > 12) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    value = std::stoll(text);
    return true;
}

void sendKey(QWidget* widget, int key, const QString& text,
             Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(widget, &release);
}

int keyFor(QChar c) {
    if (c >= '0' && c <= '9') return Qt::Key_0 + (c.unicode() - '0');
    if (c >= 'a' && c <= 'z') return Qt::Key_A + (c.unicode() - 'a');
    if (c >= 'A' && c <= 'Z') return Qt::Key_A + (c.unicode() - 'A');
    if (c == ' ') return Qt::Key_Space;
    if (c.unicode() < 0x80) return c.unicode();
    return Qt::Key_unknown;
}

QPoint indicatorCentre(QAbstractButton* button) {
    // Where the box or circle is drawn: the button's own rectangle may stretch past its text.
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const auto element = qobject_cast<QRadioButton*>(button) ? QStyle::SE_RadioButtonIndicator
                         : qobject_cast<QCheckBox*>(button)  ? QStyle::SE_CheckBoxIndicator
                                                             : QStyle::SE_PushButtonContents;
    return button->style()->subElementRect(element, &option, button).center();
}

}  // namespace

ScriptRunner::ScriptRunner(std::unique_ptr<ui::Program>& program, std::function<void()> restart,
                           PrintingPrompter& prompter, PrintingFileChooser& files,
                           std::vector<std::string> lines)
    : program_(program),
      restart_(std::move(restart)),
      prompter_(prompter),
      files_(files),
      lines_(std::move(lines)) {
    prompter_.onScriptError = [this](const std::string& why) { fail(why); };
}

void ScriptRunner::start() {
    // The program ends when its main window closes; a command left then would never run, so the script did
    // not run to its end.
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] {
        for (size_t i = next_; i < lines_.size(); ++i) {
            const std::string& line = lines_[i];
            if (line.empty() || line[0] == '#' || line == "\r") continue;
            current_ = i + 1;
            fail("the program has ended before this command");
        }
        failOnUnaskedAnswers();
    });
    QTimer::singleShot(0, this, &ScriptRunner::runNext);
}

void ScriptRunner::failOnUnaskedAnswers() {
    // An answer no question took means the script expected a question the program never asked.
    if (const auto line = prompter_.firstUnaskedAnswerLine()) {
        current_ = *line;
        fail("an answer no question has asked for");
    }
    if (const auto line = files_.firstUntakenFileLine()) {
        current_ = *line;
        fail("a file no open dialog has asked for");
    }
}

void ScriptRunner::fail(const std::string& why) {
    std::fflush(stdout);
    std::fprintf(stderr, "script error at line %zu: %s\n", current_, why.c_str());
    std::fflush(stderr);
    _exit(1);
}

void ScriptRunner::pause(int milliseconds) {
    pausing_ = true;
    if (milliseconds > 0) QTest::qWait(milliseconds);
    // qWait may sleep through its last moments; what came due then is delivered too.
    QCoreApplication::processEvents();
    pausing_ = false;
    // Queued again before the command goes on, so that a modal dialog it opens still runs the rest.
    if (nextDeferred_) {
        nextDeferred_ = false;
        QTimer::singleShot(0, this, &ScriptRunner::runNext);
    }
}

void ScriptRunner::restartWhenOutermost() {
    // A dialog's own event loop may still be unwinding from the last command: the program can only go once
    // nothing of it is on the stack.
    if (QThread::currentThread()->loopLevel() > 1) {
        QTimer::singleShot(0, this, &ScriptRunner::restartWhenOutermost);
        return;
    }
    restart_();
    pausing_ = false;
    if (nextDeferred_) {
        nextDeferred_ = false;
        QTimer::singleShot(0, this, &ScriptRunner::runNext);
    }
}

void ScriptRunner::runNext() {
    if (pausing_) {
        nextDeferred_ = true;
        return;
    }
    while (next_ < lines_.size()) {
        std::string line = lines_[next_++];
        current_ = next_;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        // The next command is queued before this one runs: if this one opens a modal dialog, the next one
        // runs inside the dialog's own event loop.
        QTimer::singleShot(0, this, &ScriptRunner::runNext);
        auto [command, rest] = firstWord(line);
        run(command, rest);
        return;
    }
    failOnUnaskedAnswers();
    std::fflush(stdout);
    _exit(0);
}

void ScriptRunner::run(const std::string& command, const std::string& rest) {
    if (command == "answer") {
        // "cancel" answers a question that also offers Отмена.
        if (rest != "yes" && rest != "no" && rest != "cancel") fail("answer takes yes, no or cancel");
        prompter_.queueAnswer(rest == "yes"  ? Prompter::Answer::Yes
                              : rest == "no" ? Prompter::Answer::No
                                             : Prompter::Answer::Cancel,
                              current_);
    } else if (command == "file") {
        // The answer to the next open dialog, relative to --cwd.
        if (rest.empty()) fail("file takes a path");
        files_.queueOpenFile(rest, current_);
    } else if (command == "click") {
        click(rest);
    } else if (command == "select") {
        auto [name, item] = firstWord(rest);
        select(name, item);
    } else if (command == "pick" || command == "key") {
        auto [name, row] = firstWord(rest);
        pick(name, row, command == "pick");
    } else if (command == "dblclick") {
        doubleClick(rest);
    } else if (command == "type") {
        auto [name, text] = firstWord(rest);
        type(name, text);
    } else if (command == "press") {
        auto [name, key] = firstWord(rest);
        press(name, key);
    } else if (command == "clear") {
        clear(rest);
    } else if (command == "spin") {
        auto [name, how] = firstWord(rest);
        spin(name, how);
    } else if (command == "tab") {
        tab(rest);
    } else if (command == "menu") {
        auto [name, item] = firstWord(rest);
        menu(name, item);
    } else if (command == "close") {
        close(rest);
    } else if (command == "dump") {
        dump(rest);
    } else if (command == "state") {
        state(rest);
    } else if (command == "shot") {
        shot(rest);
    } else if (command == "restart") {
        // The program ends without its closing questions, as when its process is ended, and starts again on
        // the same folders: only what is on disk carries over.
        if (!rest.empty()) fail("restart takes no argument");
        pausing_ = true;  // the next command waits for the new program
        restartWhenOutermost();
    } else if (command == "resize") {
        auto [width, height] = firstWord(rest);
        resizeWindow(width, height);
    } else {
        fail("unknown command: " + command);
    }
}

QWidget* ScriptRunner::find(const QString& name) const {
    // Inside a modal dialog the user acts in that dialog first; then the main window; then the other windows,
    // shown ones before hidden ones, in the order start-up created them.
    std::vector<QWidget*> windows;
    if (QWidget* modal = QApplication::activeModalWidget()) windows.push_back(modal);
    windows.push_back(program_->mainForm.get());
    std::vector<QWidget*> others = {static_cast<QWidget*>(program_->progressWindow.get())};
    for (QObject* child : program_->mainForm->children())
        if (auto* window = qobject_cast<QWidget*>(child); window && window->isWindow())
            others.push_back(window);
    for (bool shown : {true, false})
        for (QWidget* window : others)
            if (window->isVisible() == shown) windows.push_back(window);
    for (QWidget* window : windows) {
        if (window->objectName() == name) return window;
        // A control belongs to the window it shows in, not to a dialog parented to that window.
        for (QWidget* control : window->findChildren<QWidget*>(name))
            if (control->window() == window) return control;
    }
    return nullptr;
}

QWidget* ScriptRunner::require(const std::string& name) const {
    QWidget* widget = find(q(name));
    if (!widget) const_cast<ScriptRunner*>(this)->fail("no control named " + name);
    return widget;
}

bool ScriptRunner::clickable(QWidget* widget) const {
    return isShownInWindow(widget) && widget->isEnabled();
}

void ScriptRunner::notClickable(const std::string& name) const {
    printLine("not clickable: " + name);
}

void ScriptRunner::click(const std::string& name) {
    QWidget* widget = require(name);
    auto* button = qobject_cast<QAbstractButton*>(widget);
    if (!button) fail(name + " is not a button");
    if (!clickable(button)) return notClickable(name);
    button->click();
}

void ScriptRunner::select(const std::string& name, const std::string& item) {
    QWidget* widget = require(name);
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        if (item != "checked") fail("a radio button or check box takes: checked");
        if (!clickable(button)) return notClickable(name);
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, indicatorCentre(button));
        return;
    }
    auto* combo = qobject_cast<QComboBox*>(widget);
    if (!combo) fail(name + " is not a drop-down list");
    const int row = combo->findText(q(item), Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (row < 0) fail("no item \"" + item + "\" in " + name);
    if (!clickable(combo)) return notClickable(name);
    // The offscreen platform activates the open list as a window of its own. Delivered while the list is
    // open, that leaves the window active, as on a desktop, and its focus comes back when the list closes.
    pause(0);
    // A click on the box opens its list; the hand then moves to the item and clicks it where it is drawn.
    QTest::mouseClick(combo, Qt::LeftButton, Qt::NoModifier, combo->rect().center());
    QAbstractItemView* view = combo->view();
    if (!view->isVisible()) fail("the list of " + name + " does not open");
    pause(0);
    const QModelIndex index = combo->model()->index(row, combo->modelColumn(), combo->rootModelIndex());
    view->scrollTo(index);
    const QPoint where = rowCentre(view, index, name);
    QMouseEvent move(QEvent::MouseMove, where, view->viewport()->mapToGlobal(where), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &move);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, where);
    // The list takes a click on the very spot that opened it, this soon, for the end of the opening click;
    // the user clicks again a moment later.
    if (view->isVisible()) {
        pause(QApplication::doubleClickInterval() * 11 / 10);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, where);
    }
    // A list still open means the click chose nothing, as for an item that cannot be chosen.
    if (view->isVisible()) {
        combo->hidePopup();
        fail("the item \"" + item + "\" of " + name + " cannot be chosen");
    }
}

void ScriptRunner::pick(const std::string& name, const std::string& rowText, bool byMouse) {
    auto* view = qobject_cast<QAbstractItemView*>(require(name));
    if (!view) fail(name + " is not a list");
    long long row = 0;
    if (!wholeNumber(rowText, row)) fail("row must be a whole number: " + rowText);
    const QModelIndex index = indexInDisplayOrder(view, static_cast<int>(row));
    if (!index.isValid()) fail("no row " + rowText + " in " + name);
    if (!clickable(view)) return notClickable(name);
    if (auto* tree = qobject_cast<QTreeView*>(view))
        for (QModelIndex parent = index.parent(); parent.isValid(); parent = parent.parent())
            tree->expand(parent);
    view->scrollTo(index);
    if (byMouse) {
        // A click where the row is drawn: only what a real click reaches runs.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, rowCentre(view, index, name));
        return;
    }
    view->setFocus();
    view->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
}

QPoint ScriptRunner::rowCentre(QAbstractItemView* view, const QModelIndex& index, const std::string& name) {
    // A row wider than the list (a long picker entry) is clicked in the part the list shows.
    const QRect shown = view->visualRect(index) & view->viewport()->rect();
    if (shown.isEmpty()) fail("the row of " + name + " is not where a click can reach it");
    return shown.center();
}

void ScriptRunner::doubleClick(const std::string& name) {
    QWidget* widget = require(name);
    if (!clickable(widget)) return notClickable(name);
    if (auto* view = qobject_cast<QAbstractItemView*>(widget)) {
        // On the current row; without one, low in the list, where a list that is not full has no row.
        const QModelIndex index = view->currentIndex();
        if (index.isValid()) view->scrollTo(index);
        const QRect area = view->viewport()->rect();
        const QPoint where =
            index.isValid() ? rowCentre(view, index, name) : QPoint(area.center().x(), area.bottom() - 2);
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, where);
        return;
    }
    QTest::mouseDClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
}

void ScriptRunner::type(const std::string& name, const std::string& text) {
    QWidget* widget = require(name);
    if (!qobject_cast<QLineEdit*>(widget) && !qobject_cast<QAbstractSpinBox*>(widget) &&
        !qobject_cast<QTextEdit*>(widget))
        fail(name + " is not an edit box");
    if (!clickable(widget)) return notClickable(name);
    widget->setFocus();
    for (QChar c : q(text)) sendKey(widget, keyFor(c), QString(c));
}

void ScriptRunner::press(const std::string& name, const std::string& keyName) {
    struct Key {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* text;
    };
    // The keypad's decimal key gives a point on most layouts and a comma on some.
    static const Key keys[] = {
        {"Enter", Qt::Key_Return, Qt::NoModifier, "\r"},
        {"KeypadEnter", Qt::Key_Enter, Qt::KeypadModifier, "\r"},
        {"Esc", Qt::Key_Escape, Qt::NoModifier, "\x1b"},
        {"KeypadPoint", Qt::Key_Period, Qt::KeypadModifier, "."},
        {"KeypadComma", Qt::Key_Comma, Qt::KeypadModifier, ","},
    };
    const Key* key = nullptr;
    for (const Key& k : keys)
        if (keyName == k.name) key = &k;
    if (!key) fail("press takes Enter, KeypadEnter, Esc, KeypadPoint or KeypadComma");
    QWidget* widget = require(name);
    if (!clickable(widget)) return notClickable(name);
    // A key pressed in a window goes to the control that has the focus there.
    QWidget* target = widget->isWindow() && widget->focusWidget() ? widget->focusWidget() : widget;
    target->setFocus();
    // Through the application as a keyboard's key: shortcuts first, then the control, then its parents.
    QTest::sendKeyEvent(QTest::Click, target, key->key, QString::fromLatin1(key->text), key->modifiers);
}

void ScriptRunner::clear(const std::string& name) {
    QWidget* widget = require(name);
    QLineEdit* edit = qobject_cast<QLineEdit*>(widget);
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(widget)) edit = spin->findChild<QLineEdit*>();
    if (!edit) fail(name + " is not an edit box");
    if (!clickable(widget)) return notClickable(name);
    widget->setFocus();
    edit->selectAll();
    sendKey(widget, Qt::Key_Delete, QString());
}

void ScriptRunner::spin(const std::string& name, const std::string& how) {
    QWidget* widget = require(name);
    auto* spinner = qobject_cast<QAbstractSpinBox*>(widget);
    // A numeric field may name the arrows that step it.
    if (!spinner) {
        const QString buddy = widget->property("spinner").toString();
        if (!buddy.isEmpty()) spinner = qobject_cast<QAbstractSpinBox*>(find(buddy));
    }
    if (!spinner) fail(name + " is not a spinner");
    auto [direction, countText] = firstWord(how);
    long long count = 0;
    if ((direction != "up" && direction != "down") || !wholeNumber(countText, count))
        fail("spin takes: up N or down N");
    if (!clickable(spinner)) return notClickable(name);
    for (long long k = 0; k < count; ++k) spinner->stepBy(direction == "up" ? 1 : -1);
}

void ScriptRunner::tab(const std::string& name) {
    QWidget* sheet = require(name);
    auto* stack = qobject_cast<QStackedWidget*>(sheet->parentWidget());
    auto* pages = stack ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr;
    if (!pages) fail(name + " is not a tab sheet");
    const int index = pages->indexOf(sheet);
    if (!pages->isTabVisible(index) || !pages->isTabEnabled(index) || !clickable(pages))
        return notClickable(name);
    QTabBar* bar = pages->tabBar();
    const QPoint where = bar->tabRect(index).center();
    if (!bar->isVisible() || !bar->rect().contains(where))
        fail("the tab of " + name + " is not where a click can reach it");
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, where);
}

void ScriptRunner::menu(const std::string& name, const std::string& item) {
    QWidget* widget = require(name);
    if (auto* bar = qobject_cast<QMenuBar*>(widget)) {
        QAction* action = findMenuBarItem(bar, q(item));
        if (!action) fail("no menu item \"" + item + "\" in " + name);
        if (!action->isEnabled()) return notClickable(name);
        if (QMenu* opened = action->menu()) {
            // A menu rather than an item: it opens under its title and stays open, as after a click on it.
            const QRect title = bar->actionGeometry(action);
            opened->popup(bar->mapToGlobal(title.bottomLeft()));
            QApplication::processEvents();
            return;
        }
        action->trigger();
        return;
    }
    for (QAction* action : widget->actions()) {
        if (action->text() == q(item)) {
            if (!clickable(widget) || !action->isEnabled() || !action->isVisible()) return notClickable(name);
            action->trigger();
            return;
        }
    }
    fail("no menu item \"" + item + "\" for " + name);
}

void ScriptRunner::close(const std::string& name) {
    QWidget* widget = require(name);
    if (!widget->isWindow()) fail(name + " is not a window");
    widget->close();
}

void ScriptRunner::dump(const std::string& name) {
    if (QWidget* widget = find(q(name))) {
        auto* bar = qobject_cast<QMenuBar*>(widget);
        for (const auto& line :
             bar ? dumpMenuBar(name, bar) : dumpWidget(name, widget, program_->context.workspace.appDir))
            printLine(line);
        return;
    }
    if (auto* source = program_->context.named.list(name)) {
        for (const auto& line : dumpList(name, (*source)())) printLine(line);
        return;
    }
    if (auto* source = program_->context.named.value(name)) {
        printLine(name + " = " + text::toUtf8((*source)()));
        return;
    }
    fail("no control, list or variable named " + name);
}

void ScriptRunner::state(const std::string& name) {
    QWidget* widget = require(name);
    printLine(name + ": " + (isShownInWindow(widget) ? "visible" : "hidden") + " " +
              (widget->isEnabled() ? "enabled" : "disabled"));
}

QWidget* ScriptRunner::activeWindow() const {
    QWidget* window = QApplication::activeModalWidget();
    return window ? window : program_->mainForm.get();
}

void ScriptRunner::shot(const std::string& file) {
    QWidget* window = activeWindow();
    QPixmap picture = window->grab();
    // An open menu is a window of its own, drawn over the window as the user sees it.
    QPainter painter(&picture);
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* open = qobject_cast<QMenu*>(top); open && open->isVisible())
            painter.drawPixmap(window->mapFromGlobal(open->pos()), open->grab());
    painter.end();
    if (!picture.save(q(file), "PNG")) fail("cannot write " + file);
}

void ScriptRunner::resizeWindow(const std::string& width, const std::string& height) {
    bool widthOk = false, heightOk = false;
    const int w = q(width).toInt(&widthOk), h = q(height).toInt(&heightOk);
    if (!widthOk || !heightOk || w <= 0 || h <= 0) fail("resize takes a width and a height in pixels");
    activeWindow()->resize(w, h);
    QApplication::processEvents();
}

}  // namespace brenvoll::drive
