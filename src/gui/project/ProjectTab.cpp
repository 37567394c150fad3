/*
 * Builds the project tab: a column of row buttons on the left, and on the right the project
 * buttons, the name heading, the table and route panel under a splitter, the totals line and the
 * comment and note panels. User commands go through run, which puts each call inside a
 * ProjectStep, so the call's changes form one undo step, and then calls sync. sync redraws the
 * table, labels, actions and panels from the project and editing state. Commands that use a dialog
 * (open, save, delete, change quantity) prepare the shared specMes state, then run the modal
 * dialog with callbacks that confirm or cancel. Signals report the shown project, changes to the
 * recent list, and requests to find a row or edit a route.
 */
#include "gui/project/ProjectTab.h"

#include <QAction>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>

#include "core/excel/ExportRows.h"
#include "core/excel/SaveAsFile.h"
#include "core/excel/XlsxFile.h"
#include "core/project/OpenProjectFile.h"
#include "core/project/ProjectArchive.h"
#include "core/project/RowEditing.h"
#include "core/project/SaveUnderName.h"
#include "core/project/Summing.h"
#include "core/project/Totals.h"
#include "core/project/UnsavedChanges.h"
#include "gui/common/Fonts.h"
#include "gui/common/KeyFilter.h"
#include "gui/common/PressButton.h"
#include "gui/common/Qt1251.h"
#include "gui/common/RunOperation.h"
#include "gui/common/Views.h"
#include "gui/excel/ProjectPrint.h"
#include "gui/excel/SpreadsheetAction.h"
#include "gui/project/ProjectCellDelegate.h"
#include "gui/project/ProjectTableModel.h"
#include "gui/project/RoutePanel.h"
#include "gui/project/TSpecMesForm.h"

namespace brenvoll::ui {

namespace {

// Returns the button so the caller can connect it; every button shares the same minimum height.
QPushButton* addButton(QWidget* parent, QLayout* layout, const char* name, const char* caption) {
    auto* button = new QPushButton(QString::fromUtf8(caption), parent);
    button->setObjectName(name);
    button->setMinimumHeight(28);
    layout->addWidget(button);
    return button;
}

}  // namespace

ProjectTab::ProjectTab(WindowPorts& ports, const Dialogs& dialogs, ProjectTabState state, QWidget* sheet)
    : QWidget(sheet), ports_(ports), dialogs_(dialogs), state_(state) {
    auto* columns = new QHBoxLayout(this);
    columns->setContentsMargins(6, 6, 6, 6);
    // This group is built first because buildListMenu later looks up the delete button
    // RzToolButton38 by name.
    buildRowGroup(this);
    auto* right = new QVBoxLayout;
    columns->addLayout(right, 1);
    buildProjectGroup(this);
    // The build functions do not return their groups, so each group is found by its object name.
    right->addWidget(findChild<QGroupBox*>("Pan_Project"));

    Label36 = new QLabel(this);
    Label36->setObjectName("Label36");
    QFont bold = Label36->font();
    bold.setBold(true);
    bold.setPixelSize(14);
    Label36->setFont(bold);
    // Beside the name, not in it: the label holds the project's name alone.
    Label_Changed = new QLabel(QString::fromUtf8("(изменён)"), this);
    Label_Changed->setObjectName("Label_Changed");
    Label_Changed->setToolTip(QString::fromUtf8("Проект изменён после сохранения"));
    auto* heading = new QHBoxLayout;
    heading->addWidget(Label36);
    heading->addWidget(Label_Changed);
    heading->addStretch(1);
    right->addLayout(heading);

    // buildTable must come before the splitter, the list menu and the selection connections,
    // because all of them use TVWirt.
    buildTable();
    // The routes sit under the list; the list keeps the room it had unless the user drags the divider.
    routePanel_ = new RoutePanel(
        state_.project, *ports_.prompter, [this](const auto& operation) { run(operation); }, this);
    connect(routePanel_, &RoutePanel::editRequested, this, &ProjectTab::editRouteRequested);
    auto* split = new QSplitter(Qt::Vertical, this);
    split->setObjectName("Split_Routes");
    split->setChildrenCollapsible(false);
    split->addWidget(TVWirt);
    split->addWidget(routePanel_);
    // A stretch of 3 to 1 gives the list three quarters of any extra height.
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 1);
    right->addWidget(split, 1);
    buildListMenu();

