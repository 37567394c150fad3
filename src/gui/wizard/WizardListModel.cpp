/*
 * Serves a copy of a wizard string vector as a flat list: it has no child rows, gives text only
 * for the display role within range, and resets only when refresh finds the copy stale.
 */
#include "gui/wizard/WizardListModel.h"

#include "gui/common/Qt1251.h"

namespace brenvoll::ui {

int WizardListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(shown_.size());
}

QVariant WizardListModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid() || static_cast<size_t>(index.row()) >= shown_.size())
        return {};
    return qs(shown_[static_cast<size_t>(index.row())]);
}

bool WizardListModel::refresh() {
    if (shown_ == *entries_) return false;
    beginResetModel();
    shown_ = *entries_;
    endResetModel();
    return true;
}

}  // namespace brenvoll::ui
