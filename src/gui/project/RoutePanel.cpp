/*
 * Shows the project's routes in a tree, the selected route's rows in a list beside it, and buttons
 * that act on that route. selected_ holds the chosen index, and selected() checks it against the
 * current route count before any use. Copy, rename and delete run through the tab's runner, while
 * "Изменить" only emits editRequested. sync rebuilds the tree from the project, keeps a selection
 * where it can, and then refills the rows through showRows.
 */
#include "gui/project/RoutePanel.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core/project/RouteEditing.h"
#include "core/text/Cp1251.h"
#include "gui/common/Qt1251.h"
#include "gui/common/Views.h"

namespace brenvoll::ui {

namespace {

// Name, tray, length, spacing, hanger, rows: the columns, and the line the driver's dump prints.
QStringList routeColumns(const project::RouteRecord& route) {
    const project::RouteChoices& c = route.choices;
    // Spacing is trimmed so that padding in the stored text does not appear in the column.
    return {qs(route.name),
            qs(c.trayCode),
            qs(c.length),
            qs(c.spacing).trimmed(),
            qs(project::describeHanger(c)),
            QString::number(route.rows.size())};
}

}  // namespace

RoutePanel::RoutePanel(project::ProjectLists& project, Prompter& prompter, Runner run, QWidget* parent)
    : QGroupBox(QString::fromUtf8("Трассы:"), parent),
      project_(project),
      prompter_(prompter),
      run_(std::move(run)) {
    setObjectName("Pan_Routes");
    auto* columns = new QHBoxLayout(this);

    TV_Routes = new NoPickOnFocus<QTreeWidget>(this);
    TV_Routes->setObjectName("TV_Routes");
    TV_Routes->setRootIsDecorated(false);
    TV_Routes->setSelectionMode(QAbstractItemView::SingleSelection);
    TV_Routes->setHeaderLabels({QString::fromUtf8("Трасса"), QString::fromUtf8("Лоток"),
                                QString::fromUtf8("Длина, М"), QString::fromUtf8("Шаг, М"),
                                QString::fromUtf8("Подвес"), QString::fromUtf8("Строк")});
    TV_Routes->header()->setStretchLastSection(false);
    // The hanger column (index 4) takes the spare width, since the last section no longer
    // stretches.
    TV_Routes->header()->setSectionResizeMode(4, QHeaderView::Stretch);
    keepHighlightWithoutFocus(TV_Routes);
    columns->addWidget(TV_Routes, 3);

    TV_Route_Rows = new QListWidget(this);
    TV_Route_Rows->setObjectName("TV_Route_Rows");
    TV_Route_Rows->setSelectionMode(QAbstractItemView::NoSelection);
    columns->addWidget(TV_Route_Rows, 3);

    auto* commands = new QVBoxLayout;
    const struct {
        const char* name;
        const char* caption;
    } kButtons[] = {{"But_Route_Edit", "Изменить"},
                    {"But_Route_Copy", "Копировать"},
                    {"But_Route_Rename", "Переименовать"},
                    {"But_Route_Delete", "Удалить"}};
    for (size_t i = 0; i < 4; ++i) {
        buttons_[i] = new QPushButton(QString::fromUtf8(kButtons[i].caption), this);
        buttons_[i]->setObjectName(kButtons[i].name);
        commands->addWidget(buttons_[i]);
    }
    Ed_Route_Name = new QLineEdit(this);
    Ed_Route_Name->setObjectName("Ed_Route_Name");
    Ed_Route_Name->setToolTip(QString::fromUtf8("Новое имя трассы для «Переименовать»"));
    // Index 3 puts the name field between "Переименовать" and "Удалить", next to the button that
    // reads it.
    commands->insertWidget(3, Ed_Route_Name);
    commands->addStretch(1);
    columns->addLayout(commands);

    connect(TV_Routes, &QTreeWidget::itemSelectionChanged, this, [this] {
        // Clearing and refilling the tree in sync fires this signal; the guard keeps that from
        // overwriting selected_.
        if (syncing_) return;
        const auto items = TV_Routes->selectedItems();
        selected_ =
            items.isEmpty()
                ? std::nullopt
                : std::optional<size_t>(static_cast<size_t>(TV_Routes->indexOfTopLevelItem(items.first())));
        // The name field is filled with the chosen route's current name, ready for
        // "Переименовать".
        if (selected_) Ed_Route_Name->setText(qs(project_.routes()[*selected_].name));
        showRows();
    });
    connect(buttons_[0], &QPushButton::clicked, this, [this] {
        if (const auto route = selected()) emit editRequested(*route);
    });
    connect(buttons_[1], &QPushButton::clicked, this, [this] {
        if (const auto route = selected()) run_([&] { project::copyRoute(project_, *route); });
    });
    connect(buttons_[2], &QPushButton::clicked, this, [this] {
        const auto route = selected();
        if (!route) return;
        run_([&] {
            const auto name = cp(Ed_Route_Name->text());
            // A name that Windows-1251 cannot hold is reported and the route keeps its old name.
            if (!name)
                return prompter_.message(
                    text::w("Имя трассы содержит символы, которых нет в кодировке Windows-1251 !"));
            project::renameRoute(project_, *route, *name, prompter_);
        });
    });
    connect(buttons_[3], &QPushButton::clicked, this, [this] {
        if (const auto route = selected()) run_([&] { project::removeRoute(project_, *route, prompter_); });
    });
    sync();
}

// An index left past the end, for example after a delete, reads as no selection.
std::optional<size_t> RoutePanel::selected() const {
    return selected_ && *selected_ < project_.routes().size() ? selected_ : std::nullopt;
}

void RoutePanel::sync() {
    syncing_ = true;
    const auto& routes = project_.routes();
    TV_Routes->clear();
    for (const project::RouteRecord& route : routes) {
        const QStringList texts = routeColumns(route);
        auto* item = new QTreeWidgetItem(TV_Routes, texts);
        // The same columns joined with " | " make up the item's display line, e.g. "T1 | code | 12
        // | 1.5 | hanger | 3".
        item->setData(0, kDisplayLineRole, texts.join(QStringLiteral(" | ")));
    }
    // A selection that fell off the end moves to the last route: with two routes left and index 2
    // held, it becomes 1.
    if (!selected() && selected_ && !routes.empty()) selected_ = routes.size() - 1;
    if (routes.empty()) selected_.reset();
    if (const auto route = selected())
        TV_Routes->setCurrentItem(TV_Routes->topLevelItem(static_cast<int>(*route)));
    // With nothing selected every command is disabled; showRows turns them back on once a route is
    // shown.
    for (QPushButton* button : buttons_) button->setEnabled(selected().has_value());
    syncing_ = false;
    showRows();
}

void RoutePanel::showRows() {
    TV_Route_Rows->clear();
    const auto route = selected();
    if (!route) return;
    // Each row is shown as the same display line the project list composes from code, name,
    // quantity and unit.
    for (const project::RouteRow& row : project_.routes()[*route].rows)
        TV_Route_Rows->addItem(qs(project::composeDisplayLine(row.code, row.name, row.quantity, row.unit)));
    for (QPushButton* button : buttons_) button->setEnabled(true);
}

}  // namespace brenvoll::ui
