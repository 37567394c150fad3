#pragma once
#include <QDialog>
#include <functional>

class QFrame;
class QPushButton;
class QRadioButton;

namespace brenvoll::wizard {
class Finish;
class RouteWizard;
}  // namespace brenvoll::wizard

namespace brenvoll::ui {

// The finish question: transfer the route into the project, and whether to delete the project's lines first.
// Which panel shows is the wizard's control state; the buttons ask the wizard whether the dialog closes.
class TForm_Fnish : public QDialog {
    Q_OBJECT
  public:
    explicit TForm_Fnish(wizard::RouteWizard& wizard, QWidget* parent = nullptr);

    // Runs an operation of the dialog and shows the state it left (the wizard tab's runner).
    using Runner = std::function<void(const std::function<void()>&)>;
    // Shows the dialog modally until a button or the window frame closes it.
    void runModal(Runner run);

    // The window frame (and Escape) close the dialog without a button.
    void reject() override;

  private:
    // A button of the dialog: its handler says whether the dialog closes.
    void answer(bool (wizard::Finish::*handler)());
    void noteRadioButtons();
    // Enter goes on with the shown panel: "Да" to the transfer, then "ОК" to the choice about the lines.
    void enterGoesToShownPanel();

    wizard::RouteWizard& wizard_;
    Runner run_;
    QFrame* Panel1 = nullptr;
    QPushButton* But_Yes1 = nullptr;
    QPushButton* But_No1 = nullptr;
    QFrame* Panel2 = nullptr;
    QRadioButton* RBut_1 = nullptr;
    QRadioButton* RBut_2 = nullptr;
    QPushButton* But_Yes2 = nullptr;
};

}  // namespace brenvoll::ui
