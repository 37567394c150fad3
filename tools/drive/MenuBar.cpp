/*
 * Walks a QMenuBar's items by caption. Before reading a submenu's items it emits that submenu's
 * aboutToShow, so a menu that fills itself on opening is filled. findMenuBarItem goes down one
 * caption per level, and dumpItems recurses the same way to number every visible leaf item.
 */
#include "MenuBar.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace brenvoll::drive {

namespace {
QString caption(const QAction* action) {
    // Every '&' is removed, including doubled ones.
    return QString(action->text()).remove(QChar('&'));
}

// The menu's items after it was told it is about to show.
QList<QAction*> openedItems(QMenu* menu) {
    emit menu->aboutToShow();
    return menu->actions();
}

void dumpItems(const QList<QAction*>& items, const QString& path, const std::string& name,
               std::vector<std::string>& lines) {
    for (QAction* item : items) {
        // Hidden items are left out here, but findMenuBarItem skips only separators and can still
        // return them.
        if (item->isSeparator() || !item->isVisible()) continue;
        const QString itemPath = path.isEmpty() ? caption(item) : path + " > " + caption(item);
        if (QMenu* sub = item->menu()) {
            dumpItems(openedItems(sub), itemPath, name, lines);
            continue;
        }
        QString line = itemPath;
        if (!item->shortcut().isEmpty()) line += " (" + item->shortcut().toString() + ")";
        if (!item->isEnabled()) line += " disabled";
        // The index is the count of lines so far: leaves are numbered from 0 across the whole bar,
        // and submenus get no line of their own.
        lines.push_back(name + "[" + std::to_string(lines.size()) + "] = " + line.toStdString());
    }
}
}  // namespace

QAction* findMenuBarItem(QMenuBar* bar, const QString& path) {
    QList<QAction*> items = bar->actions();
    const QStringList captions = path.split(" > ");
    for (qsizetype k = 0; k < captions.size(); ++k) {
        QAction* found = nullptr;
        for (QAction* item : items)
            if (!item->isSeparator() && caption(item) == captions[k]) found = item;
        // For "A > B", k=0 finds A and opens its menu; k=1 returns B.
        if (!found || k + 1 == captions.size()) return found;
        // The path goes on past an item that has no menu.
        if (!found->menu()) return nullptr;
        items = openedItems(found->menu());
    }
    return nullptr;
}

std::vector<std::string> dumpMenuBar(const std::string& name, QMenuBar* bar) {
    std::vector<std::string> lines;
    dumpItems(bar->actions(), QString(), name, lines);
    return lines;
}

}  // namespace brenvoll::drive