    Label_Totals = new QLabel(this);
    Label_Totals->setObjectName("Label_Totals");
    right->addWidget(Label_Totals);

    buildPanels(this);
    right->addWidget(Panel_Input_Koment);
    right->addWidget(Panel_Input_Prim);
    // Index 0 puts the row group to the left of the right column, even though the group was built
    // earlier and left unplaced.
    columns->insertWidget(0, findChild<QGroupBox*>("Pan_Row"));
    // panelsSync_ covers every child of the tab; sync applies the editing state's controls through
    // it.
    panelsSync_ = std::make_unique<ControlSync>(std::vector<QWidget*>{this});

    connect(TVWirt, &QTableView::clicked, this, [this](const QModelIndex& index) {
        // A click selects the row through run, so it counts as an undo step and is followed by
        // sync.
        run([&] { project::clickRow(state_.project, state_.editing, static_cast<size_t>(index.row())); });
    });
    // The current row is the selected line, whichever way it was selected. The list is shown again only after
    // the click: a new model now would lose the row the mouse pressed on.
    connect(TVWirt->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        // sync sets the selection itself, which emits this signal. Without the guard, each redraw
        // would feed back into project.select.
        if (syncing_) return;
        const QModelIndexList rows = TVWirt->selectionModel()->selectedRows();
        const auto row =
            rows.isEmpty() ? std::nullopt : std::optional<size_t>(static_cast<size_t>(rows.first().row()));
        // The selection is recorded without sync, which keeps the model and the pressed row
        // intact.
        runOperation(*ports_.prompter, [&] { state_.project.select(row); });
    });
    // The named lists are registered before the first sync.
    registerNamedState();
    sync();
}

void ProjectTab::buildTable() {
    TVWirt = new NoPickOnFocus<QTableView>(this);
    TVWirt->setObjectName("TVWirt");
    TVWirt->setSelectionMode(QAbstractItemView::SingleSelection);
    TVWirt->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Only a double click or the edit key opens an editor, so a single click stays a row click.
    TVWirt->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    TVWirt->setWordWrap(false);
    TVWirt->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The current row stays visible while the table has no focus.
    keepHighlightWithoutFocus(TVWirt);
    model_ = new ProjectTableModel(state_.project, state_.store, this);
    TVWirt->setModel(model_);
    // The delegate is parented to the view, so it is deleted with the view. The delegate's typed
    // text goes to cellTyped.
    TVWirt->setItemDelegate(new ProjectCellDelegate(
        state_.project, *ports_.prompter,
        [this](int row, int column, std::string text) { cellTyped(row, column, std::move(text)); }, TVWirt));

    QHeaderView* rows = TVWirt->verticalHeader();
    rows->hide();
    // Rows of one height: a project of many thousand rows scrolls without measuring each.
    rows->setSectionResizeMode(QHeaderView::Fixed);
    // The row height is the font's line height plus 6 pixels.
    rows->setDefaultSectionSize(TVWirt->fontMetrics().height() + 6);
    QHeaderView* columns = TVWirt->horizontalHeader();
    columns->setHighlightSections(false);
    const int charWidth = TVWirt->fontMetrics().averageCharWidth();
    const struct {
        int column;
        int characters;
    } widths[] = {
        {ProjectTableModel::Code, 16},    {ProjectTableModel::Code1, 9}, {ProjectTableModel::Name, 40},
        {ProjectTableModel::Quantity, 8}, {ProjectTableModel::Unit, 5},  {ProjectTableModel::UnitPrice, 11},
        {ProjectTableModel::Sum, 12},     {ProjectTableModel::Mass, 10}, {ProjectTableModel::Note, 20},
    };
    // Each column is width = characters × averageCharWidth + 12. For example, Name with 40
    // characters and an average width of 7 pixels gets 292 pixels.
    for (const auto& w : widths) TVWirt->setColumnWidth(w.column, w.characters * charWidth + 12);
    // The name takes what the window gives beyond the other columns.
    columns->setSectionResizeMode(ProjectTableModel::Name, QHeaderView::Stretch);
}

