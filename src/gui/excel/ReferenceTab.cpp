/*
 * Builds the reference tab as a two-column grid of group boxes, one per kTables entry, each
 * holding a bold, centred two-line title and a button. Clicking a button opens that entry's
 * workbook from cwd_ in the spreadsheet application through runSpreadsheetAction. That call makes
 * a fresh application object for each click and shows any failure in the error box. Object names
 * come from the table, so each group, title and button can be found by name.
 */
#include "gui/excel/ReferenceTab.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "gui/excel/SpreadsheetAction.h"

namespace brenvoll::ui {

namespace {
// One reference table: the object names for its group box and button, its title text, and the
// workbook file name looked up under cwd_.
struct Table {
    const char* group;
    const char* button;
    const char* title;  // its two lines
    const char* file;
};
constexpr Table kTables[] = {
    {"Pan_41", "But_Open_41", "Таблица совместимости лотков\nи аксессуаров", "Sovmest.xls"},
    {"Pan_42", "But_Open_42", "Таблица рекомендуемых  способов\nсоединений", "Connect.xls"},
    {"Pan_43", "But_Open_43", "Таблица рекомендуемых способов\nподвеса лотков", "Podves.xls"},
    {"RzGroupBox3", "RzToolButton36", "Допустимые нагрузки на\nлотки и подвесы", "Nagruzki.xls"},
};
}  // namespace

ReferenceTab::ReferenceTab(WindowPorts& ports, std::filesystem::path cwd, QWidget* sheet)
    : QWidget(sheet), ports_(ports), cwd_(std::move(cwd)) {
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(40, 40, 40, 40);
    grid->setSpacing(30);
    int position = 0;
    for (const Table& table : kTables) {
        auto* group = new QGroupBox(this);
        group->setObjectName(table.group);
        auto* column = new QVBoxLayout(group);
        auto* title = new QLabel(QString::fromUtf8(table.title), group);
        title->setObjectName(QString(table.group) + "_Title");
        title->setAlignment(Qt::AlignCenter);
        QFont font = title->font();
        font.setPixelSize(15);
        font.setBold(true);
        title->setFont(font);
        auto* open = new QPushButton(QString::fromUtf8("Открыть"), group);
        open->setObjectName(table.button);
        open->setMinimumHeight(32);
        column->addWidget(title);
        column->addWidget(open, 0, Qt::AlignHCenter);
        // Fills two columns row by row: position 0 goes to (0,0), 1 to (0,1), 2 to (1,0) and 3 to
        // (1,1).
        grid->addWidget(group, position / 2, position % 2);
        // The pointer is to a string literal in the static table, so the lambda can keep it for as
        // long as the button lives.
        const char* file = table.file;
        connect(open, &QPushButton::clicked, this, [this, file] { openTable(file); });
        ++position;
    }
}

void ReferenceTab::openTable(const char* fileName) {
    runSpreadsheetAction(
        ports_, [&](excel::Spreadsheet& sheet) { excel::openReferenceTable(sheet, cwd_, fileName); });
}

}  // namespace brenvoll::ui
