#pragma once
// Where the main window opens: as it was last closed, or at its designed size centred; always within the
// screen's available area, so that a scaled desktop never puts controls out of reach.
#include <QSize>

class QWidget;

namespace brenvoll::ui {

// remembered: take the size and place kept by rememberPlacement, when there are any.
void placeWindow(QWidget* window, QSize designed, bool remembered);
// Keeps the window's size, place and maximised state for the next start.
void rememberPlacement(QWidget* window);

}  // namespace brenvoll::ui
