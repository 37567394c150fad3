/*
 * Factory functions for wizard page controls. Each creates its widget as a child of parent, so Qt
 * deletes it with the page, sets the object name the logic addresses it by and takes captions as
 * UTF-8. makePlace and putInPlace stack lists in one grid cell; putInPlace expects a place made by
 * makePlace.
 */
#include "gui/wizard/WizardWidgets.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "gui/common/Fonts.h"

namespace brenvoll::ui {

QFont listFont() {
    return pixelFont("Courier New", 11, QFont::TypeWriter);
}

QLabel* makeLabel(QWidget* parent, const char* name, const char* caption) {
    auto* label = new QLabel(QString::fromUtf8(caption), parent);
    if (name) label->setObjectName(name);
    return label;
}

QLabel* makeHeading(QWidget* parent, const char* caption) {
    QLabel* label = makeLabel(parent, nullptr, caption);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

QPushButton* makeButton(QWidget* parent, const char* name, const char* caption, const char* hint) {
    auto* button = new QPushButton(QString::fromUtf8(caption), parent);
    button->setObjectName(name);
    button->setMinimumHeight(26);
    if (hint) button->setToolTip(QString::fromUtf8(hint));
    return button;
}

QComboBox* makeDropDown(QWidget* parent, const char* name, std::initializer_list<const char*> items) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(name);
    combo->setEditable(false);
    for (const char* item : items) combo->addItem(QString::fromUtf8(item));
    // No item is shown until the user or the logic picks one.
    combo->setCurrentIndex(-1);
    // The width comes from eight characters of content, not from the longest item.
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    combo->setMinimumContentsLength(8);
    return combo;
}

QGroupBox* makeGroup(QWidget* parent, const char* name, const char* title) {
    auto* group = new QGroupBox(QString::fromUtf8(title), parent);
    group->setObjectName(name);
    return group;
}

QLineEdit* makeEdit(QWidget* parent, const char* name, int maxLength) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    // Zero or less keeps Qt's default maximum length.
    if (maxLength > 0) edit->setMaxLength(maxLength);
    return edit;
}

void addUnderHeading(QBoxLayout* column, const char* heading, QWidget* list, int stretch) {
    // The heading takes the list's parent, so the list must already have one.
    column->addWidget(makeHeading(list->parentWidget(), heading));
    column->addWidget(list, stretch);
}

QWidget* makePlace(QWidget* parent) {
    auto* place = new QWidget(parent);
    auto* grid = new QGridLayout(place);
    // No margins, so a list fills the whole place.
    grid->setContentsMargins(0, 0, 0, 0);
    return place;
}

void putInPlace(QWidget* place, QWidget* list) {
    // Every list goes to cell 0,0; they overlap and the visible one shows.
    static_cast<QGridLayout*>(place->layout())->addWidget(list, 0, 0);
}

void keepPlaceWhenHidden(QWidget* widget) {
    QSizePolicy policy = widget->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(policy);
}

}  // namespace brenvoll::ui
