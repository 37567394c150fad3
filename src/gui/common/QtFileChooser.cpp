/*
 * Wraps the toolkit's save and open file dialogs. Caption, filter and start path pass from
 * Windows-1251 into QString, the chosen name comes back as a path, and a cancelled dialog gives no
 * path.
 */
#include "gui/common/QtFileChooser.h"

#include <QApplication>
#include <QFileDialog>

#include "gui/common/Qt1251.h"

namespace brenvoll::ui {

std::optional<std::filesystem::path> QtFileChooser::chooseSaveFile(std::string_view caption,
                                                                   const std::filesystem::path& suggested,
                                                                   std::string_view filter) {
    // The active window, possibly none, is the dialog's parent, so the dialog opens over what the
    // user works in.
    const QString chosen =
        QFileDialog::getSaveFileName(QApplication::activeWindow(), qs(caption), qpath(suggested), qs(filter),
                                     nullptr, QFileDialog::DontConfirmOverwrite);
    // The dialog returns an empty name on cancel, which becomes no path rather than an empty one.
    if (chosen.isEmpty()) return std::nullopt;
    return pathOf(chosen);
}

std::optional<std::filesystem::path> QtFileChooser::chooseOpenFile(std::string_view caption,
                                                                   const std::filesystem::path& folder,
                                                                   std::string_view filter) {
    const QString chosen =
        QFileDialog::getOpenFileName(QApplication::activeWindow(), qs(caption), qpath(folder), qs(filter));
    if (chosen.isEmpty()) return std::nullopt;
    return pathOf(chosen);
}

}  // namespace brenvoll::ui
