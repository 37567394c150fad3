#include "gui/browser/TTextForm.h"

#include <QTextEdit>
#include <QVBoxLayout>

#include "gui/common/Fonts.h"
#include "gui/common/WindowPlacement.h"

namespace brenvoll::ui {

// A modal dialog holding one read-only plain-text box in 15-pixel Arial. showLines joins the lines
// with newlines, replaces the box's text and blocks in exec until the window closes.
TTextForm::TTextForm(QWidget* parent) : QDialog(parent) {
    setObjectName("TTextForm");
    setWindowTitle(QString::fromUtf8("Текст"));
    setModal(true);
    // Resizable, and never larger than the screen the user has.
    placeWindow(this, {994, 665}, false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    Ed_BigText = new QTextEdit(this);
    Ed_BigText->setObjectName("Ed_BigText");
    Ed_BigText->setReadOnly(true);
    Ed_BigText->setAcceptRichText(false);
    const QFont font = pixelFont("Arial", 15);
    Ed_BigText->setFont(font);
    // The document's default font is set as well as the widget's, so the plain text put into the
    // document later is laid out in it.
    Ed_BigText->document()->setDefaultFont(font);
    layout->addWidget(Ed_BigText);
}

void TTextForm::showLines(const QStringList& lines) {
    Ed_BigText->setPlainText(lines.join(QChar('\n')));
    exec();
}

}  // namespace brenvoll::ui
