/*
 * Builds the route wizard's tab: a product sheet whose inner tab widget holds one page per wizard
 * step, all driven through one WizardView that runs operations and shows the wizard's state. It
 * also publishes the wizard's named lists and values for the scenario driver and replays stored
 * routes. It runs step 3's finish sequence as well, and emits routeTransferred when the route has
 * reached the project.
 */
#include "gui/wizard/HelperTab.h"

#include <QTabWidget>
#include <QVBoxLayout>

#include "core/project/ProjectLists.h"
#include "core/wizard/RouteReplay.h"
#include "core/wizard/RouteWizard.h"
#include "gui/common/NamedState.h"
#include "gui/wizard/StepOnePage.h"
#include "gui/wizard/StepThreePage.h"
#include "gui/wizard/StepTwoPage.h"
#include "gui/wizard/TForm_Fnish.h"
#include "gui/wizard/WizardView.h"

namespace brenvoll::ui {

namespace {

QWidget* addSheet(QTabWidget* pages, const char* name, const char* caption) {
    auto* sheet = new QWidget;
    // A null name leaves the sheet without an object name.
    if (name) sheet->setObjectName(name);
    pages->addTab(sheet, QString::fromUtf8(caption));
    return sheet;
}

template <typename Page, typename Step>
Page* fillSheet(WizardView& view, Step& step, QWidget* sheet) {
    // The page fills its sheet with no margins and is handed the step it operates on.
    auto* page = new Page(view, step, sheet);
    auto* layout = new QVBoxLayout(sheet);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(page);
    return page;
}

}  // namespace

HelperTab::HelperTab(const WizardParts& parts, QWidget* sheet)
    : QWidget(sheet),
      wizard_(parts.wizard),
      project_(parts.project),
      view_(std::make_unique<WizardView>(parts.wizard, parts.catalog, parts.prompter, this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    auto* productPages = new QTabWidget(this);
    productPages->setObjectName("ProductPages");
    layout->addWidget(productPages);
    QWidget* product = addSheet(productPages, "ProductSheet", "Выбор продукта");
    auto* productLayout = new QVBoxLayout(product);
    productLayout->setContentsMargins(2, 2, 2, 2);

    auto* PageContr_Helper = new QTabWidget(product);
    PageContr_Helper->setObjectName("PageContr_Helper");
    productLayout->addWidget(PageContr_Helper);
    // Each step's page is given that step's operations.
    fillSheet<StepOnePage>(*view_, wizard_.stepOne,
                           addSheet(PageContr_Helper, "Tab1", "Выбор лотка и соединителя  (Шаг 1/ 3)"));
    fillSheet<StepTwoPage>(*view_, wizard_.stepTwo,
                           addSheet(PageContr_Helper, "Tab2", "Выбор аксессуаров для лотка  (Шаг 2/ 3)"));
    auto* stepThree = fillSheet<StepThreePage>(
        *view_, wizard_.stepThree,
        addSheet(PageContr_Helper, "Tab3", "Выбор подвесов  для крепления  трассы  (Шаг 3/ 3)"));
    connect(stepThree, &StepThreePage::finishRequested, this, &HelperTab::finishRoute);
    registerNamedState(parts.named);
}

HelperTab::~HelperTab() = default;

void HelperTab::useDialogs(const WizardDialogs& dialogs) {
    view_->dialogs = dialogs;
}

void HelperTab::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Only the first show runs the start operation; later shows change nothing.
    if (shown_) return;
    shown_ = true;
    // The wizard's start state, once every window it spans exists.
    view_->run([] {});
}

void HelperTab::registerNamedState(NamedState& named) {
    const wizard::WizardState& state = wizard_;
    for (const std::string& name : wizard::listNames()) {
        // Each getter holds a reference to the wizard's state and its own copy of the name, so it
        // reads the current values whenever it is asked; an unknown name gives an empty list.
        named.addList(name, [&state, name] {
            const std::vector<std::string>* list = wizard::listByName(state, name);
            return list ? *list : std::vector<std::string>{};
        });
    }
    for (const std::string& name : wizard::valueNames())
        named.addValue(name,
                       [&state, name] { return wizard::valueByName(state, name).value_or(std::string()); });
}

void HelperTab::replayRoute(const project::RouteRecord& record) {
    view_->run([&] {
        // A record the wizard may not replay leaves the wizard untouched.
        if (wizard::mayReplay(wizard_, record)) wizard::replayRoute(wizard_, record);
    });
}

void HelperTab::finishRoute() {
    // A replayed route is first offered to take its record's place.
    bool replace = false;
    view_->run([&] { replace = wizard_.finish.AskReplace(project_); });
    // A replacement takes the place of the whole normal finish: the finish dialog is not shown,
    // whether or not the replacement succeeded.
    if (replace) {
        bool replaced = false;
        view_->run([&] { replaced = wizard_.finish.ReplaceRoute(project_); });
        if (replaced) emit routeTransferred();
        return;
    }
    bool asking = false;
    view_->run([&] {
        wizard_.finish.BeginFinish(project_);
        // asking is set only after BeginFinish returns, so if BeginFinish does not return normally
        // the finish dialog is never opened.
        asking = true;
    });
    if (!asking) return;
    // The finish dialog's operations run through the same view, so their errors and resulting
    // state are shown like those of any other wizard operation.
    view_->dialogs.finish->runModal(
        [this](const std::function<void()>& operation) { view_->run(operation); });
    bool transferred = false;
    view_->run([&] { transferred = wizard_.finish.EndFinish(project_); });
    if (transferred) emit routeTransferred();
}

}  // namespace brenvoll::ui
