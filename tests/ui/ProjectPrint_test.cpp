// The project on paper and in a PDF file: the routes the project keeps follow its list, one section each.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <filesystem>

#include "TempFolder.h"
#include "core/excel/ExportRows.h"
#include "core/project/ProjectLists.h"
#include "core/store/HostFiles.h"
#include "core/text/Cp1251.h"
#include "gui/excel/ProjectPrint.h"

namespace brenvoll::ui {
namespace {

using text::w;

// The pages of a PDF file, counted by their page objects ("/Type /Page", not "/Type /Pages").
int pagesOf(const std::filesystem::path& file) {
    const QString bytes = QString::fromLatin1(QByteArray::fromStdString(store::readWholeFile(file)));
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?!s)"));
    int count = 0;
    for (auto it = page.globalMatch(bytes); it.hasNext(); it.next()) ++count;
    return count;
}

TEST(ProjectPrint, RoutesFollowTheProjectsListInThePdf) {
    project::ProjectLists project;
    project.append({project::composeDisplayLine("TRAY", w("Лоток"), "12", w("М")), "TRAY", "", w("Лоток"),
                    "12", w("М"), "3", ""});
    brenvoll::testing::TempFolder folder{"print"};
    const PrintTitle title{QString::fromUtf8("Цех"), QDate(2024, 5, 1)};

    saveProjectPdf(excel::exportRows(project), title, folder / "plain.pdf", excel::routeSections(project));
    const int withoutRoutes = pagesOf(folder / "plain.pdf");

    project::RouteRecords routes;
    for (int r = 0; r < 20; ++r) {
        project::RouteRecord route{
            w("Трасса ") + std::to_string(r + 1), {.trayCode = "TRAY", .length = "12"}, {}};
        for (int i = 0; i < 10; ++i)
            route.rows.push_back({"P" + std::to_string(i), "", w("Деталь"), w("Шт"), "4", "5"});
        routes.push_back(std::move(route));
    }
    project.setRoutes(std::move(routes));
    saveProjectPdf(excel::exportRows(project), title, folder / "routes.pdf", excel::routeSections(project));
    EXPECT_EQ(withoutRoutes, 1);
    EXPECT_GT(pagesOf(folder / "routes.pdf"), withoutRoutes) << "220 more rows need more pages";
}

}  // namespace
}  // namespace brenvoll::ui
