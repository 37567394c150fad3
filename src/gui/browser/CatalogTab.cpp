/*
 * Builds the catalog tab as a vertical splitter: a fixed-width left column with the search panel
 * and the product card, the six picture tabs beside it, and the page text below. User actions on
 * the tree, tabs, card fields and buttons go through run, which calls into the browser or search
 * state and then copies that state back onto the widgets with sync. The page loader made here is
 * registered with the browser for the tab's lifetime. The named state values read the browser and
 * search each time they are asked for.
 */
#include "gui/browser/CatalogTab.h"

#include <algorithm>

#include <QAction>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTabWidget>
#include <QTextEdit>
#include <QTreeView>
#include <QVBoxLayout>

#include "core/text/Quantity.h"
#include "gui/browser/ContentsTreeModel.h"
#include "gui/browser/PageViewLoader.h"
#include "gui/browser/PictureBox.h"
#include "gui/browser/TTextForm.h"
#include "gui/common/CountSpinner.h"
#include "gui/common/Fonts.h"
#include "gui/common/KeyFilter.h"
#include "gui/common/PressButton.h"
#include "gui/common/Qt1251.h"
#include "gui/common/RunOperation.h"
#include "gui/common/Views.h"
#include "gui/search/SearchPanel.h"

namespace brenvoll::ui {

namespace {

constexpr int kLeftPanelWidth = 516;
constexpr int kTextBandHeight = 136;
// The search panel and the card above it.
constexpr int kSearchPanelHeight = 390;
// The 2 is the left column's spacing between the search panel and the card, so the upper part
// needs 390 + 2 + 108 = 500 pixels.
constexpr int kCardHeight = 108;
constexpr int kUpperMinimumHeight = kSearchPanelHeight + 2 + kCardHeight;

// The add button's two pictures: a plus to add, a check mark once the product went into the project.
QIcon addIcon(bool added) {
    QPixmap pixmap(20, 20);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(added ? QColor(0x2e, 0x7d, 0x32) : QColor(0x1f, 0x3c, 0x78));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRectF(1, 1, 18, 18));
    p.setPen(QPen(Qt::white, 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    if (added) {
        p.drawPolyline(QPolygonF({QPointF(5.5, 10.5), QPointF(8.5, 13.5), QPointF(14.5, 6.5)}));
    } else {
        p.drawLine(QPointF(10, 5), QPointF(10, 15));
        p.drawLine(QPointF(5, 10), QPointF(15, 10));
    }
    return QIcon(pixmap);
}

QLabel* cardLabel(const char* name, QWidget* parent, QRect geometry) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    label->setFont(pixelFont("Courier New", 12, QFont::TypeWriter));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::blue);
    label->setPalette(palette);
    return label;
}

}  // namespace

