/*
 * Builds the search group's controls at fixed positions and sends each user action to the search
 * logic through the runner, which reports errors and shows the resulting state. The code and name
 * drop-downs read from PickerModels over the shared pickers, and fillPickers resets them after the
 * pickers are built. sync copies the keyword, the picked entries and the result rows back onto the
 * controls. It also shows either the result list or the contents tree, which share one place that
 * placeLists sizes with the panel.
 */
#include "gui/search/SearchPanel.h"

#include <algorithm>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QPainterPath>
#include <QRadioButton>
#include <QResizeEvent>
#include <QSignalBlocker>
#include <QStringListModel>
#include <QToolButton>
#include <QTreeView>

#include "gui/common/Fonts.h"
#include "gui/common/PressButton.h"
#include "gui/common/Qt1251.h"
#include "gui/common/Views.h"
#include "gui/search/PickerModel.h"

namespace brenvoll::ui {

namespace {
// The contents tree's height in the designed window; it grows with the panel.
constexpr int kListsHeight = 239;

// Used by both pickers and the result list.
QFont courier12() {
    return pixelFont("Courier New", 12, QFont::TypeWriter);
}

QLabel* caption(const char* text, QWidget* parent, int x, int y) {
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    label->move(x, y);
    // The label sizes itself to its text; only its top-left corner is fixed.
    label->adjustSize();
    return label;
}

// A circular arrow: search again from the top.
QIcon restartIcon() {
    QPixmap pixmap(20, 20);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x1f, 0x3c, 0x78), 2));
    // Qt angles are in sixteenths of a degree, so the arc starts at the top and sweeps 270 degrees
    // counter-clockwise, leaving the upper-right quarter open; the arrowhead at the arc's top
    // start points right into that gap.
    p.drawArc(QRectF(4, 4, 12, 12), 90 * 16, 270 * 16);
    QPainterPath head;
    head.moveTo(10, 1);
    head.lineTo(14, 4);
    head.lineTo(10, 7);
    head.closeSubpath();
    p.fillPath(head, QColor(0x1f, 0x3c, 0x78));
    return QIcon(pixmap);
}

}  // namespace

SearchPanel::SearchPanel(search::Pickers& pickers, search::Search& search, QTreeView* tree, Runner run,
                         QWidget* parent)
    : QGroupBox(QString::fromUtf8("    Панель поиска"), parent),
      pickers_(pickers),
      search_(search),
      tree_(tree),
      run_(std::move(run)) {
    setObjectName("GroupBox_Poisk");
    build();
    connectOperations();
}

void SearchPanel::build() {
    caption("Артикул ", this, 10, 18);
    ComBoxCod = new QComboBox(this);
    ComBoxCod->setObjectName("ComBoxCod");
    ComBoxCod->setGeometry(10, 34, 176, 22);

    caption("Ключевое слово", this, 194, 18);
    RedPoisk = new QLineEdit(this);
    RedPoisk->setObjectName("RedPoisk");
    RedPoisk->setGeometry(194, 34, 150, 22);

    caption("Область поиска", this, 352, 18);
    ComBox_Obl_Poiska = new QComboBox(this);
    ComBox_Obl_Poiska->setObjectName("ComBox_Obl_Poiska");
    ComBox_Obl_Poiska->setGeometry(352, 34, 96, 22);
    // An activated index is cast to search::Area, so these items must stay in the order of that
    // enum's values.
    for (const char* area : {"Название", "Артикул", "Код"})
        ComBox_Obl_Poiska->addItem(QString::fromUtf8(area));
    ComBox_Obl_Poiska->setCurrentIndex(-1);

    RzToolButton34 = new QToolButton(this);
    RzToolButton34->setObjectName("RzToolButton34");
    RzToolButton34->setText(QString::fromUtf8("Найти"));
    RzToolButton34->setGeometry(454, 33, 46, 24);

    caption("Название продукта", this, 10, 60);
    ComBoxName = new QComboBox(this);
    ComBoxName->setObjectName("ComBoxName");
    ComBoxName->setGeometry(10, 76, 490, 22);

    codesModel_ = new PickerModel(pickers_.codes, this);
    namesModel_ = new PickerModel(pickers_.names, this);
    for (auto [picker, model] : {std::pair{ComBoxCod, codesModel_}, {ComBoxName, namesModel_}}) {
        picker->setEditable(false);
        picker->setMaxVisibleItems(22);
        picker->setFont(courier12());
        picker->setModel(model);
        // Tens of thousands of one-line entries: the open list lays them out without measuring each.
        if (auto* list = qobject_cast<QListView*>(picker->view())) list->setUniformItemSizes(true);
    }

    But_Poisk1 = new QRadioButton(QString::fromUtf8("Весь список"), this);
    But_Poisk1->setObjectName("But_Poisk1");
    But_Poisk1->setGeometry(10, 104, 120, 20);
    But_Poisk1->setChecked(true);
    But_Poisk2 = new QRadioButton(QString::fromUtf8("Последовательно"), this);
    But_Poisk2->setObjectName("But_Poisk2");
    But_Poisk2->setGeometry(136, 104, 140, 20);

    RzToolButton33 = new QToolButton(this);
    RzToolButton33->setObjectName("RzToolButton33");
    RzToolButton33->setIcon(restartIcon());
    RzToolButton33->setToolTip(
        QString::fromUtf8("Повторить последовательный поиск с тем же ключевым словом"));
    RzToolButton33->setGeometry(282, 102, 24, 24);

    contentsCaption_ = caption("Содержание каталога ", this, 10, 128);
    contentsCaption_->setObjectName("Label_Soderg");

    // The caller's contents tree moves into the panel so that it can share the list place with
    // TV_Poisk.
    tree_->setParent(this);
    TV_Poisk = new NoPickOnFocus<QListView>(this);
    TV_Poisk->setObjectName("TV_Poisk");
    // placeLists needs both views to exist and sizes them from the panel's current height.
    placeLists();
    TV_Poisk->setFont(courier12());
    TV_Poisk->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TV_Poisk->setSelectionMode(QAbstractItemView::SingleSelection);
    TV_Poisk->setUniformItemSizes(true);
    resultsModel_ = new QStringListModel(this);
    TV_Poisk->setModel(resultsModel_);
    // The result list starts hidden; sync shows it when the search reports results shown.
    TV_Poisk->hide();
}

