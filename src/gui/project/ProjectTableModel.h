#pragma once
#include <QAbstractTableModel>

#include "core/project/ProjectLists.h"

namespace brenvoll::store {
class CatalogStore;
}

namespace brenvoll::ui {

// TVWirt as a table: the project's rows in columns, with the catalog's unit price, the row's sum and mass.
// Each row still stands for its display line (kDisplayLineRole), which is what the list holds.
class ProjectTableModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    enum TableColumn { Code, Code1, Name, Quantity, Unit, UnitPrice, Sum, Mass, Note, ColumnCount };

    ProjectTableModel(const project::ProjectLists& project, const store::CatalogStore& catalog,
                      QObject* parent = nullptr)
        : QAbstractTableModel(parent), project_(project), catalog_(catalog) {}
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    // Quantity and note of a product row are edited in place; the table's delegate hands the text to the tab.
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // A comment row: one line across the table.
    bool isComment(int row) const;
    // The rows changed in the logic.
    void refresh();

  private:
    QVariant cellText(size_t row, int column) const;

    const project::ProjectLists& project_;
    const store::CatalogStore& catalog_;
};

}  // namespace brenvoll::ui