void ProjectTab::cellTyped(int row, int column, std::string text) {
    // After the editor has closed: the operation shows the table anew, which would pull the editor away.
    QMetaObject::invokeMethod(
        this,
        [this, row, column, text = std::move(text)] {
            auto& project = state_.project;
            // The row is checked again because the project may have changed between the edit and
            // this queued call.
            if (row < 0 || static_cast<size_t>(row) >= project.size()) return;
            const auto i = static_cast<size_t>(row);
            // Inside run, the change forms one undo step and the table is redrawn afterwards.
            run([&] {
                if (column == ProjectTableModel::Note)
                    project::changeRowNote(project, i, text);
                else
                    project::changeRowQuantity(project, state_.store, i, text, *ports_.prompter);
            });
        },
        Qt::QueuedConnection);
}

void ProjectTab::buildProjectGroup(QWidget* parent) {
    auto* group = new QGroupBox(QString::fromUtf8("Проект:"), parent);
    group->setObjectName("Pan_Project");
    auto* row = new QHBoxLayout(group);
    connect(addButton(group, row, "But_Open_Pr", "Открыть"), &QPushButton::clicked, this,
            [this] { run([this] { openProject(); }); });
    auto* save = addButton(group, row, "But_Save_Pr", "Сохранить");
    save->setToolTip(QString::fromUtf8("Доступно только с жёсткого диска компьютера !!!!"));
    connect(save, &QPushButton::clicked, this, [this] { run([this] { saveProject(); }); });
    connect(addButton(group, row, "But_Close_Pr", "Закрыть"), &QPushButton::clicked, this,
            [this] { run([this] { closeProject(); }); });
    connect(addButton(group, row, "But_Delete_Project", "Удалить"), &QPushButton::clicked, this,
            [this] { run([this] { deleteProjects(); }); });
    connect(addButton(group, row, "But_Sum", "Суммировать  строки"), &QPushButton::clicked, this,
            [this] { run([&] { project::sumRows(state_.project, state_.store); }); });
    // This is not wrapped in run here, because exportProject calls run itself.
    connect(addButton(group, row, "But_Pr_To_Excel", "Перевести в Excel"), &QPushButton::clicked, this,
            [this] { exportProject(); });
}

void ProjectTab::buildListMenu() {
    TVWirt->setContextMenuPolicy(Qt::ActionsContextMenu);
    // Each action is stored under its command so that action(command) can find it again to enable
    // or disable it.
    const auto makeAction = [this](ProjectCommand command, const char* caption) {
        auto* action = new QAction(QString::fromUtf8(caption), this);
        actions_[static_cast<size_t>(command)] = action;
        return action;
    };
    // Undo, redo and the row's deletion are reached from the whole tab by their keys (an edit box keeps its
    // own), undo and redo also from the list's menu.
    const auto tabAction = [&](ProjectCommand command, const char* caption, QList<QKeySequence> keys,
                               const std::function<void()>& handler) {
        QAction* action = makeAction(command, caption);
        action->setShortcuts(keys);
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        addAction(action);
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    TVWirt->addAction(tabAction(ProjectCommand::Undo, "Отменить", {QKeySequence::Undo}, [this] { undo(); }));
    TVWirt->addAction(
        tabAction(ProjectCommand::Redo, "Повторить",
                  {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)},
                  [this] { redo(); }));
    // The row's deletion is its button's, with the button's state.
    deleteRowButton_ = findChild<QPushButton*>("RzToolButton38");
    // The Delete key presses the button only while the button is enabled, so it follows the
    // button's rules exactly.
    tabAction(ProjectCommand::DeleteRow, "Удалить строку", {QKeySequence::Delete}, [this] {
        if (deleteRowButton_->isEnabled()) deleteRowButton_->click();
    });

    const struct {
        ProjectCommand command;
        const char* caption;  // none: a separator
        void (ProjectTab::*handler)();
    } items[] = {
        {{}, nullptr, nullptr},
        {ProjectCommand::OpenFile, "Открыть файл…", &ProjectTab::openProjectFile},
        {ProjectCommand::SaveToFile, "Сохранить в файл…", &ProjectTab::saveProjectFile},
        {{}, nullptr, nullptr},
        {ProjectCommand::SaveXlsx, "Сохранить в файл .xlsx", &ProjectTab::saveXlsx},
        {ProjectCommand::SavePdf, "Сохранить в PDF", &ProjectTab::savePdf},
        {ProjectCommand::Print, "Печать", &ProjectTab::print},
    };
    for (const auto& item : items) {
        // An item with no caption becomes a separator and is not stored in actions_.
        if (!item.caption) {
            auto* separator = new QAction(TVWirt);
            separator->setSeparator(true);
            TVWirt->addAction(separator);
            continue;
        }
        QAction* action = makeAction(item.command, item.caption);
        TVWirt->addAction(action);
        const auto handler = item.handler;
        connect(action, &QAction::triggered, this,
                [this, handler] { run([this, handler] { (this->*handler)(); }); });
    }
}

