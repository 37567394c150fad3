/*
 * Keyboard presses go through pressIfUsable, so Enter in a field clicks a button only when the
 * user could click it too.
 */
#include "gui/common/PressButton.h"

#include <QAbstractButton>
#include <QLineEdit>

namespace brenvoll::ui {

void pressIfUsable(QAbstractButton* button) {
    if (button && button->isVisibleTo(button->window()) && button->isEnabled()) button->click();
}

void enterPresses(QLineEdit* field, QAbstractButton* button) {
    // The button is the connection's context, so the connection ends when the button is destroyed.
    QObject::connect(field, &QLineEdit::returnPressed, button, [button] { pressIfUsable(button); });
}

}  // namespace brenvoll::ui
