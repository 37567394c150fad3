/*
 * A line edit that sends every text change through wizard::typeIntoSpacing. keyPressEvent turns
 * each key into a range and a character, the mask logic returns the new text and cursor, and a
 * signal goes out only when the text really changed. Input that could change the text by another
 * path is blocked.
 */
#include "gui/wizard/SpacingMaskEdit.h"

#include <QFocusEvent>
#include <QKeyEvent>

#include "core/wizard/SpacingMask.h"
#include "gui/common/Qt1251.h"

namespace brenvoll::ui {

namespace {

bool editsAsWhole(const QKeyEvent* event) {
    return event->matches(QKeySequence::Paste) || event->matches(QKeySequence::Cut) ||
           event->matches(QKeySequence::Undo) || event->matches(QKeySequence::Redo) ||
           event->matches(QKeySequence::DeleteStartOfWord) || event->matches(QKeySequence::DeleteEndOfWord) ||
           event->matches(QKeySequence::DeleteEndOfLine) || event->matches(QKeySequence::DeleteCompleteLine);
}

}  // namespace

SpacingMaskEdit::SpacingMaskEdit(const char* name, QWidget* parent, std::function<void()> refused)
    : QLineEdit(parent), refused_(std::move(refused)) {
    setObjectName(name);
    setMaxLength(wizard::kSpacingPositions);
    // Drag, drop and the context menu are turned off as well, so text reaches the field only
    // through keyPressEvent.
    setDragEnabled(false);
    setAcceptDrops(false);
    setContextMenuPolicy(Qt::NoContextMenu);
}

void SpacingMaskEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    // Entering the field by the keyboard selects it whole, so typing replaces the old value.
    if (event->reason() != Qt::MouseFocusReason) selectAll();
}

void SpacingMaskEdit::keyPressEvent(QKeyEvent* event) {
    // Pasting, cutting and word deletions would bypass the mask.
    if (editsAsWhole(event)) return;

    // The edited range is the selection, or an empty range at the cursor: with the cursor just
    // after the comma of "1,25" and nothing selected, from and to are both 2.
    const int from = hasSelectedText() ? selectionStart() : cursorPosition();
    const int to = hasSelectedText() ? from + static_cast<int>(selectedText().size()) : from;
    const QString typed = event->text();
    // Ctrl and Alt chords do not count as typed characters, even when they carry text.
    const bool printable = !typed.isEmpty() && typed[0].isPrint() &&
                           !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    char key = 0;
    if (event->key() == Qt::Key_Backspace) {
        key = wizard::kBackspaceKey;
    } else if (event->key() == Qt::Key_Delete) {
        key = wizard::kDeleteKey;
    } else if (printable) {
        const auto character = cp(typed.left(1));
        if (!character) return refused_();  // not a character of the code page: the mask takes none such
        key = (*character)[0];
    } else {
        return QLineEdit::keyPressEvent(event);  // moving the cursor, leaving the field
    }

    // Text outside the code page falls back to a lossy conversion, so the mask logic still
    // receives a field to work on.
    const std::string field = cp(text()).value_or(text::fromUtf8Lossy(text().toStdString()));
    const auto edit = wizard::typeIntoSpacing(field, from, to, key);
    if (!edit) return refused_();
    const QString edited = qs(edit->text);
    if (edited != text()) {
        setText(edited);
        setCursorPosition(edit->cursor);
        emit maskedTextEdited(edited);
    } else {
        setCursorPosition(edit->cursor);
    }
}

}  // namespace brenvoll::ui
