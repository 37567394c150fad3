#include "gui/common/UserSettings.h"

#include <QStringList>

#include "gui/common/Qt1251.h"

namespace brenvoll::ui {

namespace {
const char* const kRecentKey = "recentProjects";
}

QSettings userSettings() {
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("brenvoll"),
                     QStringLiteral("brenvoll"));
}

std::vector<std::string> keptRecentProjects() {
    std::vector<std::string> names;
    // A name the code page cannot hold was not written by this program: it is passed over.
    for (const QString& name : userSettings().value(kRecentKey).toStringList())
        if (auto held = cp(name)) names.push_back(*held);
    return names;
}

void keepRecentProjects(const std::vector<std::string>& names) {
    QStringList kept;
    for (const std::string& name : names) kept << qs(name);
    userSettings().setValue(kRecentKey, kept);
}

}  // namespace brenvoll::ui