CatalogTab::CatalogTab(WindowPorts& ports, const Dialogs& dialogs, CatalogTabState state, QWidget* sheet)
    : QWidget(sheet), ports_(ports), dialogs_(dialogs), state_(state) {
    setObjectName("Pan_Catalog");
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    // The panels with the pictures above, the page's text below: both grow with the window, and the user
    // moves the border between them.
    auto* split = pageSplit_ = new QSplitter(Qt::Vertical, this);
    split->setObjectName("Split_Page");
    split->setChildrenCollapsible(false);
    split->setHandleWidth(2);
    outer->addWidget(split);
    auto* upper = new QWidget(split);
    auto* top = new QHBoxLayout(upper);
    top->setContentsMargins(0, 0, 0, 0);
    top->setSpacing(2);

    // The left column keeps 516 pixels whatever the window width; the tab widget, added with
    // stretch 1, takes the rest.
    auto* left = new QWidget(upper);
    left->setObjectName("Pan_Left");
    left->setFixedWidth(kLeftPanelWidth);
    top->addWidget(left);

    // buildPage must come first: the splitter's lower pane and the page loader both need REdMain
    // and the six picture boxes it creates.
    buildPage();
    top->addWidget(RzPageControl2, 1);
    split->addWidget(upper);
    split->addWidget(REdMain);
    // The flag is set once the border has been dragged; from then on resizeEvent no longer divides
    // the height and leaves the sizes to the splitter.
    connect(split, &QSplitter::splitterMoved, this, [this] { pageSplitMoved_ = true; });

    loader_ = std::make_unique<PageViewLoader>(
        state_.store, REdMain,
        std::array<QLabel*, 6>{images_[0], images_[1], images_[2], images_[3], images_[4], images_[5]});
    state_.browser.setPageLoader(loader_.get());

    TreeView1 = new NoPickOnFocus<QTreeView>(left);
    TreeView1->setObjectName("TreeView1");
    TreeView1->setHeaderHidden(true);
    TreeView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TreeView1->setSelectionMode(QAbstractItemView::SingleSelection);
    TreeView1->setUniformRowHeights(true);
    TreeView1->setFont(pixelFont("Courier New", 12, QFont::TypeWriter));
    treeModel_ = new ContentsTreeModel(state_.store, this);
    TreeView1->setModel(treeModel_);

    // The search panel runs its operations through this tab's run, so they also end with a full
    // sync.
    searchPanel_ = new SearchPanel(
        state_.pickers, state_.search, TreeView1,
        [this](const std::function<void()>& operation) { run(operation); }, left);
    searchPanel_->setMinimumHeight(kSearchPanelHeight);
    auto* card = new QGroupBox(QString::fromUtf8("Результат выбора"), left);
    card->setObjectName("GroupBox_Card");
    card->setFixedHeight(kCardHeight);
    buildCard(card);
    // The search panel, and the contents tree in it, take the height the card leaves.
    auto* leftColumn = new QVBoxLayout(left);
    leftColumn->setContentsMargins(4, 0, 4, 0);
    leftColumn->setSpacing(2);
    leftColumn->addWidget(searchPanel_, 1);
    leftColumn->addWidget(card);
    cardSync_ = std::make_unique<ControlSync>(std::vector<QWidget*>{this});

    registerNamedState();
    connectOperations();
    // sync reads TreeView1, treeModel_, searchPanel_ and cardSync_, so it has to stay after all of
    // them are built.
    sync();
}

void CatalogTab::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (!pageSplitMoved_) shareHeightWithText();
}

void CatalogTab::shareHeightWithText() {
    // At the designed size the text keeps its band; a third of any height beyond goes to it.
    const int total = pageSplit_->height() - pageSplit_->handleWidth();
    // With a splitter 938 pixels tall, total is 936 and beyond is 936 - 500 - 136 = 300, so the
    // text gets 136 + 100 = 236 and the upper part 700. At or below the designed height, beyond is
    // 0 and the text keeps 136.
    const int beyond = std::max(0, total - kUpperMinimumHeight - kTextBandHeight);
    const int text = kTextBandHeight + beyond / 3;
    pageSplit_->setSizes({total - text, text});
}

CatalogTab::~CatalogTab() {
    // The browser holds a raw pointer to the loader. Clearing it here, before the loader_ member
    // is destroyed after this body, leaves the browser with no pointer to a destroyed loader.
    state_.browser.setPageLoader(nullptr);
}

void CatalogTab::buildPage() {
    RzPageControl2 = new QTabWidget(this);
    RzPageControl2->setObjectName("RzPageControl2");
    // The tabs sit along the bottom edge; sync decides which of them show and which is current,
    // from the browser's page display.
    RzPageControl2->setTabPosition(QTabWidget::South);
    const char* captions[] = {"Рис. 1", "Рис. 2", "Рис. 3", "Рис. 4", " Рис. 5", "Рис. 6"};
    for (int k = 0; k < 6; ++k) {
        auto* sheet = new QWidget;
        sheet->setObjectName(QString("TbSh_Ris%1").arg(k + 1));
        auto* layout = new QVBoxLayout(sheet);
        layout->setContentsMargins(0, 0, 0, 0);
        // Each PictureBox is named Image1 to Image6 to match its sheet TbSh_Ris1 to TbSh_Ris6, and
        // its slot in images_ is the slot the loader receives.
        images_[static_cast<size_t>(k)] = new PictureBox(QString("Image%1").arg(k + 1), sheet);
        layout->addWidget(images_[static_cast<size_t>(k)]);
        RzPageControl2->addTab(sheet, QString::fromUtf8(captions[k]));
    }

    REdMain = new QTextEdit(this);
    REdMain->setObjectName("REdMain");
    REdMain->setReadOnly(true);
    REdMain->setMinimumHeight(kTextBandHeight);
    REdMain->setProperty("filePath", QString());
    const QFont arial = pixelFont("Arial", 15, QFont::SansSerif);
    REdMain->setFont(arial);
    // The font is also set as the document's default, so loaded text that has no font of its own
    // is shown in Arial too.
    REdMain->document()->setDefaultFont(arial);
    // With ActionsContextMenu the right-click menu offers only the widget's actions, here the
    // single item that opens the text window.
    REdMain->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* show = new QAction(QString::fromUtf8("Показать"), REdMain);
    REdMain->addAction(show);
    connect(show, &QAction::triggered, this, &CatalogTab::showTextWindow);
}

