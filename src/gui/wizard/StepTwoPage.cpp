/*
 * Builds step 2 of the route wizard as a choice column and a result column stretched 2:3: the
 * accessories, their counts or metres, and their connectors. The accessory group is a grid holding
 * the count with its spinner and an optional metres block whose rows stay in place while hidden.
 * The connector group, four bottom buttons and two picture lists in one shared place follow it.
 * Every control calls a method of the given StepTwo through WizardView, and the result column puts
 * a picture over three headed lists.
 */
#include "gui/wizard/StepTwoPage.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "gui/browser/PictureBox.h"
#include "gui/common/CountSpinner.h"
#include "gui/common/PressButton.h"
#include "gui/wizard/WizardListView.h"
#include "gui/wizard/WizardView.h"
#include "gui/wizard/WizardWidgets.h"

namespace brenvoll::ui {

namespace {
constexpr int kChoiceColumnWidth = 400;
constexpr int kPictureHeight = 192;
// This is the longest text the count edit takes, in characters; the metres edit takes one fewer.
constexpr int kCountMaxLength = 8;
constexpr int kMetresMaxLength = 7;
}  // namespace

StepTwoPage::StepTwoPage(WizardView& view, wizard::StepTwo& step, QWidget* sheet)
    : QWidget(sheet), view_(view), step_(step) {
    auto* columns = new QHBoxLayout(this);
    columns->setContentsMargins(4, 4, 4, 4);
    // Both columns grow with the window, in the proportions of the designed one.
    columns->addWidget(buildChoices(), 2);
    columns->addWidget(buildResults(), 3);
}

QWidget* StepTwoPage::buildChoices() {
    auto& step = step_;
    auto* column = new QWidget(this);
    column->setMinimumWidth(kChoiceColumnWidth);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);

    QGroupBox* Pan_Akses = makeGroup(column, "Pan_Akses");
    auto* grid = new QGridLayout(Pan_Akses);
    grid->addWidget(makeLabel(Pan_Akses, "Label_VybAkses", "Выберите аксессуар"), 0, 0, 1, 3);
    QPushButton* But_OK_21 = makeButton(Pan_Akses, "But_OK_21", "ОК", "Подтвердите выбор аксессуара");
    // OK spans columns 3 and 4. Column 4 is the only column that stretches, so the button widens
    // with the group.
    grid->addWidget(But_OK_21, 0, 3, 1, 2);

    grid->addWidget(makeLabel(Pan_Akses, "Label_Kol_Akses", "Количество:"), 1, 0);
    QLineEdit* NumerEd_21 = makeEdit(Pan_Akses, "NumerEd_21", kCountMaxLength);
    NumerEd_21->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The count edit names its spinner in a dynamic property; that name is set as the spinner's
    // object name just below.
    NumerEd_21->setProperty("spinner", "UpD_21");
    grid->addWidget(NumerEd_21, 1, 1);
    // The spinner's callback passes its step count to StepAccessoryCount inside view_.run.
    auto* UpD_21 = new CountSpinner(
        Pan_Akses, [this, &step](int steps) { view_.run([&] { step.StepAccessoryCount(steps); }); });
    UpD_21->setObjectName("UpD_21");
    UpD_21->setFixedWidth(18);
    grid->addWidget(UpD_21, 1, 2);
    grid->addWidget(makeLabel(Pan_Akses, "Label2_Izm", "Шт"), 1, 3);

    // These are the metres rows: a typed length in row 2 and the read-only real quantity in row 3.
    // All five widgets keep their grid place while hidden.
    QLineEdit* NumerEd_21_LM = makeEdit(Pan_Akses, "NumerEd_21_LM", kMetresMaxLength);
    NumerEd_21_LM->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QLabel* Label53 = makeLabel(Pan_Akses, "Label53", "М");
    // The metres edit takes the count edit's column 1, one row lower, so the two line up. Its unit
    // goes to column 3, skipping the spinner's column.
    grid->addWidget(NumerEd_21_LM, 2, 1);
    grid->addWidget(Label53, 2, 3);
    QLabel* Label54 = makeLabel(Pan_Akses, "Label54", "Реальное кол-во:");
    QLineEdit* NumerEd_21_M = makeEdit(Pan_Akses, "NumerEd_21_M", 0);
    NumerEd_21_M->setReadOnly(true);
    NumerEd_21_M->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QLabel* Label2_M = makeLabel(Pan_Akses, "Label2_M", "M");
    grid->addWidget(Label54, 3, 0);
    grid->addWidget(NumerEd_21_M, 3, 1);
    grid->addWidget(Label2_M, 3, 3);
    for (QWidget* metres :
         std::initializer_list<QWidget*>{NumerEd_21_LM, Label53, Label54, NumerEd_21_M, Label2_M})
        keepPlaceWhenHidden(metres);
    grid->setColumnStretch(4, 1);
    layout->addWidget(Pan_Akses);