void ProjectTab::buildRowGroup(QWidget* parent) {
    auto* group = new QGroupBox(QString::fromUtf8("Строка:"), parent);
    group->setObjectName("Pan_Row");
    group->setFixedWidth(140);
    auto* column = new QVBoxLayout(group);
    auto& project = state_.project;
    auto& editing = state_.editing;
    const struct {
        const char* name;
        const char* caption;
        std::function<void()> operation;
    } buttons[] = {
        {"RzToolButton38", "Удалить", [&project] { project::deleteRow(project); }},
        {"RzToolButton39", "Вырезать", [&project, &editing] { project::cutRow(project, editing); }},
        {"RzToolButton40", "Копировать", [&project, &editing] { project::copyRow(project, editing); }},
        {"RzToolButton61", "Вставить", [&project, &editing] { project::pasteRow(project, editing); }},
        {"RzToolButton62", "Добавить",
         [&project, &editing] { project::appendClipboardRow(project, editing); }},
        {"RzToolButton63", "Изменить кол", [this] { changeQuantity(); }},
        {"RzToolButton64", "Найти в Кат", [this] { emit findInCatalogRequested(); }},
        {"RzToolButton65", "Комментарий", [&editing] { project::openCommentPanel(editing); }},
        {"But_Prim", "Примечание", [&project, &editing] { project::openNotePanel(project, editing); }},
    };
    for (const auto& b : buttons) {
        // The operation is copied because the buttons array is local and ends with this function.
        auto operation = b.operation;
        connect(addButton(group, column, b.name, b.caption), &QPushButton::clicked, this,
                [this, operation] { run(operation); });
    }
    column->addStretch(1);
}

