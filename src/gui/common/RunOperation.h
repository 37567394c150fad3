#pragma once
// The one way a window runs a user's operation.
#include <functional>

#include "core/ports/Ports.h"

namespace brenvoll::ui {

// Runs operation; an AppError or any other std::exception goes to the error box, so no exception leaves a Qt
// slot. A wait cursor set by the operation is taken back however it ends. Then `show` copies the state the
// operation left onto the window, also after an error, since what was done before the error stays done.
void runOperation(Prompter& prompter, const std::function<void()>& operation,
                  const std::function<void()>& show = {});

// The wait cursor for an operation that may take seconds; runOperation restores it even after an error.
struct WaitCursor {
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

}  // namespace brenvoll::ui
