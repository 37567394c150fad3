/*
 * Sets up the line editor of each project table cell according to the cell's kind, and hands the
 * committed text to a callback instead of writing it to the model. createEditor applies the note
 * or quantity rules. setModelData converts the text to Windows-1251 and calls Typed with the row
 * and column.
 */
#include "gui/project/ProjectCellDelegate.h"

#include <QLineEdit>

#include "core/project/ProjectLists.h"
#include "core/project/RowEditing.h"
#include "gui/common/KeyFilter.h"
#include "gui/common/Qt1251.h"
#include "gui/project/ProjectTableModel.h"
#include "gui/project/QuantityFields.h"

namespace brenvoll::ui {

QWidget* ProjectCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                           const QModelIndex& index) const {
    auto* edit = qobject_cast<QLineEdit*>(QStyledItemDelegate::createEditor(parent, option, index));
    // If the base delegate makes something other than a line edit, no editor is offered.
    if (!edit) return nullptr;
    const auto row = static_cast<size_t>(index.row());
    if (index.column() == ProjectTableModel::Note) {
        edit->setMaxLength(static_cast<int>(project::kNoteMaxLength));
        refuseUnholdableKeys(edit, prompter_);
    } else if (project_.at(project::Column::TVW_Izm, row) == project::unitMetres()) {
        makeLengthField(edit);
    } else {
        makeCountField(edit, prompter_);
    }
    return edit;
}

void ProjectCellDelegate::setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const {
    auto* edit = qobject_cast<QLineEdit*>(editor);
    if (!edit) return;
    // Text that cp cannot convert is dropped, so nothing is passed on and the cell keeps its
    // value.
    if (const auto typed = cp(edit->text())) typed_(index.row(), index.column(), *typed);
}

}  // namespace brenvoll::ui
