/*
 * A read-only, single-selection list that reports a mouse click on a row and a keyboard move
 * through separate signals. The press and move handlers set mouseMoving_ only while the base
 * handler runs. During that time the currentChanged connection made in setModel stays silent, and
 * the click arrives as rowClicked instead. Double-clicks on empty space are emitted by the
 * double-click handler.
 */
#include "gui/wizard/WizardListView.h"

#include <QMouseEvent>

#include "gui/wizard/WizardWidgets.h"

namespace brenvoll::ui {

WizardListView::WizardListView(const char* name, QWidget* parent) : NoPickOnFocus<QListView>(parent) {
    setObjectName(name);
    setFont(listFont());
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    // Long lines scroll sideways instead of being cut short.
    setTextElideMode(Qt::ElideNone);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    keepHighlightWithoutFocus(this);
    connect(this, &QAbstractItemView::clicked, this,
            [this](const QModelIndex& index) { emit rowClicked(index.row()); });
    // A double-click on a row reaches the same signal through this connection.
    connect(this, &QAbstractItemView::doubleClicked, this, &WizardListView::doubleClickedAnywhere);
}

int WizardListView::selectedRow() const {
    // Before a model is set there is no selection model, and the result is -1.
    const QModelIndexList rows = selectionModel() ? selectionModel()->selectedRows() : QModelIndexList();
    return rows.isEmpty() ? -1 : rows.first().row();
}

void WizardListView::setModel(QAbstractItemModel* model) {
    QListView::setModel(model);
    // Each model brings a new selection model, so the connection is made here rather than in the
    // constructor; until setModel runs, no rowKeyed is emitted.
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& current) {
        if (!mouseMoving_) emit rowKeyed(current.isValid() ? current.row() : -1);
    });
}

void WizardListView::mousePressEvent(QMouseEvent* event) {
    // The press makes its row current before the click is reported; that move is part of the click.
    mouseMoving_ = true;
    QListView::mousePressEvent(event);
    mouseMoving_ = false;
}

void WizardListView::mouseMoveEvent(QMouseEvent* event) {
    mouseMoving_ = event->buttons() != Qt::NoButton;
    QListView::mouseMoveEvent(event);
    mouseMoving_ = false;
}

void WizardListView::mouseDoubleClickEvent(QMouseEvent* event) {
    const bool onRow = indexAt(event->position().toPoint()).isValid();
    QListView::mouseDoubleClickEvent(event);
    // The view reports double-clicks on rows itself.
    if (!onRow) emit doubleClickedAnywhere();
}

}  // namespace brenvoll::ui
