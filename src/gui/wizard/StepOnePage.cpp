/*
 * Builds step 1 of the route wizard as two columns, choices on the left and results on the right,
 * stretched 2:3. Each drop-down, edit, button and list row is wired through WizardView to a method
 * of the given StepOne, so the page holds only its two references and no state of its own. The
 * choice column stacks the tray group, the connector group, the bottom buttons and one shared
 * place for six picture lists. The result column stacks a fixed-height picture over four headed
 * lists.
 */
#include "gui/wizard/StepOnePage.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "gui/browser/PictureBox.h"
#include "gui/browser/TFormShowPict.h"
#include "gui/common/PressButton.h"
#include "gui/wizard/WizardListView.h"
#include "gui/wizard/WizardView.h"
#include "gui/wizard/WizardWidgets.h"

namespace brenvoll::ui {

namespace {
// The layout never shrinks the choice column below this width; the 2:3 stretch only shares out the
// width above it.
constexpr int kChoiceColumnWidth = 400;
constexpr int kPictureHeight = 192;
}  // namespace

StepOnePage::StepOnePage(WizardView& view, wizard::StepOne& step, QWidget* sheet)
    : QWidget(sheet), view_(view), step_(step) {
    auto* columns = new QHBoxLayout(this);
    columns->setContentsMargins(4, 4, 4, 4);
    // Both columns grow with the window, in the proportions of the designed one.
    columns->addWidget(buildChoices(), 2);
    columns->addWidget(buildResults(), 3);
}

QWidget* StepOnePage::buildChoices() {
    // The handlers capture this alias, so they reach the step object directly rather than going
    // through the page.
    auto& step = step_;
    auto* column = new QWidget(this);
    column->setMinimumWidth(kChoiceColumnWidth);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);

    QGroupBox* Pan_Lot = makeGroup(column, "Pan_Lot");
    auto* tray = new QGridLayout(Pan_Lot);
    tray->addWidget(makeLabel(Pan_Lot, "Label_TipLot", "Выберите тип лотка :"), 0, 0);
    QComboBox* ComBox_11 = makeDropDown(Pan_Lot, "ComBox_11");
    tray->addWidget(ComBox_11, 0, 1, 1, 3);
    QLabel* Label_Cover = makeLabel(Pan_Lot, "Label_Cover", "С крышкой ? ");
    QComboBox* ComBox_Cover = makeDropDown(Pan_Lot, "ComBox_Cover");
    // The cover question keeps its place in the grid while hidden, so the length row does not move
    // up when it goes away.
    keepPlaceWhenHidden(Label_Cover);
    keepPlaceWhenHidden(ComBox_Cover);
    tray->addWidget(Label_Cover, 1, 0);
    tray->addWidget(ComBox_Cover, 1, 1, 1, 3);
    tray->addWidget(makeLabel(Pan_Lot, "Label_Dlina", "Длина участка трассы :"), 2, 0);
    QLineEdit* MaskEd_Dlina = makeEdit(Pan_Lot, "MaskEd_Dlina", 0);
    tray->addWidget(MaskEd_Dlina, 2, 1);
    tray->addWidget(makeLabel(Pan_Lot, "Label15", "М"), 2, 2);
    QPushButton* But_OK14 = makeButton(Pan_Lot, "But_OK14", "OK", "Подтвердите выбор лотка");
    tray->addWidget(But_OK14, 2, 3);
    // Only column 1 stretches: the drop-downs and the length edit widen with the group, while the
    // labels, the unit and OK keep their size.
    tray->setColumnStretch(1, 1);
    layout->addWidget(Pan_Lot);

    QGroupBox* Pan_Soed = makeGroup(column, "Pan_Soed");
    auto* connector = new QHBoxLayout(Pan_Soed);
    connector->addWidget(makeLabel(Pan_Soed, "Label_VybSoed", "Выберите соединитель"), 1);
    QPushButton* But_OK11 = makeButton(Pan_Soed, "But_OK11", "ОК", "Подтвердите выбор соединителя");
    connector->addWidget(But_OK11);
    layout->addWidget(Pan_Soed);

