/*
 * Binds the wizard page's controls to the RouteWizard logic. Each on… helper connects a Qt signal
 * to a lambda that passes the user's operation to run, which hands it to runOperation with show as
 * the follow-up, so every action ends in a redisplay. show refreshes each list registered by list
 * and reloads each picture registered by picture whose path changed. It then reruns the load check
 * and applies control states through a ControlSync built on the first show. dialogs.finish must be
 * set before that first show.
 */
#include "gui/wizard/WizardView.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <stdexcept>

#include "core/store/CatalogStore.h"
#include "core/text/Errors.h"
#include "gui/browser/PageViewLoader.h"
#include "gui/browser/PictureBox.h"
#include "gui/common/ControlSync.h"
#include "gui/common/KeyFilter.h"
#include "gui/common/Qt1251.h"
#include "gui/common/RunOperation.h"
#include "gui/wizard/TFormShowSpec.h"
#include "gui/wizard/TForm_Fnish.h"
#include "gui/wizard/WizardListModel.h"
#include "gui/wizard/WizardListView.h"

namespace brenvoll::ui {

WizardView::WizardView(wizard::RouteWizard& wizard, const store::CatalogStore& catalog, Prompter& prompter,
                       QWidget* tab)
    : wizard(wizard), catalog_(catalog), prompter_(prompter), tab_(tab) {}

WizardView::~WizardView() = default;

void WizardView::run(const std::function<void()>& operation) {
    runOperation(prompter_, operation, [this] { show(); });
}

ControlSync& WizardView::controlSync() {
    // Built once, covering the tab and the finish dialog; later calls reuse it.
    if (!sync_) {
        // The finish dialog is created after the main window; the first showing comes after both.
        if (!dialogs.finish) throw std::logic_error("the wizard is shown before its finish dialog exists");
        sync_ = std::make_unique<ControlSync>(std::vector<QWidget*>{tab_, dialogs.finish});
    }
    return *sync_;
}

void WizardView::show() {
    for (const ShownList& shown : lists_) {
        // A list whose entries changed has lost its selection, and the logic must know.
        if (shown.model->refresh() && wizard.controls.has(shown.view->objectName().toStdString()))
            wizard.controls.select(shown.view->objectName().toStdString(), -1);
    }
    for (Picture& picture : pictures_) showPicture(picture);
    // The load check follows whatever the operation changed: tray, cover, hanger, spacing or cable load.
    wizard.stepThree.LoadCheckRefresh();
    controlSync().apply(wizard.controls);
}

void WizardView::onClick(QAbstractButton* button, std::function<void()> operation) {
    QObject::connect(button, &QAbstractButton::clicked, button, [this, operation] { run(operation); });
}

void WizardView::onChoice(QComboBox* box, std::function<void()> operations) {
    // activated fires for the user's choice only, not for setCurrentIndex, and the logic receives
    // the index before operations run.
    QObject::connect(box, &QComboBox::activated, box, [this, box, operations](int index) {
        run([&] {
            wizard.controls.select(box->objectName().toStdString(), index);
            operations();
        });
    });
}

void WizardView::onTyped(QLineEdit* edit, std::function<void(std::string_view)> operation) {
    // textEdited is not emitted for setText, so the window's own changes do not come back here;
    // those go through textChangedBy.
    QObject::connect(edit, &QLineEdit::textEdited, edit,
                     [this, edit, operation](const QString& text) { textChangedBy(edit, text, operation); });
}

void WizardView::textChangedBy(QLineEdit* edit, const QString& text,
                               const std::function<void(std::string_view)>& operation) {
    run([&] {
        const std::string typedText = typed(text);
        wizard.controls.setText(edit->objectName().toStdString(), typedText);
        if (operation) operation(typedText);
    });
}

WizardListView* WizardView::list(QWidget* parent, const char* name) {
    const std::vector<std::string>* entries = wizard::listByName(wizard, name);
    if (!entries) throw std::logic_error(std::string("the wizard holds no list ") + name);
    auto* view = new WizardListView(name, parent);
    // The model is a child of the view and the view a child of parent, so Qt deletes both with the
    // page.
    auto* model = new WizardListModel(entries, view);
    view->setModel(model);
    lists_.push_back({view, model});
    return view;
}

void WizardView::runWithSelection(WizardListView* list, const RowOperation& operation) {
    // The row is read once, before the logic's selection is set, so the logic and the operation
    // see the same row; -1 becomes nullopt, row 3 becomes 3.
    const int row = list->selectedRow();
    run([&] {
        const std::string name = list->objectName().toStdString();
        if (wizard.controls.has(name)) wizard.controls.select(name, row);
        operation(row < 0 ? std::nullopt : std::optional<size_t>(static_cast<size_t>(row)));
    });
}

void WizardView::onRowClick(WizardListView* list, RowOperation operation) {
    QObject::connect(list, &WizardListView::rowClicked, list,
                     [this, list, operation](int) { runWithSelection(list, operation); });
}

void WizardView::onRowKey(WizardListView* list, RowOperation operation) {
    QObject::connect(list, &WizardListView::rowKeyed, list,
                     [this, list, operation](int) { runWithSelection(list, operation); });
}

void WizardView::opensShowSpec(WizardListView* list) {
    QObject::connect(list, &WizardListView::doubleClickedAnywhere, list,
                     [this, list] { showSpec(list->objectName()); });
}

void WizardView::showSpec(const QString& listName) {
    // opened is set only after ShowSpec returns, so when it throws the list window stays closed.
    bool opened = false;
    run([&] {
        wizard.ShowSpec(listName.toStdString());
        opened = true;
    });
    if (opened) dialogs.showSpec->ShowSpec();
}

PictureBox* WizardView::picture(QWidget* parent, const char* name, const std::string& path) {
    auto* box = new PictureBox(name, parent);
    // Ignored in both directions, a box of fixed height could be laid out as taking no room.
    box->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    // shown starts empty, so the first show loads even an empty path: nullopt differs from "".
    pictures_.push_back({box, &path, std::nullopt});
    return box;
}

void WizardView::showPicture(Picture& picture) {
    // path points at the string the logic keeps, so a change there is picked up on the next show.
    if (picture.shown == *picture.path) return;
    picture.shown = *picture.path;
    picture.box->clear();
    // Cleared first, so a failed load leaves neither the old picture nor its path.
    picture.box->setProperty("filePath", QString());
    if (picture.path->empty()) return;
    try {
        const std::filesystem::path host = catalog_.hostPath(*picture.path);
        picture.box->setPixmap(readPicture(host));
        picture.box->setProperty("filePath", qpath(host));
    } catch (const AppError& e) {
        // shown already holds the path, so a failing picture is reported once, not on every show.
        prompter_.error(e.message());
    }
}

std::string WizardView::typed(const QString& text) {
    // cp gives nothing when a character has no code-page byte; the lossy conversion is the
    // fallback.
    return cp(text).value_or(text::fromUtf8Lossy(text.toStdString()));
}

void WizardView::filterNumberKeys(QLineEdit* field) {
    const std::string name = field->objectName().toStdString();
    field->installEventFilter(new KeyFilter(
        field,
        [this, name](QChar c) {
            const auto key = cp(QString(c));
            // A typed character must map to exactly one byte to reach FilterNumberKey.
            if (!key || key->size() != 1) {
                beep();  // not a character of the code page: the logic never sees it
                return false;
            }
            bool accepted = false;
            runOperation(prompter_, [&] { accepted = wizard.FilterNumberKey(name, (*key)[0]); });
            return accepted;
        },
        [] {}));  // the logic's filter beeps for the keys it refuses
    takePointAsComma(field);
}

void WizardView::beep() {
    prompter_.beep();
}

}  // namespace brenvoll::ui
