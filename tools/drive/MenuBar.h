#pragma once
// The main window's menu bar as scripts reach it: an item by its path of captions ("Файл > Открыть…"),
// each menu on the way opened first so that it fills itself, as a user's click would.
#include <QString>
#include <string>
#include <vector>

class QAction;
class QMenuBar;

namespace brenvoll::drive {

// The item at the end of the path; none when a caption on the way is not there. Captions are compared without
// the '&' that marks their key letter.
QAction* findMenuBarItem(QMenuBar* bar, const QString& path);
// Every item, as "NAME[i] = PATH", with " (KEY)" for its key and " disabled" when it cannot be chosen.
std::vector<std::string> dumpMenuBar(const std::string& name, QMenuBar* bar);

}  // namespace brenvoll::drive
