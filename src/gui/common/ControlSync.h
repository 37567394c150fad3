#pragma once
// Copies a control-state table onto the widgets of a window, by objectName.
#include <QHash>
#include <QPointer>
#include <QString>
#include <vector>

#include "core/controls/ControlStates.h"

class QWidget;

namespace brenvoll::ui {

class ControlSync {
  public:
    // Every declared name must name a widget under one of the roots (a window and the dialogs whose controls
    // the same table holds); UnknownControl otherwise, at the first sync.
    explicit ControlSync(std::vector<QWidget*> roots) : roots_(std::move(roots)) {}

    // Visibility, usability, managed texts, items and choices (of a drop-down list or a list of lines).
    // Widgets get no signals from it, so a change made by the logic never runs a user's operation. Tab sheets
    // are shown and hidden by their tabs; a page control's selection is its current page.
    void apply(controls::ControlStates& states);

    QWidget* widget(const std::string& name);

  private:
    std::vector<QWidget*> roots_;
    QHash<QString, QPointer<QWidget>> widgets_;
};

}  // namespace brenvoll::ui
