/*
 * Reads the project lists into export rows. One overload takes the six column texts of every list
 * row. The other adds each row's catalog figures by the same index. routeSections turns each
 * stored route into its own section: a comment row followed by the route's rows.
 */
#include "core/excel/ExportRows.h"

#include "core/project/ProjectLists.h"
#include "core/project/ProjectRoutes.h"

namespace brenvoll::excel {

ExportRows exportRows(const project::ProjectLists& project) {
    using project::Column;
    ExportRows rows;
    rows.reserve(project.size());
    // Rows are taken by index, so entry i is always list row i; the figures overload relies on
    // this.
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

std::vector<ExportRows> routeSections(const project::ProjectLists& project) {
    std::vector<ExportRows> sections;
    sections.reserve(project.routes().size());
    for (const project::RouteRecord& route : project.routes()) {
        ExportRows& section = sections.emplace_back();
        section.reserve(route.rows.size() + 1);
        // kCommentCode makes the sheet treat this header row as a comment, which shows only its
        // name; reserve counts it as the +1.
        section.push_back({std::string(project::kCommentCode),
                           {},
                           route.name + ": " + project::describeChoices(route.choices),
                           {},
                           {},
                           {}});
        for (const project::RouteRow& row : route.rows)
            section.push_back({row.code, row.code1, row.name, row.unit, row.quantity, {}});
    }
    return sections;
}

}  // namespace brenvoll::excel