void CatalogTab::buildCard(QGroupBox* group) {
    Label_Cod1 = cardLabel("Label_Cod1", group, QRect(10, 20, 150, 18));
    Label_Cod = cardLabel("Label_Cod", group, QRect(166, 20, 158, 18));
    Label_Name = cardLabel("Label_Name", group, QRect(10, 42, 490, 18));

    But_ToSoderg = new QPushButton(QString::fromUtf8("Вернуться к содержанию"), group);
    But_ToSoderg->setObjectName("But_ToSoderg");
    But_ToSoderg->setGeometry(326, 14, 176, 24);

    Label2 = new QLabel(QString::fromUtf8("Количество"), group);
    Label2->setObjectName("Label2");
    Label2->setGeometry(10, 72, 84, 20);

    const QFont times = pixelFont("Times New Roman", 16, QFont::Serif);
    Edit_Kol = new QLineEdit(group);
    Edit_Kol->setObjectName("Edit_Kol");
    Edit_Kol->setGeometry(96, 66, 76, 30);
    Edit_Kol->setMaxLength(browser::kCountMaxLength);
    Edit_Kol->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Edit_Kol->setFont(times);
    Edit_Kol->setProperty("spinner", "UpD");
    // Each spinner step goes through run, so a count change on the card is followed by a sync.
    UpD = new CountSpinner(
        group, [this](int steps) { run([this, steps] { state_.browser.card().stepCount(steps); }); });
    UpD->setObjectName("UpD");
    UpD->setGeometry(172, 66, 18, 30);

    Ed_Input_Db = new QLineEdit(group);
    Ed_Input_Db->setObjectName("Ed_Input_Db");
    // This spans x 96 to 190, the same place as Edit_Kol (96 to 172) together with UpD (172 to
    // 190).
    Ed_Input_Db->setGeometry(96, 66, 94, 30);
    Ed_Input_Db->setMaxLength(browser::kMetreMaxLength);
    Ed_Input_Db->setFont(times);

    Label_EdIzm = new QLabel(group);
    Label_EdIzm->setObjectName("Label_EdIzm");
    Label_EdIzm->setGeometry(198, 72, 70, 20);

    But_ToPrj = new QPushButton(QString::fromUtf8("Добавить в проект"), group);
    But_ToPrj->setObjectName("But_ToPrj");
    But_ToPrj->setGeometry(300, 64, 200, 34);
    But_ToPrj->setIconSize(QSize(20, 20));
}

void CatalogTab::registerNamedState() {
    NamedState& named = ports_.named;
    const browser::Browser& browser = state_.browser;
    const search::Search& search = state_.search;
    // The lambdas capture the browser and search objects themselves, so each value is read from
    // their current state when it is asked for.
    named.addValue("CurAbsIndex", [&browser] { return std::to_string(browser.CurAbsIndex()); });
    named.addValue("SeqSearchPos", [&search] { return std::to_string(search.SeqSearchPos()); });
    named.addValue("Label_AbsIndex", [&browser] { return browser.card().Label_AbsIndex; });
    named.addValue("Ed_Izm", [&browser] { return browser.card().Ed_Izm; });
    named.addValue("But_ToPrj.picture", [&browser] {
        return std::string(browser.card().addPicture == browser::AddButtonPicture::Added ? "added"
                                                                                         : "normal");
    });
    named.addList("TV_Poisk_Virt", [&search] { return search.TV_Poisk_Virt(); });
}

