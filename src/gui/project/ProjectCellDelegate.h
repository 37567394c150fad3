#pragma once
#include <QStyledItemDelegate>
#include <functional>
#include <string>

#include "core/ports/Ports.h"

namespace brenvoll::project {
class ProjectLists;
}

namespace brenvoll::ui {

// The editors of the project table's quantity and note cells: each refuses at the key what the dialog's or
// panel's field refuses, and hands the typed text (Windows-1251) on instead of writing the model itself, so
// that the tab runs the same operation as the dialog.
class ProjectCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
  public:
    using Typed = std::function<void(int row, int column, std::string text)>;
    ProjectCellDelegate(const project::ProjectLists& project, Prompter& prompter, Typed typed,
                        QObject* parent)
        : QStyledItemDelegate(parent), project_(project), prompter_(prompter), typed_(std::move(typed)) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

  private:
    const project::ProjectLists& project_;
    Prompter& prompter_;
    Typed typed_;
};

}  // namespace brenvoll::ui
