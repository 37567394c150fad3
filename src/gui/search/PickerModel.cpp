/*
 * Presents a search::Picker's items as a flat Qt list model that reads each entry only when the
 * view asks for it.
 */
#include "gui/search/PickerModel.h"

#include "gui/common/Qt1251.h"

namespace brenvoll::ui {

PickerModel::PickerModel(const search::Picker& picker, QObject* parent)
    : QAbstractListModel(parent), picker_(picker) {}

void PickerModel::reload() {
    beginResetModel();
    rows_ = static_cast<int>(picker_.items.size());
    endResetModel();
}

int PickerModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows_;
}

QVariant PickerModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole)) return {};
    const auto row = static_cast<size_t>(index.row());
    // Both bounds are checked because the picker may hold fewer items than rows_ after a rebuild
    // that reload has not yet announced.
    if (index.row() >= rows_ || row >= picker_.items.size()) return {};
    return qs(picker_.items[row]);
}

}  // namespace brenvoll::ui
