/*
 * Turns controls into the driver's dump lines and answers two questions a scripted click needs: is
 * a control visible in its window, and which model index sits at a given row in display order.
 * Dumping a view and finding a row both use the same depth-first walk over the model's first
 * column, so a row number printed in a dump is the number indexInDisplayOrder resolves. dumpWidget
 * tests control kinds in a fixed order and uses the first that matches. So a checkable check box
 * is dumped as checked or unchecked rather than by its caption, and any control with a filePath
 * property is dumped as that file. Qt text goes out as UTF-8, and list entries from the logic are
 * converted from Windows-1251.
 */
#include "WidgetDump.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTextEdit>
#include <functional>

#include "core/text/Cp1251.h"
#include "gui/common/Views.h"

namespace brenvoll::drive {

namespace {

// toStdString yields UTF-8, the encoding every dump line uses.
std::string u(const QString& text) {
    return text.toStdString();
}

// A file a control shows, relative to the app folder, with '/' separators. Taken by the names alone: a link
// on the way (the catalog folder itself may be one) must not turn the path into the link's target.
std::string relativeFile(const QWidget* widget, const std::filesystem::path& appDir) {
    const QString file = widget->property("filePath").toString();
    if (file.isEmpty()) return {};
    // Both paths are made absolute and normalised without resolving links. For appDir "/a/app" and
    // file "/a/app/0_TELVA/x.pdf" the result is "0_TELVA/x.pdf".
    const std::filesystem::path path = std::filesystem::absolute(file.toStdString()).lexically_normal();
    auto relative = path.lexically_relative(std::filesystem::absolute(appDir).lexically_normal());
    // A file outside the app folder (relative starting with "..") or on another root (empty
    // relative) is printed by its full path instead.
    if (relative.empty() || relative.native().starts_with("..")) relative = path;
    // generic_string gives '/' separators on every platform, so dumps compare the same everywhere.
    return relative.generic_string();
}

// Visits every item depth-first; returns false to stop.
void walk(const QAbstractItemModel* model, const QModelIndex& parent, int depth,
          const std::function<bool(const QModelIndex&, int)>& visit, bool& stop) {
    const int rows = model->rowCount(parent);
    // Checking stop here ends the outer loops as well once a nested call has stopped.
    for (int r = 0; r < rows && !stop; ++r) {
        const QModelIndex index = model->index(r, 0, parent);
        if (!visit(index, depth)) {
            stop = true;
            return;
        }
        // Children come right after their parent and before its next sibling: parent A is 0, A's
        // child is 1, A's sibling B is 2.
        if (model->hasChildren(index)) walk(model, index, depth + 1, visit, stop);
    }
}

// A row's text: the line it stands for where its columns show it in parts, else what it shows.
QString rowText(const QModelIndex& index) {
    const QVariant line = index.data(ui::kDisplayLineRole);
    // An invalid variant means the model has no whole-line text for the row, so the column-0
    // display text is used.
    return line.isValid() ? line.toString() : index.data(Qt::DisplayRole).toString();
}

}  // namespace

bool isShownInWindow(const QWidget* widget) {
    // A window itself is judged by isVisible. For an inner control the loop below stops below the
    // window, so a closed dialog does not hide its controls.
    if (widget->isWindow()) return widget->isVisible();
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        if (w->isWindow()) break;
        // A sheet behind another tab is hidden by the tab control, yet a click on its tab shows it; a sheet
        // whose tab is hidden cannot be reached at all.
        const auto* tabs = w->parentWidget() && qobject_cast<const QStackedWidget*>(w->parentWidget())
                               ? qobject_cast<const QTabWidget*>(w->parentWidget()->parentWidget())
                               : nullptr;
        if (tabs) {
            // A tab page's parent is the tab widget's QStackedWidget. Such a page counts by
            // whether its tab is visible, not by its own hidden flag. indexOf needs a non-const
            // pointer, hence the cast.
            if (!tabs->isTabVisible(tabs->indexOf(const_cast<QWidget*>(w)))) return false;
        } else if (w->isHidden()) {
            // isHidden is only this widget's own flag, which is why every ancestor up to the
            // window is checked in turn.
            return false;
        }
    }
    return true;
}

