#pragma once
#include <QDialog>
#include <functional>
#include <memory>
#include <string_view>

#include "core/ports/Ports.h"
#include "core/project/SpecMesDialog.h"
#include "gui/common/ControlSync.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace brenvoll::ui {

class CountSpinner;

// What the caller does on each button of the dialog; the dialog itself only shows the logic's state.
struct SpecMesActions {
    std::function<void()> okOpen = {};
    std::function<void()> okSave = {};
    std::function<void()> deleteSelected = {};
    std::function<void()> okQuantity = {};
    std::function<void()> cancel = {};  // "Отмена" and the title bar
};

// The small modal dialog of open, save, delete and the quantity change.
class TSpecMesForm : public QDialog {
    Q_OBJECT
  public:
    // dialog: the state it shows; prompter: the beep of a refused key and the error box of an operation.
    TSpecMesForm(project::SpecMesDialog& dialog, Prompter& prompter, QWidget* parent = nullptr);

    // Shows the dialog modally in the mode the logic was put into; returns when it closes.
    void runModal(SpecMesActions actions);

  public slots:
    void reject() override;

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    // Runs a button's action through the operation runner; the dialog closes when the logic closed it.
    void act(const std::function<void()>& action);
    void run(const std::function<void()>& operation);
    // Clicks the button named as the user would, when it is shown and usable.
    void press(std::string_view name);
    void sync();

    Prompter& prompter_;
    project::SpecMesDialog& dialog_;
    SpecMesActions actions_;
    std::unique_ptr<ControlSync> sync_;
    QLabel* Label1 = nullptr;
    QListWidget* TV_Name_Project = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QPushButton* OK_Save = nullptr;
    QPushButton* OK_Open = nullptr;
    QPushButton* But_IsmKol = nullptr;
    QLabel* Label3 = nullptr;
    QPushButton* OK_Kol = nullptr;
    QLineEdit* Ed_IzmKol = nullptr;
    CountSpinner* UpD1 = nullptr;
    QLineEdit* Mask_IzmKol = nullptr;
    QPushButton* But_Cancel = nullptr;
};

}  // namespace brenvoll::ui