void SearchPanel::connectOperations() {
    connect(ComBoxCod, &QComboBox::activated, this, [this](int index) {
        run_([this, index] {
            // activated fires only for a choice the user makes; an index of -1 means none and is
            // passed as nullopt.
            pickers_.codes.selected = index >= 0 ? std::optional<int>(index) : std::nullopt;
            search_.PickCode();
        });
    });
    connect(ComBoxName, &QComboBox::activated, this, [this](int index) {
        run_([this, index] {
            pickers_.names.selected = index >= 0 ? std::optional<int>(index) : std::nullopt;
            search_.PickName();
        });
    });
    connect(ComBox_Obl_Poiska, &QComboBox::activated, this, [this](int index) {
        run_([this, index] {
            search_.setArea(index >= 0 ? std::optional(static_cast<search::Area>(index)) : std::nullopt);
        });
    });
    connect(But_Poisk1, &QRadioButton::clicked, this,
            [this] { run_([this] { search_.setMode(search::Mode::Listing); }); });
    connect(But_Poisk2, &QRadioButton::clicked, this,
            [this] { run_([this] { search_.setMode(search::Mode::Stepping); }); });
    connect(RedPoisk, &QLineEdit::textEdited, this,
            [this](const QString& text) { run_([&] { search_.keywordTyped(text.toStdString()); }); });
    connect(RzToolButton34, &QToolButton::clicked, this,
            [this] { run_([this] { search_.SearchKeyword(); }); });
    enterPresses(RedPoisk, RzToolButton34);
    connect(RzToolButton33, &QToolButton::clicked, this,
            [this] { run_([this] { search_.RestartStepping(); }); });
    connect(TV_Poisk, &QListView::clicked, this, [this] {
        // The selection, not the clicked index, decides the row; an empty selection opens nullopt.
        const QModelIndexList selected = TV_Poisk->selectionModel()->selectedIndexes();
        const std::optional<int> row =
            selected.isEmpty() ? std::nullopt : std::optional(selected.first().row());
        run_([this, row] { search_.OpenResult(row); });
    });
}

void SearchPanel::fillPickers() {
    // The boxes' signals stay blocked while their models reset and sync restores the current
    // entries, so none of this reaches listeners as a choice.
    const QSignalBlocker codes(ComBoxCod), names(ComBoxName);
    codesModel_->reload();
    namesModel_->reload();
    sync();
}

void SearchPanel::sync() {
    // cp gives nullopt for text the code page cannot hold, and nullopt also differs from the
    // keyword, so such text is replaced as well.
    if (cp(RedPoisk->text()) != search_.keyword()) {
        // A refused keyword: the field shows the one kept.
        const QSignalBlocker blocker(RedPoisk);
        RedPoisk->setText(qs(search_.keyword()));
    }
    {
        // Setting the current entries from the pickers is kept from signalling back; an empty
        // selection becomes -1, which shows no entry.
        const QSignalBlocker codes(ComBoxCod), names(ComBoxName);
        ComBoxCod->setCurrentIndex(pickers_.codes.selected.value_or(-1));
        ComBoxName->setCurrentIndex(pickers_.names.selected.value_or(-1));
    }
    // The rows are rebuilt only when the search's version moves on, say from 3 to 4, so a sync
    // with unchanged results keeps the list's model, selection and scroll position.
    if (search_.resultsVersion() != shownResultsVersion_) {
        shownResultsVersion_ = search_.resultsVersion();
        QStringList rows;
        rows.reserve(static_cast<qsizetype>(search_.TV_Poisk().size()));
        for (const auto& row : search_.TV_Poisk()) rows.push_back(qs(row));
        resultsModel_->setStringList(rows);
    }
    // Exactly one of the two views is visible.
    TV_Poisk->setVisible(search_.resultsShown());
    tree_->setVisible(!search_.resultsShown());
}

void SearchPanel::placeLists() {
    // The contents tree and the result list share one place, which takes the panel's height below the
    // pickers.
    const QRect place(8, 144, 493, std::max(kListsHeight, height() - 151));
    tree_->setGeometry(place);
    TV_Poisk->setGeometry(place);
}

void SearchPanel::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The lists follow every resize of the panel.
    placeLists();
}

}  // namespace brenvoll::ui
