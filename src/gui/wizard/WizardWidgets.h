#pragma once
// Building blocks of the wizard's pages: controls named as the behaviour names them, with their captions and
// hints, in the house fonts.
#include <QFont>
#include <initializer_list>

class QBoxLayout;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace brenvoll::ui {

// Lists and groups line up their fixed columns in a monospaced font.
QFont listFont();

// name may be null for a caption nobody addresses.
QLabel* makeLabel(QWidget* parent, const char* name, const char* caption);
// A heading over a result list.
QLabel* makeHeading(QWidget* parent, const char* caption);
QPushButton* makeButton(QWidget* parent, const char* name, const char* caption, const char* hint = nullptr);
// A drop-down list the user can only pick from.
QComboBox* makeDropDown(QWidget* parent, const char* name, std::initializer_list<const char*> items = {});
QGroupBox* makeGroup(QWidget* parent, const char* name, const char* title = "");
QLineEdit* makeEdit(QWidget* parent, const char* name, int maxLength);

// A result list under its heading, added to a column of the page.
void addUnderHeading(QBoxLayout* column, const char* heading, QWidget* list, int stretch);
// A place where lists take turns: only the visible one shows, filling the place. Create the lists as
// children of the place, then put them there.
QWidget* makePlace(QWidget* parent);
void putInPlace(QWidget* place, QWidget* list);

// A control that keeps its place while hidden, so the controls around it do not move.
void keepPlaceWhenHidden(QWidget* widget);

}  // namespace brenvoll::ui
