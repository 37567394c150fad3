#include "gui/wizard/SpacingMaskEdit.h"

#include <QFocusEvent>
#include <QKeyEvent>

namespace brenvoll::ui {

namespace {

constexpr int kPositions = 4;
constexpr int kComma = 1;

// The text laid over the mask: four positions with the comma in its place.
QString overMask(QString text) {
    text = text.left(kPositions).leftJustified(kPositions, QChar(' '));
    text[kComma] = QChar(',');
    return text;
}

void blankPositions(QString& text, int from, int to) {
    for (int i = from; i < to && i < kPositions; ++i)
        if (i != kComma) text[i] = QChar('0');
}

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
    setMaxLength(kPositions);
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

    QString text = overMask(this->text());
    const int from = hasSelectedText() ? selectionStart() : cursorPosition();
    const int to = hasSelectedText() ? from + static_cast<int>(selectedText().size()) : from;
    const QString typed = event->text();
    const bool printable = !typed.isEmpty() && typed[0].isPrint() &&
                           !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    int cursor = from;

    if (event->key() == Qt::Key_Backspace) {
        if (to > from) {
            blankPositions(text, from, to);
        } else {
            cursor = from - 1 == kComma ? kComma - 1 : from - 1;
            if (cursor < 0)
                cursor = 0;
            else
                blankPositions(text, cursor, cursor + 1);
        }
    } else if (event->key() == Qt::Key_Delete) {
        const int position = from == kComma ? kComma + 1 : from;
        if (to > from)
            blankPositions(text, from, to);
        else
            blankPositions(text, position, position + 1);
    } else if (printable && typed[0].isDigit() && typed[0].unicode() < 0x80) {
        const int position = from == kComma ? kComma + 1 : from;
        if (position >= kPositions) return refused_();
        blankPositions(text, from, to);
        text[position] = typed[0];
        cursor = position + 1 == kComma ? kComma + 1 : position + 1;
    } else if (printable && typed[0] == QChar(',')) {
        // The comma is stepped over, also when typed right after the digit that already stepped over it.
        if (from > kComma + 1) return refused_();
        blankPositions(text, from, to);
        cursor = kComma + 1;
    } else if (printable) {
        return refused_();
    } else {
        return QLineEdit::keyPressEvent(event);  // moving the cursor, leaving the field
    }

    if (text != this->text()) {
        setText(text);
        setCursorPosition(cursor);
        emit maskedTextEdited(text);
    } else {
        setCursorPosition(cursor);
    }
}

}  // namespace brenvoll::ui
