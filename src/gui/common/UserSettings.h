#pragma once
// What the installed program keeps for its user between runs (~/.config/brenvoll/brenvoll.ini): the main
// window's place and the recent projects. The scenario driver keeps nothing.
#include <QSettings>
#include <string>
#include <vector>

namespace brenvoll::ui {

QSettings userSettings();

// Project names as the program holds them (Windows-1251).
std::vector<std::string> keptRecentProjects();
void keepRecentProjects(const std::vector<std::string>& names);

}  // namespace brenvoll::ui
