#include "gui/browser/PictureBox.h"

namespace brenvoll::ui {

// A label that shows its pixmap centred at natural size and emits doubleClicked after the label's
// own double-click handling. The Ignored size policy keeps a large picture from growing its
// layout, and filePath starts empty.
PictureBox::PictureBox(const QString& name, QWidget* parent) : QLabel(parent) {
    setObjectName(name);
    setAlignment(Qt::AlignCenter);
    setScaledContents(false);
    setMinimumSize(1, 1);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    setProperty("filePath", QString());
}

void PictureBox::mouseDoubleClickEvent(QMouseEvent* event) {
    QLabel::mouseDoubleClickEvent(event);
    emit doubleClicked();
}

}  // namespace brenvoll::ui
