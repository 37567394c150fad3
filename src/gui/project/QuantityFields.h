#pragma once
// The two ways a project row's quantity is typed, the same in the quantity dialog and in the table's cell.
class QLineEdit;

namespace brenvoll {
class Prompter;
}

namespace brenvoll::ui {

// A count: digits only, at most six of them; any other key beeps, so "1,5" cannot become 15 unnoticed.
void makeCountField(QLineEdit* field, Prompter& prompter);
// A length in metres: the dialog's length mask, the point taken as the comma.
void makeLengthField(QLineEdit* field);

}  // namespace brenvoll::ui
