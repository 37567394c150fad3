/*
 * Implements the wait cursor as a scoped override and the guarded run of a user's operation, which
 * turns any exception into an error box and refreshes the window afterwards.
 */
#include "gui/common/RunOperation.h"

#include <QApplication>

#include "core/text/Cp1251.h"
#include "core/text/Errors.h"

namespace brenvoll::ui {

WaitCursor::WaitCursor() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
}
WaitCursor::~WaitCursor() {
    QApplication::restoreOverrideCursor();
}

void runOperation(Prompter& prompter, const std::function<void()>& operation,
                  const std::function<void()>& show) {
    // An exception from show is reported as well, so none escapes. The state is shown before the
    // error box, so the window is current while the user reads the error.
    auto showState = [&] {
        if (!show) return;
        try {
            show();
        } catch (const std::exception& e) {
            prompter.error(text::fromUtf8Lossy(e.what()));
        }
    };
    try {
        operation();
    } catch (const AppError& e) {
        showState();
        prompter.error(e.message());
        return;
    } catch (const std::exception& e) {
        showState();
        prompter.error(text::fromUtf8Lossy(e.what()));
        return;
    }
    showState();
}

}  // namespace brenvoll::ui
