#pragma once
// The products' load figures, as both the load workbook Nagruzki and the catalog's Structure/FileTVNagr show
// them: made once here, so that the table the user reads and the wizard's load check agree.
#include <string>
#include <vector>

#include "Source.h"

namespace gencat {

struct SpanFigure {
    std::string span;  // "1,0", as the table heads and the list file write it
    long load = 0;     // kg/m, rounded down
};

// The spans of the load table, as its heads write them: "1,0" … "3,0" (m).
std::vector<std::string> loadTableSpans();

// A tray's permissible loads at the table's spans (1,0 … 3,0 m): its `load`, the load at a 1 m span, over the
// span squared, rounded down. Empty for a tray without a load figure.
std::vector<SpanFigure> traySpanLoads(const Node& tray);

// The node's line of Structure/FileTVNagr: a tray's "1,0=60 1,5=26 …", another product's `load` as written
// (kg), empty without a figure. SourceError for a load that is no number.
std::string loadListEntry(const Node& node);

}  // namespace gencat
