/*
 * Shows the wizard's TV_ShowSpec list in a modal, resizable window, through a model over that
 * vector. ShowSpec refreshes the model before the blocking exec. Any close, including the
 * double-click that accepts, runs CloseSpec under the prompter and then refreshes again, so the
 * model follows the emptied list.
 */
#include "gui/wizard/TFormShowSpec.h"

#include <QVBoxLayout>

#include "core/wizard/RouteWizard.h"
#include "gui/common/RunOperation.h"
#include "gui/common/WindowPlacement.h"
#include "gui/wizard/WizardListModel.h"
#include "gui/wizard/WizardListView.h"

namespace brenvoll::ui {

TFormShowSpec::TFormShowSpec(wizard::RouteWizard& wizard, Prompter& prompter, QWidget* parent)
    : QDialog(parent), wizard_(wizard), prompter_(prompter) {
    setObjectName("TFormShowSpec");
    setWindowTitle(QString::fromUtf8("Спецификация"));
    setModal(true);
    // Resizable, and never larger than the screen the user has.
    placeWindow(this, {892, 691}, false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    TV_ShowSpec = new WizardListView("TV_ShowSpec", this);
    QFont font = TV_ShowSpec->font();
    font.setPixelSize(13);
    TV_ShowSpec->setFont(font);
    model_ = new WizardListModel(&wizard_.TV_ShowSpec, TV_ShowSpec);
    TV_ShowSpec->setModel(model_);
    layout->addWidget(TV_ShowSpec);
    connect(TV_ShowSpec, &WizardListView::doubleClickedAnywhere, this, &QDialog::accept);
}

void TFormShowSpec::ShowSpec() {
    model_->refresh();
    exec();
}

void TFormShowSpec::done(int result) {
    // The base class closes the dialog first, so CloseSpec runs after the window is gone.
    QDialog::done(result);
    runOperation(prompter_, [this] { wizard_.CloseSpec(); });
    model_->refresh();
}

}  // namespace brenvoll::ui
