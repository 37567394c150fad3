#pragma once
// Pressing a button from the keyboard, as the user's click would, only where the click could land.
class QAbstractButton;
class QLineEdit;

namespace brenvoll::ui {

// Clicks button when it is shown within its window and usable; a hidden or disabled button (or none) is left
// alone.
void pressIfUsable(QAbstractButton* button);

// Enter (the keypad's as well) in field presses button, the one the field's input goes on with. For fields of
// the main window; a dialog's fields leave Enter to the dialog's default button.
void enterPresses(QLineEdit* field, QAbstractButton* button);

}  // namespace brenvoll::ui
