#pragma once
#include <QWidget>
#include <chrono>

#include "core/ports/Ports.h"

class QLabel;
class QProgressBar;

namespace brenvoll::ui {

// The borderless progress window of start-up.
class TForm1 : public QWidget, public ProgressSink {
    Q_OBJECT
  public:
    TForm1();
    // Shows the window and runs the event loop until the window system has exposed it (and so it is painted),
    // at most for bound; then paints it once more. Loading keeps the event loop from running, so a window
    // whose first paint came before it was exposed would stay an empty rectangle until loading ends. False
    // when it was not exposed within the bound.
    bool showExposed(std::chrono::milliseconds bound);
    void status(std::string_view text) override;
    void step() override;

  private:
    // The event loop does not run while loading, so every change is painted at once.
    void paintNow(QWidget* changed);
    QLabel* label1_ = nullptr;
    QProgressBar* pb_ = nullptr;
};

}  // namespace brenvoll::ui
