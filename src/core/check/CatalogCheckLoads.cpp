// The catalog check of the optional load figures (Structure\FileTVNagr): every line reads, spans increase,
// and a tray lists spans while a hanger or part gives one load.
#include "core/check/CatalogCheckInternal.h"
#include "core/store/LoadFigures.h"
#include "core/text/Cp1251.h"
#include "core/text/Errors.h"

namespace brenvoll::store::check {

void checkLoadFigures(Checker& c) {
    const std::string file = std::string("Structure\\") + kLoadFiguresFile;
    // A catalog without load figures is whole: the wizard's load check then says it has none.
    if (!c.fileExists(file)) return;
    std::vector<std::string> lines;
    try {
        lines = c.store.LoadPlainFile(file);
    } catch (const AppError& e) {
        c.reportError(file, e);
        return;
    }
    const int n = c.store.nodeCount();
    if (static_cast<int>(lines.size()) != n)
        c.report(file, 0,
                 "has " + std::to_string(lines.size()) + " entries, the contents tree " + std::to_string(n));
    const std::string trayKind = text::w("Лоток");
    for (size_t i = 0; i < lines.size(); ++i) {
        const int line = static_cast<int>(i + 1);
        const LoadLine read = readLoadLine(lines[i]);
        if (!read.problem.empty()) {
            c.report(file, line, read.problem);
            continue;
        }
        if (static_cast<int>(i) >= n || (read.figure.spans.empty() && !read.figure.load)) continue;
        const bool tray =
            c.store.IsProduct(static_cast<int>(i)) && c.field(static_cast<int>(i), 21, 20) == trayKind;
        if (tray && read.figure.load)
            c.report(file, line, "a tray's figures are SPAN=LOAD pairs (kg/m at each hanger spacing)");
        else if (!tray && !read.figure.spans.empty())
            c.report(file, line, "spans belong to trays; a hanger or part has one load in kg");
    }
}

}  // namespace brenvoll::store::check