    QGroupBox* Pan_Akses_Soed = makeGroup(column, "Pan_Akses_Soed");
    auto* connector = new QHBoxLayout(Pan_Akses_Soed);
    connector->addWidget(makeLabel(Pan_Akses_Soed, "Label_VybSoed2", "Выберите соединитель"), 1);
    QPushButton* But_OK_22 = makeButton(Pan_Akses_Soed, "But_OK_22", "OK", "Подтвердите выбор соединителя");
    connector->addWidget(But_OK_22);
    layout->addWidget(Pan_Akses_Soed);

    auto* buttons = new QHBoxLayout;
    QPushButton* RzToolButton67 =
        makeButton(column, "RzToolButton67", "Добавить", "Вернуться к выбору аксессуара");
    QPushButton* Otmena_21 = makeButton(column, "Otmena_21", "Отмена", "Отменить выбор");
    QPushButton* But_Nazad_2 = makeButton(column, "But_Nazad_2", "Назад", "Вернуться к шагу 1");
    QPushButton* But_Gotovo_2 = makeButton(column, "But_Gotovo_2", "Готово", "Перейти к выбору подвесов");
    // There is no leading stretch here, so the four buttons fill the row rather than gathering at
    // its right end.
    for (QPushButton* button : {RzToolButton67, Otmena_21, But_Nazad_2, But_Gotovo_2})
        buttons->addWidget(button);
    layout->addLayout(buttons);

    QWidget* place = makePlace(column);
    WizardListView* TV_Pict21 = view_.list(place, "TV_Pict21");
    WizardListView* TV_Pict22 = view_.list(place, "TV_Pict22");
    putInPlace(place, TV_Pict21);
    putInPlace(place, TV_Pict22);
    layout->addWidget(place, 1);

    // Only clicks pick rows here; neither list is wired to keys.
    view_.onRowClick(TV_Pict21, [&step](std::optional<size_t> row) { step.PickAccessory(row); });
    view_.onRowClick(TV_Pict22, [&step](std::optional<size_t> row) { step.PickAccessoryConnector(row); });
    // The count text goes to FilterCount as it is typed. The metres edit has its keys limited by
    // filterNumberKeys and its text given to EnterMetres.
    view_.onTyped(NumerEd_21, [&step](std::string_view text) { step.FilterCount(text); });
    view_.filterNumberKeys(NumerEd_21_LM);
    view_.onTyped(NumerEd_21_LM, [&step](std::string_view text) { step.EnterMetres(text); });
    view_.onClick(But_OK_21, [&step] { step.ConfirmAccessory(); });
    // Both edits are tied to But_OK_21, the button that confirms the accessory.
    enterPresses(NumerEd_21, But_OK_21);
    enterPresses(NumerEd_21_LM, But_OK_21);
    view_.onClick(But_OK_22, [&step] { step.ConfirmAccessoryConnector(); });
    view_.onClick(RzToolButton67, [&step] { step.AddNextAccessory(); });
    view_.onClick(Otmena_21, [&step] { step.UndoAccessory(); });
    view_.onClick(But_Nazad_2, [&step] { step.BackToStep1(); });
    view_.onClick(But_Gotovo_2, [&step] { step.GoToStep3(); });
    return column;
}

QWidget* StepTwoPage::buildResults() {
    auto* column = new QWidget(this);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);

    PictureBox* Image_21 = view_.picture(column, "Image_21", view_.wizard.Image_21);
    Image_21->setFrameShape(QFrame::StyledPanel);
    Image_21->setFixedHeight(kPictureHeight);
    layout->addWidget(Image_21);

    WizardListView* TV_Virt_Speka_21 = view_.list(column, "TV_Virt_Speka_21");
    view_.opensShowSpec(TV_Virt_Speka_21);
    // The accessory list gets stretch 2 against 1 for each of the other two lists, so it takes
    // half the height under the picture.
    addUnderHeading(layout, "Аксессуары и соединители", TV_Virt_Speka_21, 2);
    addUnderHeading(layout, "Метизы", view_.list(column, "TV_Virt_Speka_22"), 1);
    WizardListView* TV_Norm_Soed2 = view_.list(column, "TV_Norm_Soed2");
    view_.opensShowSpec(TV_Norm_Soed2);
    addUnderHeading(layout, "Нормативный комплект для  соединения (аксессуар +соединитель+ лоток)",
                    TV_Norm_Soed2, 1);
    return column;
}

}  // namespace brenvoll::ui