void ProjectTab::buildPanels(QWidget* parent) {
    Panel_Input_Koment =
        new QGroupBox(QString::fromUtf8("Введите строку коментария  (не более 80 символов) "), parent);
    Panel_Input_Koment->setObjectName("Panel_Input_Koment");
    auto* comment = new QHBoxLayout(Panel_Input_Koment);
    EdKoment = new QLineEdit(Panel_Input_Koment);
    EdKoment->setObjectName("EdKoment");
    EdKoment->setMaxLength(static_cast<int>(project::kCommentMaxLength));
    EdKoment->setFont(pixelFont("Courier New", 12, QFont::TypeWriter));
    refuseUnholdableKeys(EdKoment, *ports_.prompter);
    comment->addWidget(EdKoment, 1);
    comment->addWidget(new QLabel(QString::fromUtf8("Количество  символов:"), Panel_Input_Koment));
    Kol_Simv = new QLabel(Panel_Input_Koment);
    Kol_Simv->setObjectName("Kol_Simv");
    Kol_Simv->setMinimumWidth(24);
    comment->addWidget(Kol_Simv);
    QPushButton* But_Koment_Dob = addButton(Panel_Input_Koment, comment, "But_Koment_Dob", "Добавить");
    connect(But_Koment_Dob, &QPushButton::clicked, this,
            [this] { run([&] { project::addComment(state_.project, state_.editing); }); });
    // Enter in the edit box presses the Add button.
    enterPresses(EdKoment, But_Koment_Dob);
    connect(addButton(Panel_Input_Koment, comment, "But_Coment_Close", "Отмена"), &QPushButton::clicked, this,
            [this] { run([&] { project::closeCommentPanel(state_.editing); }); });
    connect(EdKoment, &QLineEdit::textChanged, this, [this](const QString& text) {
        auto& editing = state_.editing;
        // If the text cannot be converted, the editing state keeps the text it already held.
        run([&] { project::setCommentText(editing, cp(text).value_or(editing.controls.text("EdKoment"))); });
    });

    Panel_Input_Prim =
        new QGroupBox(QString::fromUtf8("Введите строку примечания  (не более 60 символов) "), parent);
    Panel_Input_Prim->setObjectName("Panel_Input_Prim");
    auto* note = new QHBoxLayout(Panel_Input_Prim);
    EdPrim = new QLineEdit(Panel_Input_Prim);
    EdPrim->setObjectName("EdPrim");
    EdPrim->setMaxLength(static_cast<int>(project::kNoteMaxLength));
    refuseUnholdableKeys(EdPrim, *ports_.prompter);
    note->addWidget(EdPrim, 1);
    QPushButton* But_Prim_Dob = addButton(Panel_Input_Prim, note, "But_Prim_Dob", "Добавить");
    connect(But_Prim_Dob, &QPushButton::clicked, this,
            [this] { run([&] { project::addNote(state_.project, state_.editing); }); });
    enterPresses(EdPrim, But_Prim_Dob);
    connect(addButton(Panel_Input_Prim, note, "But_Prim_Close", "Отмена"), &QPushButton::clicked, this,
            [this] { run([&] { project::closeNotePanel(state_.editing); }); });
    connect(EdPrim, &QLineEdit::textChanged, this, [this](const QString& text) {
        auto& editing = state_.editing;
        run([&] { project::setNoteText(editing, cp(text).value_or(editing.controls.text("EdPrim"))); });
    });
}

void ProjectTab::registerNamedState() {
    // What Label_Totals's tooltip names: the rows the totals lack figures of.
    ports_.named.addList("Totals_NoData", [this] {
        return project::missingDataLines(project::computeTotals(state_.project, state_.store),
                                         state_.project);
    });
    // There is one named list per project column, named by columnName.
    for (size_t c = 0; c < project::kColumnCount; ++c) {
        const auto column = static_cast<project::Column>(c);
        ports_.named.addList(project::columnName(column),
                             [this, column] { return state_.project.list(column); });
    }
}

void ProjectTab::run(const std::function<void()>& operation) {
    // Whatever the operation changes in the project is one undo step.
    runOperation(
        *ports_.prompter,
        [&] {
            // The step object lives across the whole call, so everything the operation changes
            // falls inside it.
            const project::ProjectStep step(state_.project);
            operation();
        },
        [this] { sync(); });
}

// Undo and redo do not use run, so they do not open a step of their own.
void ProjectTab::undo() {
    runOperation(
        *ports_.prompter, [this] { state_.project.undo(); }, [this] { sync(); });
}

void ProjectTab::redo() {
    runOperation(
        *ports_.prompter, [this] { state_.project.redo(); }, [this] { sync(); });
}

void ProjectTab::sync() {
    syncing_ = true;
    const auto& project = state_.project;
    model_->refresh();
    TVWirt->clearSpans();
    // Spans are cleared first, so a row that is no longer a comment loses its span. Comment rows
    // span every column.
    for (int row = 0; row < model_->rowCount(); ++row)
        if (model_->isComment(row)) TVWirt->setSpan(row, 0, 1, ProjectTableModel::ColumnCount);
    // A current row beyond the end, or no current row, leaves nothing selected.
    if (project.current() && *project.current() < project.size()) {
        const QModelIndex index = model_->index(static_cast<int>(*project.current()), 0);
        TVWirt->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    } else {
        TVWirt->selectionModel()->clear();
    }
    Label36->setText(qs(project.projectName()));
    Label_Changed->setVisible(project.modified());
    action(ProjectCommand::Undo)->setEnabled(project.canUndo());
    action(ProjectCommand::Redo)->setEnabled(project.canRedo());
    showTotals();
    routePanel_->sync();
    panelsSync_->apply(state_.editing.controls);
    // This line must follow panelsSync_->apply, which is what sets the button's enabled state that
    // the action copies.
    action(ProjectCommand::DeleteRow)->setEnabled(deleteRowButton_->isEnabled());
    syncing_ = false;
    // The signal is emitted after syncing_ is cleared, so handlers see a finished redraw.
    emit projectShown(qs(project.projectName()), project.modified());
}

