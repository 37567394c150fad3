/*
 * Copies the active highlight colours into the inactive group, so a selection looks the same with
 * or without focus.
 */
#include "gui/common/Views.h"

namespace brenvoll::ui {

void keepHighlightWithoutFocus(QAbstractItemView* view) {
    QPalette palette = view->palette();
    for (auto role : {QPalette::Highlight, QPalette::HighlightedText})
        palette.setColor(QPalette::Inactive, role, palette.color(QPalette::Active, role));
    view->setPalette(palette);
}

}  // namespace brenvoll::ui
