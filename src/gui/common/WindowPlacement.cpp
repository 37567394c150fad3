/*
 * Opens the main window at the geometry kept in the user's settings, or else centres its designed
 * size, shrunk to the screen's free area. rememberPlacement writes the value that placeWindow
 * reads.
 */
#include "gui/common/WindowPlacement.h"

#include "gui/common/UserSettings.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace brenvoll::ui {

namespace {
const char* const kGeometryKey = "mainWindow/geometry";
// The window manager's frame is not known before the window is shown: room for a title bar.
constexpr int kTitleBarRoom = 32;

}  // namespace

void placeWindow(QWidget* window, QSize designed, bool remembered) {
    // restoreGeometry fails on an absent or unreadable value, as on the first start, and the
    // designed size is used then.
    if (remembered && window->restoreGeometry(userSettings().value(kGeometryKey).toByteArray())) return;
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen) {
        window->resize(designed);
        return;
    }
    const QRect available = screen->availableGeometry();
    const QSize size = designed.boundedTo(available.size() - QSize(0, kTitleBarRoom));
    window->resize(size);
    // The title bar's room is counted into the height being centred, so the frame's top stays on
    // the screen.
    window->move(available.center() - QPoint(size.width() / 2, (size.height() + kTitleBarRoom) / 2));
}

void rememberPlacement(QWidget* window) {
    userSettings().setValue(kGeometryKey, window->saveGeometry());
}

}  // namespace brenvoll::ui
