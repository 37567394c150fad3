#pragma once
#include <QWidget>

#include <filesystem>

#include "gui/common/WindowPorts.h"

namespace brenvoll::ui {

// The tab "Справочник": four reference tables, each opened in the spreadsheet application.
class ReferenceTab : public QWidget {
    Q_OBJECT
  public:
    // cwd: the folder of the spreadsheet files.
    ReferenceTab(WindowPorts& ports, std::filesystem::path cwd, QWidget* sheet);

  private:
    void openTable(const char* fileName);
    WindowPorts& ports_;
    std::filesystem::path cwd_;
};

}  // namespace brenvoll::ui
