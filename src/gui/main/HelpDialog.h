#pragma once
#include <QDialog>

class QPushButton;
class QTextBrowser;

namespace brenvoll::ui {

// A short help: the three parts of the program (catalog, project, route wizard) and its keys.
class HelpDialog : public QDialog {
    Q_OBJECT
  public:
    explicit HelpDialog(QWidget* parent = nullptr);

    // The help's text, HTML.
    static QString text();

  private:
    QTextBrowser* text_ = nullptr;
    QPushButton* close_ = nullptr;
};

// Shows the help modally over parent until its button, Escape or its frame closes it. For F1 and the menu.
void showHelpDialog(QWidget* parent);

}  // namespace brenvoll::ui
