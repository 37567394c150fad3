/*
 * Serves the project's rows to a table view, one row per project line and one column per
 * TableColumn entry. Text, code, quantity, unit and note come straight from the ProjectLists
 * columns. Unit price, sum and mass are worked out on each request from the catalog through
 * project::rowFigures. Comment rows show their text in the Code column and leave every other cell
 * empty. The model keeps no copy of the rows, so refresh must run after each change in the logic
 * for views to requery.
 */
#include "gui/project/ProjectTableModel.h"

#include "core/project/RowEditing.h"
#include "core/project/Totals.h"
#include "gui/common/Qt1251.h"
#include "gui/common/Views.h"

namespace brenvoll::ui {

namespace {

using project::Column;

// An absent figure gives an empty cell rather than a zero; a present one is formatted with the
// given number of decimals.
QVariant amount(std::optional<double> value, int decimals) {
    if (!value) return {};
    return qs(project::formatAmount(*value, decimals));
}

}  // namespace

// A flat table: only the invisible root has children, so any valid parent has none.
int ProjectTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(project_.size());
}

int ProjectTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

// Rows outside the project, such as -1, count as product rows instead of reaching
// ProjectLists::at.
bool ProjectTableModel::isComment(int row) const {
    return row >= 0 && static_cast<size_t>(row) < project_.size() &&
           project_.at(Column::TVW_Cod, static_cast<size_t>(row)) == project::kCommentCode;
}

QVariant ProjectTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || static_cast<size_t>(index.row()) >= project_.size()) return {};
    const auto row = static_cast<size_t>(index.row());
    switch (role) {
        // Whatever column is asked, this role gives the row's whole display line from the TVWirt
        // column.
        case kDisplayLineRole:
            return qs(project_.at(Column::TVWirt, row));
        case Qt::DisplayRole:
            return cellText(row, index.column());
        case Qt::EditRole:
            // Editing starts from the stored quantity or note; other columns give no edit text,
            // and flags only lets these two be edited.
            if (index.column() == Quantity) return qs(project_.at(Column::TVW_Kol, row));
            if (index.column() == Note) return qs(project_.at(Column::TVW_Prim, row));
            return {};
        case Qt::ToolTipRole:
            // Long names are cut by the column's width.
            if (index.column() == Name && !isComment(index.row()))
                return qs(project_.at(Column::TVW_Name, row));
            return {};
        // Quantity, UnitPrice, Sum and Mass are right-aligned; Unit sits inside that range but
        // stays left-aligned, and so does every cell of a comment row.
        case Qt::TextAlignmentRole:
            if (index.column() >= Quantity && index.column() <= Mass && index.column() != Unit &&
                !isComment(index.row()))
                return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
            return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
        default:
            return {};
    }
}

// Catalog figures are looked up only for the three computed columns, after the plain stored
// columns have returned.
QVariant ProjectTableModel::cellText(size_t row, int column) const {
    if (isComment(static_cast<int>(row)))
        return column == Code ? qs(project_.at(Column::TVW_Name, row)) : QVariant();
    switch (column) {
        case Code:
            return qs(project_.at(Column::TVW_Cod, row));
        case Code1:
            return qs(project_.at(Column::TVW_Cod1, row));
        case Name:
            return qs(project_.at(Column::TVW_Name, row));
        case Quantity:
            return qs(project_.at(Column::TVW_Kol, row));
        case Unit:
            return qs(project_.at(Column::TVW_Izm, row));
        case Note:
            return qs(project_.at(Column::TVW_Prim, row));
        default:
            break;
    }
    // No figures, for example when the row's product cannot be priced from the catalog, leave
    // price, sum and mass blank.
    const auto figures = project::rowFigures(project_, catalog_, row);
    if (!figures) return {};
    switch (column) {
        case UnitPrice:
            return amount(figures->unitPrice, 2);
        case Sum:
            return amount(figures->price(), 2);
        case Mass:
            return amount(figures->mass(), 2);
        default:
            return {};
    }
}

QVariant ProjectTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    // The captions follow TableColumn's order, so section 3 is "Кол-во" for Quantity.
    static const char* const captions[ColumnCount] = {"Код",         "Код 2",     "Наименование",
                                                      "Кол-во",      "Ед.",       "Цена, руб.",
                                                      "Сумма, руб.", "Масса, кг", "Примечание"};
    return section >= 0 && section < ColumnCount ? QString::fromUtf8(captions[section]) : QVariant();
}

Qt::ItemFlags ProjectTableModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    // Both the column and project::editableInPlace must agree; a comment row or a row the logic
    // locks stays read-only.
    if (index.isValid() && (index.column() == Quantity || index.column() == Note) &&
        project::editableInPlace(project_, static_cast<size_t>(index.row())))
        flags |= Qt::ItemIsEditable;
    return flags;
}

// An empty reset makes every attached view reread row count and cells from the project.
void ProjectTableModel::refresh() {
    beginResetModel();
    endResetModel();
}

}  // namespace brenvoll::ui
