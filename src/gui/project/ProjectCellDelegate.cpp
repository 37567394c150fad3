#include "gui/project/ProjectCellDelegate.h"

#include <QLineEdit>

#include "core/project/ProjectLists.h"
#include "core/project/RowEditing.h"
#include "core/project/SpecMesDialog.h"
#include "core/text/Quantity.h"
#include "gui/common/KeyFilter.h"
#include "gui/common/Qt1251.h"
#include "gui/common/RuleValidator.h"
#include "gui/project/ProjectTableModel.h"

namespace brenvoll::ui {

QWidget* ProjectCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                           const QModelIndex& index) const {
    auto* edit = qobject_cast<QLineEdit*>(QStyledItemDelegate::createEditor(parent, option, index));
    if (!edit) return nullptr;
    const auto row = static_cast<size_t>(index.row());
    Prompter* prompter = &prompter_;
    if (index.column() == ProjectTableModel::Note) {
        edit->setMaxLength(static_cast<int>(project::kNoteMaxLength));
        edit->installEventFilter(new KeyFilter(
            edit,
            [](QChar c) { return c == QChar('\b') || text::fromUtf8(QString(c).toStdString()).has_value(); },
            [prompter] { prompter->beep(); }));
    } else if (project_.at(project::Column::TVW_Izm, row) == project::unitMetres()) {
        edit->setValidator(new RuleValidator(edit, [](const QString& text) {
            const auto typed = cp(text);
            return typed && project::SpecMesDialog::fitsLengthMask(*typed);
        }));
        takePointAsComma(edit);
    } else {
        // A count as the quantity dialog takes it: digits only, so "1,5" cannot silently become 15.
        edit->setMaxLength(6);
        edit->installEventFilter(new KeyFilter(
            edit,
            [](QChar c) { return c.unicode() < 0x80 && text::isCountKey(static_cast<char>(c.unicode())); },
            [prompter] { prompter->beep(); }));
    }
    return edit;
}

void ProjectCellDelegate::setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const {
    auto* edit = qobject_cast<QLineEdit*>(editor);
    if (!edit) return;
    if (const auto typed = cp(edit->text())) typed_(index.row(), index.column(), *typed);
}

}  // namespace brenvoll::ui
