#pragma once
#include <QListView>

#include "gui/common/Views.h"

namespace brenvoll::ui {

// A read-only wizard list. It tells a mouse click on a row apart from a keyboard move, since some lists run
// different operations for the two; row -1 means no row.
class WizardListView : public NoPickOnFocus<QListView> {
    Q_OBJECT
  public:
    WizardListView(const char* name, QWidget* parent);
    // The selected row, or -1.
    int selectedRow() const;
    void setModel(QAbstractItemModel* model) override;

  signals:
    void rowClicked(int row);
    void rowKeyed(int row);
    // A double-click anywhere in the list, also on its empty part.
    void doubleClickedAnywhere();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    bool mouseMoving_ = false;  // a row made current now comes from the mouse
};

}  // namespace brenvoll::ui