bool ProjectTab::mayDiscardProject() {
    // If the user chooses to save, saveProject is given as the way to do it.
    return project::mayDiscardProject(state_.project, *ports_.prompter, [this] { saveProject(); });
}

void ProjectTab::closeProject() {
    if (mayDiscardProject()) project::closeProject(state_.project);
}

void ProjectTab::openProject() {
    auto& ws = state_;
    // If the open project may not be discarded, the dialog is never shown.
    if (!mayDiscardProject()) return;
    ws.projectFiles.beginOpen(ws.specMes);
    dialogs_.specMes->runModal({
        .okOpen =
            [&] {
                ws.projectFiles.confirmOpen(ws.project, ws.specMes, *ports_.prompter);
                // The recent list is noted only once confirmOpen has closed specMes; while it
                // stays open, the open has not finished.
                if (!ws.specMes.isOpen()) noteRecent();
            },
        .cancel = [&] { ws.specMes.close(); },
    });
}

void ProjectTab::openRecent(const std::string& name) {
    run([&] {
        // The discard question runs inside run too, so a save made through it is part of the same
        // step.
        if (!mayDiscardProject()) return;
        const auto routesProblem = state_.projectFiles.open(state_.project, name);
        noteRecent();
        // A problem with the routes is reported after the project has been opened; it does not
        // stop the open.
        if (routesProblem) ports_.prompter->message(*routesProblem);
    });
}

void ProjectTab::saveUnderName() {
    run([this] {
        // When the project cannot be saved under its own name, the save dialog is offered instead.
        if (!project::saveUnderItsName(state_.projectFiles, state_.project, *ports_.prompter)) saveProject();
        noteRecent();
    });
}

void ProjectTab::noteRecent() {
    const auto& project = state_.project;
    // Only a saved project enters the recent list, but the signal is emitted in both cases.
    if (!project.modified()) state_.recent.note(project.projectName());
    emit recentChanged();
}

void ProjectTab::saveProject() {
    state_.projectFiles.beginSave(state_.specMes, state_.project);
    runSaveDialog();
    // saveProject syncs itself because it can also be reached through mayDiscardProject's save
    // callback, not only through run.
    sync();
}

void ProjectTab::runSaveDialog() {
    auto& ws = state_;
    dialogs_.specMes->runModal({
        .okSave =
            [&] {
                ws.projectFiles.confirmSave(ws.project, ws.specMes, *ports_.prompter);
                if (!ws.specMes.isOpen()) noteRecent();
            },
        .cancel = [&] { ws.specMes.close(); },
    });
}

void ProjectTab::openFile(const std::filesystem::path& file) {
    run([&] { openProjectFile(file); });
}

void ProjectTab::openProjectFile() {
    const auto file = ports_.files->chooseOpenFile(text::w("Открыть проект из файла"), state_.cwd,
                                                   excel::projectFile().filter);
    // No file chosen means nothing happens.
    if (file) openProjectFile(*file);
}

void ProjectTab::openProjectFile(const std::filesystem::path& file) {
    auto& ws = state_;
    // A false result ends the open, for example when the current project may not be discarded.
    if (!project::beginOpenProjectFile(file, ws.project, ws.projectFiles, ws.specMes,
                                       [this] { return mayDiscardProject(); }))
        return;
    // The project from the file shows behind the name question.
    sync();
    // The save dialog asks for the name under which the project from the file is stored.
    runSaveDialog();
}