void CatalogTab::connectOperations() {
    connect(TreeView1->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                if (!current.isValid()) return;
                const int node = ContentsTreeModel::nodeOf(current);
                run([this, node] { state_.browser.treeSelectionChanged(node); });
            });
    connect(RzPageControl2, &QTabWidget::tabBarClicked, this,
            [this](int index) { run([this, index] { state_.browser.ShowTabText(index); }); });

    takeCountKeys(Edit_Kol, *ports_.prompter);
    // textEdited fires for the user's typing but not for text the program sets, so a value written
    // into the field does not come back here as an edit.
    connect(Edit_Kol, &QLineEdit::textEdited, this, [this](const QString& text) {
        run([&] {
            // Text that has no Windows-1251 form falls back to a lossy conversion of its UTF-8
            // bytes instead of being dropped.
            state_.browser.card().setCount(cp(text).value_or(text::fromUtf8Lossy(text.toStdString())));
        });
    });
    Ed_Input_Db->installEventFilter(new KeyFilter(
        Ed_Input_Db,
        [this](QChar c) {
            // This returns true only if the typed character converts to exactly one Windows-1251
            // byte and FilterMetreKey accepts that byte against the field's current text held on
            // the card.
            const auto key = cp(QString(c));
            return key && key->size() == 1 &&
                   browser::ProductCard::FilterMetreKey((*key)[0], state_.browser.card().text("Ed_Input_Db"));
        },
        [this] { ports_.prompter->beep(); }));
    takePointAsComma(Ed_Input_Db);
    connect(Ed_Input_Db, &QLineEdit::textEdited, this, [this](const QString& text) {
        run([&] {
            state_.browser.card().setMetres(cp(text).value_or(text::fromUtf8Lossy(text.toStdString())));
        });
    });

    connect(But_ToPrj, &QPushButton::clicked, this, &CatalogTab::addToProjectRequested);
    // Enter in either entry field presses the add button, so the keyboard and the mouse both end
    // in the same signal.
    enterPresses(Edit_Kol, But_ToPrj);
    enterPresses(Ed_Input_Db, But_ToPrj);
    connect(But_ToSoderg, &QPushButton::clicked, this,
            [this] { run([this] { state_.search.ReturnToContents(); }); });
}

void CatalogTab::run(const std::function<void()>& operation) {
    runOperation(*ports_.prompter, operation, [this] { sync(); });
}

void CatalogTab::sync() {
    browser::ProductCard& card = state_.browser.card();
    cardSync_->apply(card.controls);
    const bool added = card.addPicture == browser::AddButtonPicture::Added;
    // The icon is redrawn only when the added state differs from the one last drawn or no icon
    // exists yet. On the first sync the property is unset and reads false, and the null icon
    // forces the drawing anyway.
    if (But_ToPrj->property("added").toBool() != added || But_ToPrj->icon().isNull()) {
        But_ToPrj->setIcon(addIcon(added));
        But_ToPrj->setProperty("added", added);
    }
    But_ToSoderg->setVisible(state_.search.returnShown());

    const browser::PageDisplay& page = state_.browser.page();
    RzPageControl2->setCurrentIndex(page.activeTab);
    for (int k = 0; k < browser::kPictureTabs; ++k)
        RzPageControl2->setTabVisible(k, page.tabVisible[static_cast<size_t>(k)]);

    syncTree();
    searchPanel_->sync();
}

void CatalogTab::syncTree() {
    const auto selected = state_.browser.treeSelection();
    // When the browser has no selected node, the invalid index clears the tree's current item.
    const QModelIndex wanted = selected ? treeModel_->indexOfNode(*selected) : QModelIndex();
    QItemSelectionModel* selection = TreeView1->selectionModel();
    if (selection->currentIndex() != wanted) {
        {
            // The program's own selection must not run the tree's selection operation again.
            const QSignalBlocker blocker(selection);
            selection->setCurrentIndex(wanted, QItemSelectionModel::ClearAndSelect);
        }
        // Blocking the selection model's signals also keeps the view from reacting to the change,
        // so scrolling and repainting are done here by hand.
        if (wanted.isValid()) TreeView1->scrollTo(wanted);
        TreeView1->viewport()->update();
    }
    if (state_.search.treeKeepsHighlight() && !highlightKept_) {
        // Once a picker has been used, the chosen node stays highlighted while the focus is elsewhere.
        keepHighlightWithoutFocus(TreeView1);
        highlightKept_ = true;
    }
}

void CatalogTab::catalogLoaded(std::optional<int> initialPictureTabs) {
    // The tree model is reloaded first, so that the sync at the end finds the browser's selected
    // node in the new tree.
    treeModel_->reload();
    state_.search.catalogLoaded();
    state_.browser.setInitialPictureTabs(initialPictureTabs);
    searchPanel_->fillPickers();
    sync();
}

void CatalogTab::showTextWindow() {
    // The dialog is reached only here, when the action is triggered, because the constructor runs
    // before the dialogs exist.
    dialogs_.text->showLines(loader_->plainLines());
}

}  // namespace brenvoll::ui
