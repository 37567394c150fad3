/*
 * Event filters for line edits that judge single typed characters. PointAsComma asks
 * decimalFieldKey about each plain ASCII key and, when that gives a different character, sends the
 * watched widget a new key press for it and swallows the original. KeyFilter passes each printable
 * character or backspace to an accept callback, and when the callback refuses, it calls the
 * refused callback and stops the key. The free functions install these filters with the field as
 * their Qt parent, so each filter is deleted with its field, and the prompter given to them must
 * outlive the field because the lambdas hold a reference to it.
 */
#include "gui/common/KeyFilter.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include "core/text/Cp1251.h"
#include "core/text/Quantity.h"

namespace brenvoll::ui {

namespace {

class PointAsComma : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
        auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        // A keypad may send its decimal key without a text.
        const bool keypadPoint = key->key() == Qt::Key_Period && (key->modifiers() & Qt::KeypadModifier);
        // Only single-character texts are judged, so multi-character input passes through
        // untouched.
        const QChar typed = text.isEmpty() && keypadPoint ? QChar('.') : text.size() == 1 ? text[0] : QChar();
        if (typed.isNull() || typed.unicode() >= 0x80 ||
            (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
            return QObject::eventFilter(watched, event);
        const char typedKey = static_cast<char>(typed.unicode());
        const char judged = text::decimalFieldKey(typedKey);
        // A key that decimalFieldKey returns unchanged takes its normal path; only a changed key
        // is sent again.
        if (judged == typedKey) return QObject::eventFilter(watched, event);
        // Qt's key code of an ASCII punctuation mark is the character itself.
        QKeyEvent replaced(QEvent::KeyPress, judged, key->modifiers(), QString(QChar(judged)),
                           key->isAutoRepeat(), key->count());
        QApplication::sendEvent(watched, &replaced);
        // The original event takes the accepted state of the one sent in its place, and returning
        // true keeps the original from reaching the field.
        event->setAccepted(replaced.isAccepted());
        return true;
    }
};

}  // namespace

KeyFilter::KeyFilter(QObject* parent, std::function<bool(QChar)> accept, std::function<void()> refused)
    : QObject(parent), accept_(std::move(accept)), refused_(std::move(refused)) {}

bool KeyFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    const QString text = key->text();
    QChar typed;
    // Backspace is judged as '\b' so that accept can refuse deletion, while other control keys,
    // arrows and shortcuts pass unjudged.
    if (key->key() == Qt::Key_Backspace)
        typed = QChar('\b');
    else if (!text.isEmpty() && text[0].isPrint() &&
             !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        typed = text[0];
    else
        return QObject::eventFilter(watched, event);
    if (accept_(typed)) return QObject::eventFilter(watched, event);
    refused_();
    return true;
}

void takePointAsComma(QLineEdit* field) {
    field->installEventFilter(new PointAsComma(field));
}

void takeCountKeys(QLineEdit* field, Prompter& prompter) {
    field->installEventFilter(new KeyFilter(
        field, [](QChar c) { return c.unicode() < 0x80 && text::isCountKey(static_cast<char>(c.unicode())); },
        [&prompter] { prompter.beep(); }));
}

void refuseUnholdableKeys(QLineEdit* field, Prompter& prompter) {
    field->installEventFilter(new KeyFilter(
        field,
        [](QChar c) { return c == QChar('\b') || text::fromUtf8(QString(c).toStdString()).has_value(); },
        [&prompter] { prompter.beep(); }));
}

}  // namespace brenvoll::ui
