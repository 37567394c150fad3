#include "gui/browser/TFormShowPict.h"

#include <QPixmap>
#include <QScreen>
#include <QVBoxLayout>

#include "gui/browser/PictureBox.h"

namespace brenvoll::ui {

// A modal dialog filled edge to edge by one PictureBox, where a double-click on the picture
// accepts the dialog. ShowPictureWindow puts a copy of the pixmap and its file path on the box,
// centres the window on the available area of its screen and blocks in exec until the window
// closes.
TFormShowPict::TFormShowPict(QWidget* parent) : QDialog(parent) {
    setObjectName("TFormShowPict");
    setWindowTitle(QString::fromUtf8("Рисунок"));
    setModal(true);
    resize(735, 642);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    Image_BigPict = new PictureBox("Image_BigPict", this);
    layout->addWidget(Image_BigPict);
    connect(Image_BigPict, &PictureBox::doubleClicked, this, &QDialog::accept);
}

void TFormShowPict::ShowPictureWindow(const QPixmap& picture, const QString& filePath) {
    Image_BigPict->setPixmap(picture.copy());
    Image_BigPict->setProperty("filePath", filePath);
    if (QScreen* shown = screen()) move(shown->availableGeometry().center() - rect().center());
    exec();
}

}  // namespace brenvoll::ui
