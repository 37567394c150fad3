#pragma once
// What the wizard's pages share: the logic they forward to, the one runner of operations and the showing of
// the state an operation left (lists, pictures, control states, focus).
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/ports/Ports.h"
#include "core/wizard/RouteWizard.h"
#include "gui/wizard/WizardDialogs.h"

class QAbstractButton;
class QComboBox;
class QLineEdit;
class QWidget;

namespace brenvoll::store {
class CatalogStore;
}

namespace brenvoll::ui {

class ControlSync;
class PictureBox;
class WizardListModel;
class WizardListView;

class WizardView {
  public:
    // tab: the window part that holds the wizard's controls; catalog: where the pictures the wizard names
    // are; prompter: messages, the error box and the beep.
    WizardView(wizard::RouteWizard& wizard, const store::CatalogStore& catalog, Prompter& prompter,
               QWidget* tab);
    ~WizardView();

    wizard::RouteWizard& wizard;
    WizardDialogs dialogs;

    // Runs a user's operation: an error goes to the error box, then the window shows the state it left.
    void run(const std::function<void()>& operation);
    void show();

    // A click on button runs operation.
    void onClick(QAbstractButton* button, std::function<void()> operation);
    // A choice in the drop-down list runs operations (its click operation, then its change operation) once
    // the logic holds the chosen item.
    void onChoice(QComboBox* box, std::function<void()> operations);
    // A change the user makes in the edit box runs operation with the new text, once the logic holds it.
    void onTyped(QLineEdit* edit, std::function<void(std::string_view)> operation);
    // The same for a text the window changed for the user (the up-down arrows, an edit mask).
    void textChangedBy(QLineEdit* edit, const QString& text,
                       const std::function<void(std::string_view)>& operation);

    // The shown list `name` of the logic, refreshed after every operation.
    WizardListView* list(QWidget* parent, const char* name);
    // A click on a row of list and a keyboard move in it run operation with the selected row (none without
    // one); the logic sees the list's selection first.
    using RowOperation = std::function<void(std::optional<size_t>)>;
    void onRowClick(WizardListView* list, RowOperation operation);
    void onRowKey(WizardListView* list, RowOperation operation);
    // A double-click on list opens that list in the list window TFormShowSpec.
    void opensShowSpec(WizardListView* list);

    // A picture box that shows the catalog picture whose path (relative to the catalog root) the logic keeps.
    PictureBox* picture(QWidget* parent, const char* name, const std::string& path);

    // The text the user typed, in the program's code page; a character it cannot hold becomes '?'.
    static std::string typed(const QString& text);
    // Keys typed into field go through the logic's FilterNumberKey, which beeps for a refused key.
    void filterNumberKeys(QLineEdit* field);
    void beep();

  private:
    struct Picture {
        PictureBox* box;
        const std::string* path;
        std::optional<std::string> shown;
    };
    struct ShownList {
        WizardListView* view;
        WizardListModel* model;
    };
    void runWithSelection(WizardListView* list, const RowOperation& operation);
    void showPicture(Picture& picture);
    void showSpec(const QString& listName);
    ControlSync& controlSync();

    const store::CatalogStore& catalog_;
    Prompter& prompter_;
    QWidget* tab_;
    std::unique_ptr<ControlSync> sync_;
    std::vector<ShownList> lists_;
    std::vector<Picture> pictures_;
};

}  // namespace brenvoll::ui
