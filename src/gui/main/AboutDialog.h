#pragma once
#include <QDialog>

class QLabel;
class QPushButton;

namespace brenvoll::ui {

// "О программе": the program's name, version, purpose and licence (app::aboutText) and an OK button.
class AboutDialog : public QDialog {
    Q_OBJECT
  public:
    explicit AboutDialog(QWidget* parent = nullptr);

  private:
    QLabel* text_ = nullptr;
    QPushButton* ok_ = nullptr;
};

// Shows the window modally over parent until OK, Escape or its frame closes it. For the menu "Справка".
void showAboutDialog(QWidget* parent);

}  // namespace brenvoll::ui
