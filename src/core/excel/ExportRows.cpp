#include "core/excel/ExportRows.h"

#include "core/project/ProjectLists.h"

namespace brenvoll::excel {

ExportRows exportRows(const project::ProjectLists& project) {
    using project::Column;
    ExportRows rows;
    rows.reserve(project.size());
    for (size_t i = 0; i < project.size(); ++i)
        rows.push_back({project.at(Column::TVW_Cod, i), project.at(Column::TVW_Cod1, i),
                        project.at(Column::TVW_Name, i), project.at(Column::TVW_Izm, i),
                        project.at(Column::TVW_Kol, i), project.at(Column::TVW_Prim, i)});
    return rows;
}

ExportRows exportRows(const project::ProjectLists& project, const store::CatalogStore& catalog) {
    ExportRows rows = exportRows(project);
    for (size_t i = 0; i < rows.size(); ++i) rows[i].figures = project::rowFigures(project, catalog, i);
    return rows;
}

}  // namespace brenvoll::excel
