/*
 * Builds step 3 of the route wizard as a choice column and a result column stretched 2:3: the
 * hanger spacing, the hanger, its kit and the fixing. The hanger group is a twelve-row grid built
 * in its own method, and its optional rows stay in place while hidden. Every control calls a
 * method of the given StepThree through WizardView, except Готово, which only emits
 * finishRequested for whoever owns the page. The result column puts the picture beside a
 * LoadCheckPanel, with three headed lists under them.
 */
#include "gui/wizard/StepThreePage.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "gui/browser/PictureBox.h"
#include "gui/common/KeyFilter.h"
#include "gui/wizard/LoadCheckPanel.h"
#include "gui/wizard/SpacingMaskEdit.h"
#include "gui/wizard/WizardListView.h"
#include "gui/wizard/WizardView.h"
#include "gui/wizard/WizardWidgets.h"

namespace brenvoll::ui {

namespace {
constexpr int kChoiceColumnWidth = 400;
constexpr int kPictureHeight = 192;

// Boxes and labels that the choices show and hide keep their rows, so the chain does not jump.
template <typename... Widgets>
void keepPlacesWhenHidden(Widgets*... widgets) {
    // The pack expands into an initializer list of QWidget pointers. Labels and drop-downs in any
    // mix convert implicitly, and each is passed on in argument order.
    for (QWidget* widget : std::initializer_list<QWidget*>{widgets...}) keepPlaceWhenHidden(widget);
}
}  // namespace

StepThreePage::StepThreePage(WizardView& view, wizard::StepThree& step, QWidget* sheet)
    : QWidget(sheet), view_(view), step_(step) {
    auto* columns = new QHBoxLayout(this);
    columns->setContentsMargins(4, 4, 4, 4);
    // Both columns grow with the window, in the proportions of the designed one.
    columns->addWidget(buildChoices(), 2);
    columns->addWidget(buildResults(), 3);
}

QWidget* StepThreePage::buildChoices() {
    // The handlers capture this alias, so they reach the step object directly.
    auto& step = step_;
    auto* column = new QWidget(this);
    column->setMinimumWidth(kChoiceColumnWidth);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);

    // The hanger group's grid and handlers are all built in buildHangerGroup before the group is
    // placed in the column.
    QGroupBox* Pan_Podves = makeGroup(column, "Pan_Podves");
    buildHangerGroup(Pan_Podves);
    layout->addWidget(Pan_Podves);

    QGroupBox* Pan_Anker = makeGroup(column, "Pan_Anker");
    auto* fixing = new QHBoxLayout(Pan_Anker);
    fixing->addWidget(makeLabel(Pan_Anker, nullptr, "Выберите крепёж"), 1);
    QPushButton* OK_33 = makeButton(Pan_Anker, "OK_33", "OK", "Подтвердить выбор крепежа подвеса");
    QPushButton* Otmena_31 =
        makeButton(Pan_Anker, "Otmena_31", "Отмена", "Выбрать другой крепёж подвеса к поверхности");
    // This button has the same caption as Otmena_31; only the tooltip and the handler tell the two
    // cancel buttons apart. This one goes back to the hanger, and Otmena_31 goes back to the
    // fixing.
    QPushButton* But_Verch_31 = makeButton(Pan_Anker, "But_Verch_31", "Отмена", "Выбрать другой подвес");
    for (QPushButton* button : {OK_33, Otmena_31, But_Verch_31}) fixing->addWidget(button);
    layout->addWidget(Pan_Anker);

    auto* buttons = new QHBoxLayout;
    QPushButton* But_Nazad_3 = makeButton(column, "But_Nazad_3", "Назад  ", "Вернуться к шагу 2");
    QPushButton* But_Gotovo_3 = makeButton(column, "But_Gotovo_3", "Готово", "Закончить формирование трассы");
    buttons->addStretch(1);
    buttons->addWidget(But_Nazad_3);
    buttons->addWidget(But_Gotovo_3);
    layout->addLayout(buttons);

    // The three picture lists share one place; only the first two get row handlers.
    QWidget* place = makePlace(column);
    WizardListView* TV_Pict31 = view_.list(place, "TV_Pict31");
    WizardListView* TV_Pict32 = view_.list(place, "TV_Pict32");
    WizardListView* TV_Pict33 = view_.list(place, "TV_Pict33");
    for (WizardListView* list : {TV_Pict31, TV_Pict32, TV_Pict33}) putInPlace(place, list);
    layout->addWidget(place, 1);

