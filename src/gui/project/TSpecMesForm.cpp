/*
 * A modal dialog that shows the state of a project::SpecMesDialog and sends the user's input to
 * it: the list pick, the typed name and the quantity text go to the logic, and the caller's
 * SpecMesActions handle the buttons. Every input goes through run, which reports failures through
 * the prompter and then calls sync. sync copies the logic's control states back onto the widgets
 * and picks the default button. runModal installs the actions and shows the dialog only while the
 * logic is open; act closes it once the logic says it is closed.
 */
#include "gui/project/TSpecMesForm.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "core/text/Quantity.h"
#include "gui/common/CountSpinner.h"
#include "gui/common/PressButton.h"
#include "gui/common/Qt1251.h"
#include "gui/common/RunOperation.h"
#include "gui/common/Views.h"
#include "gui/project/QuantityFields.h"

namespace brenvoll::ui {

namespace {
// The object name given here is the key that press and sync use to find the button.
QPushButton* button(QWidget* parent, const char* name, const char* caption, QRect geometry) {
    auto* b = new QPushButton(QString::fromUtf8(caption), parent);
    b->setObjectName(name);
    b->setGeometry(geometry);
    return b;
}
}  // namespace

TSpecMesForm::TSpecMesForm(project::SpecMesDialog& dialog, Prompter& prompter, QWidget* parent)
    : QDialog(parent), prompter_(prompter), dialog_(dialog) {
    setObjectName("TSpecMesForm");
    setWindowTitle(QString::fromUtf8("Проект"));
    setModal(true);
    setFixedSize(420, 330);

    auto* strip = new QLabel(this);
    strip->setObjectName("Image1");
    strip->setGeometry(0, 0, 420, 24);
    strip->setStyleSheet("background-color: #1f3c78;");

    Label1 = new QLabel(QString::fromUtf8("Выберите проект"), this);
    Label1->setObjectName("Label1");
    Label1->setGeometry(16, 32, 300, 20);
    TV_Name_Project = new NoPickOnFocus<QListWidget>(this);
    TV_Name_Project->setObjectName("TV_Name_Project");
    TV_Name_Project->setGeometry(16, 54, 388, 150);
    Label2 = new QLabel(QString::fromUtf8("Имя проекта"), this);
    Label2->setObjectName("Label2");
    Label2->setGeometry(16, 212, 120, 20);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName("Edit1");
    Edit1->setGeometry(16, 234, 388, 26);
    // OK_Save, OK_Open and OK_Kol share one rectangle, and Ed_IzmKol lies under Mask_IzmKol, so
    // which of them the user meets depends on the control states that sync applies.
    OK_Save = button(this, "OK_Save", "ОК", {212, 284, 90, 30});
    OK_Open = button(this, "OK_Open", "ОК", {212, 284, 90, 30});
    But_IsmKol = button(this, "But_IsmKol", "Удалить  проект", {172, 284, 130, 30});

    Label3 = new QLabel(QString::fromUtf8("Количество:"), this);
    Label3->setObjectName("Label3");
    Label3->setGeometry(16, 120, 110, 24);
    Ed_IzmKol = new QLineEdit(this);
    Ed_IzmKol->setObjectName("Ed_IzmKol");
    Ed_IzmKol->setGeometry(130, 118, 90, 28);
    Ed_IzmKol->setProperty("spinner", "UpD1");
    makeCountField(Ed_IzmKol, prompter_);
    // Each spinner step asks the logic to change the count by that many steps, inside run, so a
    // refusal is reported and the fields are synced again.
    UpD1 = new CountSpinner(this, [this](int steps) { run([this, steps] { dialog_.stepCount(steps); }); });
    UpD1->setObjectName("UpD1");
    UpD1->setGeometry(220, 118, 18, 28);
    Mask_IzmKol = new QLineEdit(this);
    Mask_IzmKol->setObjectName("Mask_IzmKol");
    Mask_IzmKol->setGeometry(130, 118, 108, 28);
    makeLengthField(Mask_IzmKol);
    OK_Kol = button(this, "OK_Kol", "OK", {212, 284, 90, 30});
    But_Cancel = button(this, "But_Cancel", "Отмена", {314, 284, 90, 30});
    // ControlSync works from this dialog's widgets, and press looks buttons up through it by
    // object name, so the names set above must match the names the logic uses.
    sync_ = std::make_unique<ControlSync>(std::vector<QWidget*>{this});

    // Only a chosen name counts: "Удалить  проект" acts on the selected line.
    connect(TV_Name_Project, &QListWidget::itemSelectionChanged, this, [this] {
        // The first selected row is passed as the pick; an empty selection passes nullopt.
        const QModelIndexList rows = TV_Name_Project->selectionModel()->selectedRows();
        const auto row =
            rows.isEmpty() ? std::nullopt : std::optional<size_t>(static_cast<size_t>(rows.first().row()));
        run([this, row] { dialog_.pick(row); });
    });
    connect(Edit1, &QLineEdit::textEdited, this,
            [this](const QString& text) { run([&] { dialog_.setEdit1Utf8(text.toStdString()); }); });
    for (QLineEdit* edit : {Ed_IzmKol, Mask_IzmKol}) {
        connect(edit, &QLineEdit::textEdited, this, [this, edit](const QString& text) {
            // The field's object name tells the logic which control changed; text the code page
            // cannot hold is passed as empty.
            run([&] { dialog_.controls.setText(edit->objectName().toStdString(), cp(text).value_or("")); });
        });
    }
    connect(OK_Open, &QPushButton::clicked, this, [this] { act(actions_.okOpen); });
    connect(OK_Save, &QPushButton::clicked, this, [this] { act(actions_.okSave); });
    connect(But_IsmKol, &QPushButton::clicked, this, [this] { act(actions_.deleteSelected); });
    connect(OK_Kol, &QPushButton::clicked, this, [this] { act(actions_.okQuantity); });
    connect(But_Cancel, &QPushButton::clicked, this, [this] { act(actions_.cancel); });
    connect(TV_Name_Project, &QAbstractItemView::doubleClicked, this, [this] {
        // A double-click presses the button the logic names for it, and only when that button is
        // shown and usable.
        if (auto name = dialog_.nameDoubleClickButton()) press(*name);
    });
    sync();
}

void TSpecMesForm::runModal(SpecMesActions actions) {
    actions_ = std::move(actions);
    sync();
    // The dialog's showing enters its focused field as Tab does, selecting the text: the name offered for
    // saving is replaced by what the user types.
    if (dialog_.isOpen()) exec();
    // Cleared once the dialog has closed, so a signal that arrives outside runModal finds empty
    // actions, which act skips.
    actions_ = {};
    sync();
}

void TSpecMesForm::act(const std::function<void()>& action) {
    run([&] {
        if (action) action();
    });
    // The logic decides when the dialog is done: once it reports closed, a visible dialog accepts
    // and ends exec, and a dialog that was never shown is left alone.
    if (!dialog_.isOpen() && isVisible()) accept();
}

void TSpecMesForm::run(const std::function<void()>& operation) {
    runOperation(prompter_, operation, [this] { sync(); });
}

void TSpecMesForm::closeEvent(QCloseEvent* event) {
    // The title bar runs the cancel action only while the logic still counts the dialog as open.
    if (dialog_.isOpen()) act(actions_.cancel);
    event->accept();
}

// QDialog::reject is not called, so the dialog closes only through act, and Esc does nothing while
// Отмена is unusable.
void TSpecMesForm::reject() {
    // Esc cancels as "Отмена" does.
    press("But_Cancel");
}

void TSpecMesForm::press(std::string_view name) {
    pressIfUsable(qobject_cast<QAbstractButton*>(sync_->widget(std::string(name))));
}

void TSpecMesForm::sync() {
    sync_->apply(dialog_.controls);
    // Enter presses the mode's OK; the toolkit passes over a default button that is hidden or disabled.
    const auto goesOn = dialog_.defaultButton();
    for (QPushButton* button : {OK_Open, OK_Save, OK_Kol, But_IsmKol, But_Cancel})
        button->setDefault(goesOn && button->objectName().toStdString() == *goesOn);
}

}  // namespace brenvoll::ui
