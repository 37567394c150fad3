#pragma once
// A picker's entries as a list model: the drop-down list reads each entry from the picker when it shows it,
// so no copy of tens of thousands of codes and names goes into the widget.
#include <QAbstractListModel>

#include "core/search/Pickers.h"

namespace brenvoll::ui {

class PickerModel : public QAbstractListModel {
    Q_OBJECT
  public:
    PickerModel(const search::Picker& picker, QObject* parent);

    // The picker's entries were (re)built.
    void reload();

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

  private:
    const search::Picker& picker_;
    int rows_ = 0;  // as last announced, so that a rebuilt picker shows nothing until reload
};

}  // namespace brenvoll::ui
