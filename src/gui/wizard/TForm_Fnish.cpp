/*
 * Builds the finish dialog at a fixed size, with a gradient strip above two question panels that
 * share one spot. runModal stores the runner and stays in exec. While the runner is set, each
 * button, radio click and frame close runs its wizard handler through it; clearing it afterwards
 * makes them do nothing. A button's handler returns whether the dialog closes, and when it does
 * not, Enter and the focus move to the button of the panel still shown.
 */
#include "gui/wizard/TForm_Fnish.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

#include "core/wizard/RouteWizard.h"
#include "gui/wizard/WizardWidgets.h"

namespace brenvoll::ui {

namespace {
constexpr int kWidth = 470;
constexpr int kHeight = 196;
constexpr int kStripHeight = 26;

QFrame* makePanel(QWidget* parent, const char* name, const char* question) {
    auto* panel = new QFrame(parent);
    panel->setObjectName(name);
    panel->setFrameShape(QFrame::StyledPanel);
    // Both panels take the same rectangle under the strip. With a 470 by 196 dialog and a 26-pixel
    // strip, that is x 10, y 36, 450 wide and 150 high.
    panel->setGeometry(10, kStripHeight + 10, kWidth - 20, kHeight - kStripHeight - 20);
    QLabel* text = makeLabel(panel, nullptr, question);
    text->setGeometry(12, 10, kWidth - 44, 44);
    text->setWordWrap(true);
    QFont font = text->font();
    font.setBold(true);
    text->setFont(font);
    return panel;
}
}  // namespace

TForm_Fnish::TForm_Fnish(wizard::RouteWizard& wizard, QWidget* parent) : QDialog(parent), wizard_(wizard) {
    setObjectName("TForm_Fnish");
    setWindowTitle(QString());
    setModal(true);
    setFixedSize(kWidth, kHeight);

    auto* strip = new QLabel(this);
    strip->setGeometry(0, 0, kWidth, kStripHeight);
    strip->setStyleSheet(
        "background-color: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #1f3c78, stop:1 #8fa8d8);");

    Panel1 = makePanel(this, "Panel1", "Перенести  данные  в  Проект  и  закончить  расчёт трассы ?");
    But_Yes1 = makeButton(Panel1, "But_Yes1", "Да");
    But_Yes1->setGeometry(120, 80, 90, 30);
    But_No1 = makeButton(Panel1, "But_No1", "Нет");
    But_No1->setGeometry(240, 80, 90, 30);

    Panel2 = makePanel(this, "Panel2", "Удалить имеющиеся в проекте данные ?");
    RBut_1 = new QRadioButton(QString::fromUtf8("Нет"), Panel2);
    RBut_1->setObjectName("RBut_1");
    RBut_1->setGeometry(40, 84, 70, 24);
    RBut_2 = new QRadioButton(QString::fromUtf8("Да"), Panel2);
    RBut_2->setObjectName("RBut_2");
    RBut_2->setGeometry(120, 84, 70, 24);
    But_Yes2 = makeButton(Panel2, "But_Yes2", "ОК");
    But_Yes2->setGeometry(300, 80, 90, 30);

    connect(But_Yes1, &QPushButton::clicked, this, [this] { answer(&wizard::Finish::But_Yes1Click); });
    connect(But_No1, &QPushButton::clicked, this, [this] { answer(&wizard::Finish::But_No1Click); });
    connect(But_Yes2, &QPushButton::clicked, this, [this] { answer(&wizard::Finish::But_Yes2Click); });
    connect(RBut_1, &QRadioButton::clicked, this, &TForm_Fnish::noteRadioButtons);
    connect(RBut_2, &QRadioButton::clicked, this, &TForm_Fnish::noteRadioButtons);
}

void TForm_Fnish::runModal(Runner run) {
    run_ = std::move(run);
    // The dialog is centred on the available area of its screen; with no screen, its position is
    // left as it is.
    if (QScreen* shown = screen()) move(shown->availableGeometry().center() - rect().center());
    enterGoesToShownPanel();
    exec();
    run_ = {};
}

// The handler is a pointer to a Finish member, so the three buttons share this one path.
void TForm_Fnish::answer(bool (wizard::Finish::*handler)()) {
    if (!run_) return;  // shown only through runModal
    bool closes = false;
    // The lambda writes the handler's verdict into closes, which is read after run_ returns.
    run_([&] { closes = (wizard_.finish.*handler)(); });
    if (closes)
        accept();
    else
        enterGoesToShownPanel();
}

void TForm_Fnish::enterGoesToShownPanel() {
    // The focus too: left on the hidden panel's button, it would take Enter there.
    QPushButton* goesOn = Panel2->isHidden() ? But_Yes1 : But_Yes2;
    goesOn->setDefault(true);
    goesOn->setFocus();
}

void TForm_Fnish::noteRadioButtons() {
    if (!run_) return;
    run_([this] {
        auto& controls = wizard_.controls;
        // Both radio states are copied into the wizard's control states on every click of either
        // button.
        controls.setChecked("RBut_1", RBut_1->isChecked());
        controls.setChecked("RBut_2", RBut_2->isChecked());
    });
}

void TForm_Fnish::reject() {
    // Only a close by the frame or Escape reports to the wizard here; an accept from a button does
    // not pass through this.
    if (run_) run_([this] { wizard_.finish.FinishClosedByFrame(); });
    QDialog::reject();
}

}  // namespace brenvoll::ui
