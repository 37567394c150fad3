/*
 * Sets up a quantity field as a six-character count or as a length the dialog's length mask
 * accepts.
 */
#include "gui/project/QuantityFields.h"

#include <QLineEdit>

#include "core/project/SpecMesDialog.h"
#include "gui/common/KeyFilter.h"
#include "gui/common/Qt1251.h"
#include "gui/common/RuleValidator.h"

namespace brenvoll::ui {

void makeCountField(QLineEdit* field, Prompter& prompter) {
    field->setMaxLength(6);
    takeCountKeys(field, prompter);
}

void makeLengthField(QLineEdit* field) {
    // Text that cannot be put into Windows-1251 is rejected before the mask is checked.
    field->setValidator(new RuleValidator(field, [](const QString& text) {
        const auto typed = cp(text);
        return typed && project::SpecMesDialog::fitsLengthMask(*typed);
    }));
    takePointAsComma(field);
}

}  // namespace brenvoll::ui