QModelIndex indexInDisplayOrder(const QAbstractItemView* view, int row) {
    QModelIndex found;
    int counter = 0;
    bool stop = false;
    walk(
        view->model(), view->rootIndex(), 0,
        [&](const QModelIndex& index, int) {
            // Counts visits in walk order, so row 2 is the third node visited. A row past the end,
            // or a negative one, leaves found as an invalid index.
            if (counter++ == row) {
                found = index;
                return false;
            }
            return true;
        },
        stop);
    return found;
}

std::vector<std::string> dumpList(const std::string& name, const std::vector<std::string>& entries) {
    // An empty list still gives one line, so a dump never prints nothing.
    if (entries.empty()) return {name + ": empty"};
    std::vector<std::string> lines;
    lines.reserve(entries.size());
    for (size_t i = 0; i < entries.size(); ++i)
        lines.push_back(name + "[" + std::to_string(i) + "] = " + text::toUtf8(entries[i]));
    return lines;
}

std::vector<std::string> dumpWidget(const std::string& name, QWidget* widget,
                                    const std::filesystem::path& appDir) {
    std::vector<std::string> lines;
    if (auto* view = qobject_cast<QAbstractItemView*>(widget)) {
        int counter = 0;
        bool stop = false;
        walk(
            view->model(), view->rootIndex(), 0,
            [&](const QModelIndex& index, int depth) {
                // Each depth level adds two spaces after "= ", so a child at depth 1 reads
                // "name[1] =   text".
                lines.push_back(name + "[" + std::to_string(counter++) +
                                "] = " + std::string(2 * depth, ' ') + u(rowText(index)));
                return true;
            },
            stop);
        if (lines.empty()) lines.push_back(name + ": empty");
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        // The current text comes first, then every item with its index.
        lines.push_back(name + " = " + u(combo->currentText()));
        for (int i = 0; i < combo->count(); ++i)
            lines.push_back(name + "[" + std::to_string(i) + "] = " + u(combo->itemText(i)));
    } else if (auto* check = qobject_cast<QAbstractButton*>(widget);
               check && check->isCheckable() &&
               (qobject_cast<QRadioButton*>(widget) || qobject_cast<QCheckBox*>(widget))) {
        // Only checkable radio buttons and check boxes land here; push buttons fall through to the
        // caption branch below.
        lines.push_back(name + " = " + (check->isChecked() ? "checked" : "unchecked"));
    } else if (auto* pages = qobject_cast<QTabWidget*>(widget)) {
        // The current page is named by its object name, or left empty when the tab widget has no
        // page.
        lines.push_back(name + " = " +
                        u(pages->currentWidget() ? pages->currentWidget()->objectName() : QString()));
        for (int i = 0; i < pages->count(); ++i)
            lines.push_back(name + "[" + std::to_string(i) + "] = " + u(pages->widget(i)->objectName()) +
                            (pages->isTabVisible(i) ? " visible" : " hidden"));
    } else if (auto* rich = qobject_cast<QTextEdit*>(widget)) {
        // The file line is always printed, with an empty value when there is no file. Each line of
        // the plain text follows; empty text adds nothing.
        lines.push_back(name + ".file = " + relativeFile(widget, appDir));
        const QString plain = rich->toPlainText();
        if (!plain.isEmpty()) {
            int i = 0;
            for (const QString& line : plain.split(QChar('\n')))
                lines.push_back(name + "[" + std::to_string(i++) + "] = " + u(line));
        }
    } else if (widget->property("filePath").isValid()) {
        // Any other control with a filePath property is printed as that file, even when the
        // property is empty.
        lines.push_back(name + " = " + relativeFile(widget, appDir));
    } else if (auto* bar = qobject_cast<QProgressBar*>(widget)) {
        lines.push_back(name + " = " + std::to_string(bar->value()));
    } else if (auto* spin = qobject_cast<QAbstractSpinBox*>(widget)) {
        lines.push_back(name + " = " + u(spin->text()));
    } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        lines.push_back(name + " = " + u(edit->text()));
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
        lines.push_back(name + " = " + u(label->text()));
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        lines.push_back(name + " = " + u(button->text()));
    } else {
        // Controls of no listed kind, such as windows, are printed by their window title.
        lines.push_back(name + " = " + u(widget->windowTitle()));
    }
    return lines;
}

}  // namespace brenvoll::drive
