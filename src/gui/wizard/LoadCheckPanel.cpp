#include "gui/wizard/LoadCheckPanel.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <string_view>

#include "gui/wizard/WizardView.h"
#include "gui/wizard/WizardWidgets.h"

namespace brenvoll::ui {

namespace {
constexpr int kCableLoadMaxLength = 12;
}  // namespace

LoadCheckPanel::LoadCheckPanel(WizardView& view, wizard::StepThree& step, QWidget* parent)
    : QGroupBox(QString::fromUtf8("Проверка нагрузки"), parent) {
    setObjectName("Pan_LoadCheck");
    auto* grid = new QGridLayout(this);
    grid->setVerticalSpacing(0);

    grid->addWidget(makeLabel(this, nullptr, "Нагрузка кабелей:"), 0, 0);
    QLineEdit* Ed_CableLoad = makeEdit(this, "Ed_CableLoad", kCableLoadMaxLength);
    Ed_CableLoad->setFixedWidth(64);
    Ed_CableLoad->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Ed_CableLoad->setToolTip(QString::fromUtf8("Масса кабелей на метр трассы; пусто — без проверки"));
    grid->addWidget(Ed_CableLoad, 0, 1);
    grid->addWidget(makeLabel(this, nullptr, "кг/м"), 0, 2);
    grid->setColumnStretch(3, 1);

    int row = 1;
    for (const char* name :
         {"LoadCheck_Note", "LoadCheck_Tray", "LoadCheck_Hanger", "LoadCheck_MaxSpacing"}) {
        QLabel* label = makeLabel(this, name, "");
        // A long verdict wraps to a second line, for which the label keeps room: the step's column does not
        // widen, the lines never overlap, and the panel stays within the picture's height beside it.
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        const bool note = std::string_view(name) == "LoadCheck_Note";
        label->setMinimumHeight((note ? 1 : 2) * label->fontMetrics().lineSpacing());
        grid->addWidget(label, row++, 0, 1, 4);
    }
    grid->setRowStretch(row, 1);
    findChild<QLabel*>("LoadCheck_Note")->setStyleSheet("color: #b00000");

    view.onTyped(Ed_CableLoad, [&step](std::string_view typed) { step.Ed_CableLoadChange(typed); });
}

}  // namespace brenvoll::ui