void ProjectTab::saveProjectFile() {
    const auto& project = state_.project;
    const auto& kind = excel::projectFile();
    excel::saveAsFile(
        *ports_.files, *ports_.prompter, kind, excel::suggestedFile(state_.cwd, project.projectName(), kind),
        [&](const std::filesystem::path& file) { project::writeProjectArchive(file, project); });
}

void ProjectTab::deleteProjects() {
    auto& ws = state_;
    ws.projectFiles.beginDelete(ws.specMes);
    dialogs_.specMes->runModal({
        .deleteSelected = [&] { ws.projectFiles.confirmDelete(ws.specMes, *ports_.prompter); },
        .cancel = [&] { ws.specMes.close(); },
    });
}

void ProjectTab::changeQuantity() {
    auto& ws = state_;
    // When the change cannot begin, no dialog is shown.
    if (!project::beginChangeQuantity(ws.project, ws.specMes)) return;
    dialogs_.specMes->runModal({
        .okQuantity =
            [&] { project::applyChangeQuantity(ws.project, ws.store, ws.specMes, *ports_.prompter); },
        .cancel = [&] { project::cancelChangeQuantity(ws.specMes); },
    });
}

void ProjectTab::exportProject() {
    run([this] {
        excel::exportOrOfferFile(
            *ports_.prompter,
            [this] {
                // Starting the application can take seconds.
                WaitCursor wait;
                // The wait cursor stays while the spreadsheet application starts and the rows are
                // written.
                auto sheet = startSpreadsheet(ports_);
                excel::exportProject(*sheet, state_.cwd, excel::exportRows(state_.project));
            },
            [this] { saveXlsx(); });
    });
}

void ProjectTab::saveAs(
    const excel::FileKind& kind,
    const std::function<void(const excel::ExportRows&, const std::filesystem::path&)>& write) {
    excel::saveAsFile(*ports_.files, *ports_.prompter, kind,
                      excel::suggestedFile(state_.cwd, state_.project.projectName(), kind),
                      [&](const std::filesystem::path& file) {
                          WaitCursor wait;
                          // The rows are built only when saveAsFile calls back with a file.
                          write(excel::exportRows(state_.project, state_.store), file);
                      });
}

void ProjectTab::saveXlsx() {
    saveAs(excel::xlsxFile(), [this](const excel::ExportRows& rows, const std::filesystem::path& file) {
        excel::saveXlsx(rows, excel::routeSections(state_.project), file);
    });
}

PrintTitle ProjectTab::printTitle() const {
    // The print title carries the project's name and today's date.
    return {qs(state_.project.projectName()), QDate::currentDate()};
}

void ProjectTab::savePdf() {
    saveAs(excel::pdfFile(), [this](const excel::ExportRows& rows, const std::filesystem::path& file) {
        saveProjectPdf(rows, printTitle(), file, excel::routeSections(state_.project));
    });
}

void ProjectTab::print() {
    printProject(this, excel::exportRows(state_.project, state_.store), printTitle(),
                 excel::routeSections(state_.project));
}

void ProjectTab::showTotals() {
    const auto totals = project::computeTotals(state_.project, state_.store);
    const auto missing = project::missingDataLines(totals, state_.project);
    QString text =
        QString::fromUtf8("Итого: масса %1 кг, цена %2 руб., объём %3 м³")
            .arg(qs(project::formatAmount(totals.mass, 2)), qs(project::formatAmount(totals.price, 2)),
                 qs(project::formatAmount(totals.volume, 4)));
    QStringList tip;
    for (const auto& line : missing) tip << qs(line);
    // The label shows only the first line with missing data, and the tooltip lists every such
    // line, one per line. With three such lines, the label ends with " — " and the first line, and
    // the tooltip has three lines. With none, the tooltip is empty.
    if (!missing.empty()) text += QString::fromUtf8(" — ") + tip.first();
    Label_Totals->setText(text);
    Label_Totals->setToolTip(tip.join('\n'));
}

bool ProjectTab::confirmLeaving() {
    // Leaving follows the same rule as closing or replacing the project.
    return mayDiscardProject();
}

}  // namespace brenvoll::ui
