/*
 * Copies a table of named control states onto Qt widgets found by objectName under a set of root
 * widgets. widget resolves and caches each name, throwing UnknownControl when no root holds it.
 * apply walks every named state and sets visibility, enablement, list items and selection, the
 * current tab page, text and checked state, each under a QSignalBlocker so the widgets fire no
 * change signals, and then moves focus if the table asks for it. A value the widget already shows
 * is not set again, so unchanged lists keep their state and edit boxes keep their cursor.
 */
#include "gui/common/ControlSync.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTabWidget>

#include "gui/common/Qt1251.h"

namespace brenvoll::ui {

namespace {

// The page control a tab sheet belongs to, and the sheet's index in it.
std::pair<QTabWidget*, int> sheetOf(QWidget* widget) {
    // A tab sheet's parent is the QStackedWidget inside its QTabWidget. Any other widget gives a
    // null page control and index -1.
    auto* stack = qobject_cast<QStackedWidget*>(widget->parentWidget());
    auto* pages = stack ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr;
    return {pages, pages ? pages->indexOf(widget) : -1};
}

void applyText(QWidget* widget, const std::string& cp1251) {
    const QString text = qs(cp1251);
    const QSignalBlocker blocker(widget);
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        if (label->text() != text) label->setText(text);
    } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        // A typed text that reads as the state's keeps its cursor, and a character the code page lacks stays
        // as typed until the operation that refuses it.
        if (text::fromUtf8Lossy(edit->text().toStdString()) != cp1251) edit->setText(text);
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        if (button->text() != text) button->setText(text);
    }
}

void applyItems(QComboBox* combo, const std::vector<std::string>& items, int selection) {
    const QSignalBlocker blocker(combo);
    // The items are rebuilt only when the count or any item's text differs, so equal items leave
    // the list as it is.
    bool same = combo->count() == static_cast<int>(items.size());
    for (int i = 0; same && i < combo->count(); ++i)
        same = combo->itemText(i) == qs(items[static_cast<size_t>(i)]);
    if (!same) {
        combo->clear();
        for (const auto& item : items) combo->addItem(qs(item));
    }
    // A selection at or past the end becomes -1, meaning no current item.
    combo->setCurrentIndex(selection < combo->count() ? selection : -1);
}

// A list's lines, and its chosen line selected (none: no line selected).
void applyItems(QListWidget* list, const std::vector<std::string>& items, int selection) {
    const QSignalBlocker blocker(list);
    bool same = list->count() == static_cast<int>(items.size());
    for (int i = 0; same && i < list->count(); ++i)
        same = list->item(i)->text() == qs(items[static_cast<size_t>(i)]);
    if (!same) {
        list->clear();
        for (const auto& item : items) list->addItem(qs(item));
    }
    list->setCurrentRow(selection < list->count() ? selection : -1);
}

}  // namespace

QWidget* ControlSync::widget(const std::string& name) {
    const QString key = QString::fromStdString(name);
    // operator[] adds an empty slot on the first lookup. A QPointer empties when its widget is
    // destroyed, so a deleted widget is searched for again.
    QPointer<QWidget>& cached = widgets_[key];
    for (QWidget* root : roots_) {
        if (cached) break;
        // The root itself may carry the name; otherwise its first descendant with that name is
        // taken.
        cached = root->objectName() == key ? root : root->findChild<QWidget*>(key);
    }
    if (!cached) throw controls::UnknownControl(name);
    return cached;
}

void ControlSync::apply(controls::ControlStates& states) {
    for (const std::string& name : states.names()) {
        const controls::ControlState& state = states.at(name);
        QWidget* w = widget(name);
        if (auto [pages, index] = sheetOf(w); pages) {
            pages->setTabVisible(index, state.visible);
        } else if (w->isHidden() == state.visible) {
            w->setVisible(state.visible);
        }
        w->setEnabled(state.enabled);
        if (auto* combo = qobject_cast<QComboBox*>(w)) {
            if (state.items) applyItems(combo, *state.items, state.selection);
        } else if (auto* list = qobject_cast<QListWidget*>(w)) {
            if (state.items) applyItems(list, *state.items, state.selection);
        } else if (auto* pages = qobject_cast<QTabWidget*>(w)) {
            // A negative selection leaves the current page as it is.
            if (state.selection >= 0 && pages->currentIndex() != state.selection) {
                const QSignalBlocker blocker(pages);
                pages->setCurrentIndex(state.selection);
            }
        } else if (state.text) {
            applyText(w, *state.text);
        }
        // checked is applied after text, so a check box can take both its caption and its check
        // state from the same state.
        if (auto* button = qobject_cast<QAbstractButton*>(w); button && state.checked) {
            const QSignalBlocker blocker(button);
            button->setChecked(*state.checked);
        }
    }
    // Focus is moved only after every state is applied, so a control shown or enabled in the same
    // pass can take it.
    if (auto name = states.takeFocus()) widget(*name)->setFocus();
}

}  // namespace brenvoll::ui