    auto* buttons = new QHBoxLayout;
    QPushButton* Otmena_11 = makeButton(column, "Otmena_11", "Отмена", "Вернуться к выбору лотка");
    QPushButton* But_Next = makeButton(column, "But_Next", "Готово", "Перейти к выбору аксессуаров");
    buttons->addStretch(1);
    buttons->addWidget(Otmena_11);
    buttons->addWidget(But_Next);
    layout->addLayout(buttons);

    layout->addWidget(makeLabel(column, "Label_Lot", ""));
    QWidget* place = makePlace(column);
    for (const char* name : {"TV_Pict11", "TV_Pict12", "TV_Pict13"}) {
        WizardListView* trays = view_.list(place, name);
        // The name is copied for each list, so each handler carries its own name as a std::string.
        const std::string listName = name;
        // A click and a key on a tray row both call PickTray with the list's name and the row the
        // view reports.
        auto pickTray = [&step, listName](std::optional<size_t> row) { step.PickTray(listName, row); };
        view_.onRowClick(trays, pickTray);
        view_.onRowKey(trays, pickTray);
        putInPlace(place, trays);
    }
    for (const char* name : {"TV_Pict14", "TV_Pict15", "TV_Pict16"}) {
        WizardListView* connectors = view_.list(place, name);
        const std::string listName = name;
        // The two connector handlers differ only in the flag: true when the row is picked by
        // click, false when it is picked by key.
        view_.onRowClick(connectors, [&step, listName](std::optional<size_t> row) {
            step.PickConnector(listName, row, true);
        });
        view_.onRowKey(connectors, [&step, listName](std::optional<size_t> row) {
            step.PickConnector(listName, row, false);
        });
        putInPlace(place, connectors);
    }
    layout->addWidget(place, 1);

    view_.onChoice(ComBox_11, [&step] { step.ChooseTrayType(); });
    view_.onChoice(ComBox_Cover, [&step] { step.AnswerCover(); });
    view_.filterNumberKeys(MaskEd_Dlina);
    // The length edit is registered with an empty handler; what can be typed into it is limited by
    // filterNumberKeys just above.
    view_.onTyped(MaskEd_Dlina, {});
    view_.onClick(But_OK14, [&step] { step.ConfirmTray(); });
    enterPresses(MaskEd_Dlina, But_OK14);
    view_.onClick(But_OK11, [&step] { step.ConfirmConnector(); });
    view_.onClick(Otmena_11, [&step] { step.CancelStep1(); });
    view_.onClick(But_Next, [&step] { step.GoToStep2(); });
    return column;
}

QWidget* StepOnePage::buildResults() {
    auto* column = new QWidget(this);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);

    PictureBox* Image_11 = view_.picture(column, "Image_11", view_.wizard.Image_11);
    Image_11->setToolTip(QString::fromUtf8("Щёлкните два раза для увеличения"));
    Image_11->setFrameShape(QFrame::StyledPanel);
    Image_11->setFixedHeight(kPictureHeight);
    layout->addWidget(Image_11);
    // A double-click opens the enlarged picture with the shown pixmap and the path kept in the
    // filePath property. The page is the connection's context, so the connection ends with the
    // page.
    connect(Image_11, &PictureBox::doubleClicked, this, [this, Image_11] {
        view_.dialogs.showPict->ShowPictureWindow(Image_11->pixmap(),
                                                  Image_11->property("filePath").toString());
    });

    // The result lists from top to bottom: each row gives the object name, the heading, and
    // whether the list is passed to opensShowSpec. Each list gets stretch 1, so they share the
    // height under the picture equally.
    const struct {
        const char* name;
        const char* heading;
        bool opensShowSpec;
    } results[] = {
        {"TV_Virt_Speka", "Лоток", true},
        {"TV_Virt_Speka1", "Соединители", false},
        {"TV_Metiz_11", "Метизы", false},
        {"TV_Norm_Soed", "Нормативный комплект для  соединения (лоток + соединитель+лоток)", true},
    };
    for (const auto& result : results) {
        WizardListView* list = view_.list(column, result.name);
        if (result.opensShowSpec) view_.opensShowSpec(list);
        addUnderHeading(layout, result.heading, list, 1);
    }
    return column;
}

}  // namespace brenvoll::ui
