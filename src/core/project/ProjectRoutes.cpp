/*
 * Names new routes, takes a route's rows back out of the project, and builds the display line of a
 * route's choices. planRouteSubtraction only reads the project: it sums the route's rows by code
 * and unit and matches each sum against the project's rows with that code and unit, from the last
 * such row backwards. The caller checks the plan's missing list before applyRouteSubtraction
 * changes the rows inside one ProjectStep. describeChoices joins its parts with "; " through
 * appendPart and takes its hanger part from describeHanger.
 */
#include "core/project/ProjectRoutes.h"

#include <algorithm>
#include <map>
#include <utility>

#include "core/project/ProjectLists.h"
#include "core/text/Cp1251.h"
#include "core/text/Decimal.h"

namespace brenvoll::project {

using text::w;

namespace {

// The number N of a name "Трасса N"; none for any other name.
std::optional<std::uint64_t> routeNumber(std::string_view name) {
    static const std::string prefix = w("Трасса ");
    if (name.size() <= prefix.size() || name.substr(0, prefix.size()) != prefix) return std::nullopt;
    const std::string_view digits = name.substr(prefix.size());
    // At most 18 digits keep n below 10^18, so the loop cannot overflow and nextRouteName's +1
    // cannot either; "Трасса 007" gives 7, while "Трасса 1a" and "Трасса " give none.
    if (digits.size() > 18 || digits.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    std::uint64_t n = 0;
    for (char c : digits) n = n * 10 + static_cast<std::uint64_t>(c - '0');
    return n;
}

void appendPart(std::string& line, std::string_view part) {
    if (part.empty()) return;
    if (!line.empty()) line += "; ";
    line += part;
}

}  // namespace

// Gaps are not reused: names "Трасса 2" and "Трасса 5" give "Трасса 6", and with no such name
// highest stays 0 and the result is "Трасса 1".
std::string nextRouteName(const RouteRecords& routes) {
    std::uint64_t highest = 0;
    for (const RouteRecord& route : routes)
        if (const auto n = routeNumber(route.name)) highest = std::max(highest, *n);
    return w("Трасса ") + std::to_string(highest + 1);
}

RouteSubtraction planRouteSubtraction(const ProjectLists& project, const std::vector<RouteRow>& rows) {
    // A route may hold a code twice (in different units); each code and unit is taken as one sum.
    std::map<std::pair<std::string, std::string>, text::Decimal> wanted;
    // The map sorts its keys, so order keeps the first-seen order of the route's rows for the
    // missing list.
    std::vector<std::pair<std::string, std::string>> order;
    for (const RouteRow& row : rows) {
        const auto key = std::make_pair(row.code, row.unit);
        const auto [it, fresh] = wanted.try_emplace(key);
        if (fresh) order.push_back(key);
        // A new key starts from a default Decimal, which the code treats as zero elsewhere
        // (remaining > Decimal()); parse throws for a quantity that is no number.
        it->second = it->second + text::Decimal::parse(row.quantity);
    }
    RouteSubtraction plan;
    const auto& units = project.list(Column::TVW_Izm);
    const auto& quantities = project.list(Column::TVW_Kol);
    for (const auto& key : order) {
        text::Decimal remaining = wanted[key];
        std::vector<std::pair<size_t, text::Decimal>> held;
        text::Decimal available;
        for (const int r : project.rowsWithCode(key.first)) {
            const auto i = static_cast<size_t>(r);
            if (units[i] != key.second) continue;
            const text::Decimal quantity = text::Decimal::parse(quantities[i]);
            held.emplace_back(i, quantity);
            available = available + quantity;
        }
        // A short key adds one "code sum unit" text and plans nothing for itself, though other
        // keys are still planned, so the caller must refuse the whole plan when missing is not
        // empty.
        if (available < remaining) {
            plan.missing.push_back(key.first + " " + remaining.format() + " " + key.second);
            continue;
        }
        // Example: rows 3 (5) and 8 (4) held, 6 wanted: row 8 goes and leaves 2, then row 3 is set
        // to 3. A row matches one code and unit only, so no row is planned twice.
        for (auto it = held.rbegin(); it != held.rend() && remaining > text::Decimal(); ++it) {
            if (it->second <= remaining) {
                plan.reductions.push_back({it->first, {}});
                remaining = remaining - it->second;
            } else {
                plan.reductions.push_back({it->first, (it->second - remaining).format()});
                remaining = text::Decimal();
            }
        }
    }
    // Descending rows let the plan be applied from the bottom up, so each row still to be handled
    // lies above every row already removed.
    std::sort(plan.reductions.begin(), plan.reductions.end(),
              [](const RowReduction& a, const RowReduction& b) { return a.row > b.row; });
    return plan;
}

void applyRouteSubtraction(ProjectLists& project, const RouteSubtraction& plan) {
    const ProjectStep step(project);
    for (const RowReduction& reduction : plan.reductions) {
        if (reduction.quantity.empty())
            project.remove(reduction.row);
        else
            project.setQuantity(reduction.row, reduction.quantity);
    }
}

std::string missingRowsMessage(std::string_view routeName, const std::vector<std::string>& missing) {
    std::string list;
    // Rows are joined with ", ".
    for (const std::string& row : missing) list += (list.empty() ? "" : ", ") + row;
    return w("В проекте уже нет всех строк трассы «") + std::string(routeName) +
           w("» (изменены или удалены вручную): ") + list + w(". Проект не изменён.");
}

std::string describeHanger(const RouteChoices& c) {
    // A unitary hanger's code stands alone; otherwise the variant and the non-empty parts are
    // joined with ", ".
    if (!c.hanger.empty()) return c.hanger;
    std::string line = c.variant;
    for (const std::string* part : {&c.console, &c.studLength, &c.profile, &c.profileLength})
        if (!part->empty()) line += (line.empty() ? "" : ", ") + *part;
    return line;
}

std::string describeChoices(const RouteChoices& c) {
    std::string line;
    // The tray, length and spacing parts carry fixed words, so they are always added, even with
    // empty fields.
    appendPart(line, w("Лоток ") + c.trayCode + " (" + c.trayType + ")");
    appendPart(line, w("длина ") + c.length + w(" М"));
    if (!c.cover.empty()) appendPart(line, w("крышка: ") + c.cover);
    if (!c.connector.empty()) appendPart(line, w("соединитель ") + c.connector);
    for (const AccessoryChoice& a : c.accessories) {
        // Metres win when given; otherwise the count is shown in pieces.
        std::string part = a.code + " " + (a.metres.empty() ? a.count + w(" Шт") : a.metres + w(" М"));
        if (!a.connector.empty()) part += " + " + a.connector;
        appendPart(line, part);
    }
    appendPart(line, w("шаг ") + c.spacing + w(" М"));
    // An empty place with no construction adds nothing, since appendPart skips empty parts.
    appendPart(line, c.place + (c.construction.empty() ? "" : ", " + c.construction));
    appendPart(line, describeHanger(c));
    if (!c.fixing.empty()) appendPart(line, w("крепёж ") + c.fixing);
    return line;
}

}  // namespace brenvoll::project