    view_.onRowClick(TV_Pict31, [&step](std::optional<size_t> row) { step.TV_Pict31Click(row); });
    view_.onRowClick(TV_Pict32, [&step](std::optional<size_t> row) { step.TV_Pict32Click(row); });
    view_.onClick(OK_33, [&step] { step.OK_33Click(); });
    view_.onClick(Otmena_31, [&step] { step.Otmena_31Click(); });
    view_.onClick(But_Verch_31, [&step] { step.But_Verch_31Click(); });
    view_.onClick(But_Nazad_3, [&step] { step.But_Nazad_3Click(); });
    // Готово calls no step method: the click is forwarded as finishRequested, which leaves the
    // transfer to the page's owner.
    connect(But_Gotovo_3, &QPushButton::clicked, this, &StepThreePage::finishRequested);
    return column;
}

void StepThreePage::buildHangerGroup(QWidget* group) {
    auto& step = step_;
    auto* grid = new QGridLayout(group);
    // A vertical spacing of 3 pixels keeps the twelve grid rows compact.
    grid->setVerticalSpacing(3);

    grid->addWidget(makeLabel(group, nullptr, " Крепление через:"), 0, 0);
    auto* MaskEd_31 = new SpacingMaskEdit("MaskEd_31", group, [this] { view_.beep(); });
    takePointAsComma(MaskEd_31);
    // The spacing edit and the hanger count share a width of 56 pixels and sit left-aligned in
    // column 1, so their unit labels line up in column 2.
    MaskEd_31->setFixedWidth(56);
    grid->addWidget(MaskEd_31, 0, 1, Qt::AlignLeft);
    grid->addWidget(makeLabel(group, nullptr, "M"), 0, 2);
    grid->addWidget(makeLabel(group, nullptr, "Подвесов:"), 1, 0);
    QLineEdit* Ed_Kol_Podves = makeEdit(group, "Ed_Kol_Podves", 0);
    // The edit is read-only because the hanger count is shown here, not typed.
    Ed_Kol_Podves->setReadOnly(true);
    Ed_Kol_Podves->setFixedWidth(56);
    grid->addWidget(Ed_Kol_Podves, 1, 1, Qt::AlignLeft);
    grid->addWidget(makeLabel(group, nullptr, "Шт"), 1, 2);

    grid->addWidget(makeLabel(group, nullptr, "Вид крепления:"), 2, 0);
    QComboBox* ComBox_Vid_Krep = makeDropDown(group, "ComBox_Vid_Krep");
    grid->addWidget(ComBox_Vid_Krep, 2, 1, 1, 3);
    grid->addWidget(makeLabel(group, nullptr, "Подвес:"), 3, 0);
    QComboBox* ComBox_31 = makeDropDown(group, "ComBox_31");
    grid->addWidget(ComBox_31, 3, 1, 1, 3);

    QLabel* Label_Vid_Podves = makeLabel(group, "Label_Vid_Podves", "");
    QComboBox* ComBox_Vid_Podves = makeDropDown(group, "ComBox_Vid_Podves");
    // The variants and the profiles have long names: their boxes take the group's whole width.
    grid->addWidget(Label_Vid_Podves, 4, 0);
    grid->addWidget(ComBox_Vid_Podves, 5, 0, 1, 4);
    QLabel* Label_Konsol = makeLabel(group, "Label_Konsol", "");
    QComboBox* ComBox_Kons_Sp = makeDropDown(group, "ComBox_Kons_Sp");
    grid->addWidget(Label_Konsol, 6, 0);
    grid->addWidget(ComBox_Kons_Sp, 6, 1, 1, 3);
    QLabel* Label_Shp_L = makeLabel(group, "Label_Shp_L", "Длина");
    QComboBox* ComBox_Shp_L = makeDropDown(group, "ComBox_Shp_L");
    QLabel* Label43 = makeLabel(group, "Label43", "М");
    grid->addWidget(Label_Shp_L, 7, 0);
    grid->addWidget(ComBox_Shp_L, 7, 1);
    grid->addWidget(Label43, 7, 2);
    QLabel* Label_Profil = makeLabel(group, "Label_Profil", "Профиль");
    QComboBox* ComBox_Profil = makeDropDown(group, "ComBox_Profil");
    QComboBox* ComBox_Prof_L = makeDropDown(group, "ComBox_Prof_L");
    // This box leaves room for at least three characters, because the profile length sits alone in
    // the narrow column 1 cell.
    ComBox_Prof_L->setMinimumContentsLength(3);
    QLabel* Label48 = makeLabel(group, "Label48", "М");
    grid->addWidget(Label_Profil, 8, 0);
    grid->addWidget(ComBox_Profil, 9, 0, 1, 4);
    grid->addWidget(ComBox_Prof_L, 10, 1);
    grid->addWidget(Label48, 10, 2);
    keepPlacesWhenHidden(Label_Vid_Podves, ComBox_Vid_Podves, Label_Konsol, ComBox_Kons_Sp, Label_Shp_L,
                         ComBox_Shp_L, Label43, Label_Profil, ComBox_Profil, ComBox_Prof_L, Label48);

    // Row 11 closes the group. Column 3 is the only column that stretches, so OK spans columns 1
    // to 3 and sits against the right edge.
    grid->addWidget(makeLabel(group, "Label47", "Выберите подвес:"), 11, 0);
    QPushButton* OK_31 = makeButton(group, "OK_31", "OK", "Подтвердить выбор подвеса");
    grid->addWidget(OK_31, 11, 1, 1, 3, Qt::AlignRight);
    grid->setColumnStretch(3, 1);

    // Each edit of the masked text is handed to the view's textChangedBy, together with a handler
    // that gives the typed text to MaskEd_31Change.
    connect(MaskEd_31, &SpacingMaskEdit::maskedTextEdited, this,
            [this, MaskEd_31, &step](const QString& text) {
                view_.textChangedBy(MaskEd_31, text,
                                    [&step](std::string_view typed) { step.MaskEd_31Change(typed); });
            });
    view_.onChoice(ComBox_Vid_Krep, [&step] { step.ComBox_Vid_KrepChange(); });
    view_.onChoice(ComBox_31, [&step] { step.ComBox_31Change(); });
    // A choice in the variant box runs the Click handler before the Change handler, in that order;
    // the console box below does the same.
    view_.onChoice(ComBox_Vid_Podves, [&step] {
        step.ComBox_Vid_PodvesClick();
        step.ComBox_Vid_PodvesChange();
    });
    view_.onChoice(ComBox_Kons_Sp, [&step] {
        step.ComBox_Kons_SpClick();
        step.ComBox_Kons_SpChange();
    });
    view_.onChoice(ComBox_Shp_L, [&step] { step.ComBox_Shp_LChange(); });
    view_.onChoice(ComBox_Profil, [&step] { step.ComBox_ProfilChange(); });
    // The profile length box has only a Click handler, which runs on each choice.
    view_.onChoice(ComBox_Prof_L, [&step] { step.ComBox_Prof_LClick(); });
    view_.onClick(OK_31, [&step] { step.OK_31Click(); });
}

QWidget* StepThreePage::buildResults() {
    auto* column = new QWidget(this);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);

    PictureBox* Image_31 = view_.picture(column, "Image_31", view_.wizard.Image_31);
    Image_31->setToolTip(QString::fromUtf8("Щёлкните два раза для увеличения"));
    Image_31->setFrameShape(QFrame::StyledPanel);
    Image_31->setFixedHeight(kPictureHeight);
    // The load check sits level with the spacing it judges.
    auto* top = new QHBoxLayout;
    // The picture and the load check split this row 2:3, the same proportions as the page's two
    // columns.
    top->addWidget(Image_31, 2);
    top->addWidget(new LoadCheckPanel(view_, step_, column), 3);
    layout->addLayout(top);

    // The three result lists each get stretch 1, so they share the height under the picture row
    // equally.
    addUnderHeading(layout, "Подвесы", view_.list(column, "TV_Virt_Speka_31"), 1);
    addUnderHeading(layout, "Метизы", view_.list(column, "TV_Virt_Speka_32"), 1);
    addUnderHeading(layout, "Нормативный комплект соединения", view_.list(column, "TV_Norm_Soed3"), 1);
    return column;
}

}  // namespace brenvoll::ui
