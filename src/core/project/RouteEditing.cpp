/*
 * Copies, renames and removes route records in ProjectLists, asking or telling the user through a
 * Prompter. Removal plans the subtraction of the route's rows first and changes the project only
 * when no row is missing, within one ProjectStep.
 */
#include "core/project/RouteEditing.h"

#include "core/text/Cp1251.h"

namespace brenvoll::project {

using text::w;

void copyRoute(ProjectLists& project, size_t route) {
    // The copy keeps the choices but gets no rows and the next free "Трасса N"; at() throws for a
    // route index out of range.
    RouteRecord copy{nextRouteName(project.routes()), project.routes().at(route).choices, {}};
    project.addRoute(std::move(copy));
}

bool renameRoute(ProjectLists& project, size_t route, const std::string& name, Prompter& prompter) {
    const RouteRecords& routes = project.routes();
    if (route >= routes.size()) return false;
    // An empty name or one of blanks only is refused.
    if (name.find_first_not_of(' ') == std::string::npos) {
        prompter.message(w("Задайте имя трассы !"));
        return false;
    }
    // The route's own index is skipped, so keeping its current name passes.
    for (size_t i = 0; i < routes.size(); ++i)
        if (i != route && routes[i].name == name) {
            prompter.message(w("Трасса «") + name + w("» уже есть в проекте. Задайте другое имя !"));
            return false;
        }
    // An unchanged name returns true without touching the project.
    if (routes[route].name == name) return true;
    RouteRecord renamed = routes[route];
    renamed.name = name;
    project.replaceRoute(route, std::move(renamed));
    return true;
}

bool removeRoute(ProjectLists& project, size_t route, Prompter& prompter) {
    if (route >= project.routes().size()) return false;
    const std::string name = project.routes()[route].name;
    if (!prompter.ask(w("Удалить трассу «") + name + w("» и её строки из проекта?"))) return false;
    // Planning only reads, so a refusal below returns with the project unchanged.
    const RouteSubtraction plan = planRouteSubtraction(project, project.routes()[route].rows);
    if (!plan.missing.empty()) {
        prompter.message(missingRowsMessage(name, plan.missing));
        return false;
    }
    // Rows and record leave in the same step.
    const ProjectStep step(project);
    applyRouteSubtraction(project, plan);
    project.removeRoute(route);
    return true;
}

}  // namespace brenvoll::project
