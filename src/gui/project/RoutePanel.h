#pragma once
#include <QGroupBox>
#include <cstddef>
#include <functional>
#include <optional>

#include "core/ports/Ports.h"
#include "core/project/ProjectLists.h"

class QLineEdit;
class QListWidget;
class QPushButton;
class QTreeWidget;

namespace brenvoll::ui {

// The panel "Трассы" of the project tab: the routes the project keeps, the rows of the one selected, and
// their commands. An operation runs through the tab's runner; "Изменить" is the main window's, which opens
// the wizard.
class RoutePanel : public QGroupBox {
    Q_OBJECT
  public:
    using Runner = std::function<void(const std::function<void()>&)>;
    RoutePanel(project::ProjectLists& project, Prompter& prompter, Runner run, QWidget* parent);

    // Shows the routes as the project holds them now.
    void sync();

  signals:
    void editRequested(std::size_t route);

  private:
    std::optional<std::size_t> selected() const;
    void showRows();

    project::ProjectLists& project_;
    Prompter& prompter_;
    Runner run_;
    QTreeWidget* TV_Routes = nullptr;
    QListWidget* TV_Route_Rows = nullptr;
    QLineEdit* Ed_Route_Name = nullptr;
    QPushButton* buttons_[4] = {};
    std::optional<std::size_t> selected_;
    bool syncing_ = false;
};

}  // namespace brenvoll::ui
