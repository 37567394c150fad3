#pragma once
// The routes a project keeps: what the user chose in the route wizard's three steps, as chosen (products by
// code, drop-down choices by their text, so that a catalog whose lists are reordered still plays them), and
// the rows the route's finish put into the project.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace brenvoll::project {

class ProjectLists;

// One confirmation of step 2: an accessory with its count (or metres for a product sold by the metre) and
// the connector of a corner or transition (empty when it asks for none).
struct AccessoryChoice {
    std::string code{};
    std::string count{};   // NumerEd_21
    std::string metres{};  // NumerEd_21_LM; empty: the count was given
    std::string connector{};
    bool operator==(const AccessoryChoice&) const = default;
};

struct RouteChoices {
    // Step 1.
    std::string trayType{};  // ComBox_11
    std::string trayCode{};
    std::string cover{};      // ComBox_Cover; empty when unanswered
    std::string length{};     // MaskEd_Dlina
    std::string connector{};  // empty for a route of one piece
    // Step 2, in the order confirmed.
    std::vector<AccessoryChoice> accessories{};
    // Step 3.
    std::string spacing{};        // MaskEd_31
    std::string place{};          // ComBox_Vid_Krep
    std::string construction{};   // ComBox_31
    std::string hanger{};         // the unitary hanger's code
    std::string variant{};        // ComBox_Vid_Podves
    std::string console{};        // ComBox_Kons_Sp: a console's name or a stud
    std::string studLength{};     // ComBox_Shp_L
    std::string profile{};        // ComBox_Profil
    std::string profileLength{};  // ComBox_Prof_L
    std::string fixing{};         // the fixing's code; empty when the hanger needs none
    bool operator==(const RouteChoices&) const = default;
};

// A row the route put into the project.
struct RouteRow {
    std::string code{}, code1{}, name{}, unit{}, quantity{}, absIndex{};
    bool operator==(const RouteRow&) const = default;
};

struct RouteRecord {
    std::string name{};
    RouteChoices choices{};
    std::vector<RouteRow> rows{};
    // Which record a replay in the wizard came from; given by the project, never saved.
    std::uint64_t id = 0;
    bool operator==(const RouteRecord& other) const {
        return name == other.name && choices == other.choices && rows == other.rows;
    }
};

using RouteRecords = std::vector<RouteRecord>;

// "Трасса N" with the smallest N above every number the records' names already use this way.
std::string nextRouteName(const RouteRecords& routes);

// The rows of a project a route's rows are to be taken from, and how much of each.
struct RowReduction {
    size_t row;
    std::string quantity;  // empty: the row goes
};

// What taking a route's rows out of the project would change, matched by code and unit and taken from the
// last such rows first (a route's rows are appended last). missing: the display texts of the route's rows
// the project no longer holds in full; when it is not empty nothing may be taken. ConversionError for a
// quantity that is no number.
struct RouteSubtraction {
    std::vector<RowReduction> reductions;  // in descending row order
    std::vector<std::string> missing;
};
RouteSubtraction planRouteSubtraction(const ProjectLists& project, const std::vector<RouteRow>& rows);
// Applies a plan whose missing list is empty.
void applyRouteSubtraction(ProjectLists& project, const RouteSubtraction& plan);
// The message naming the rows a route's subtraction misses.
std::string missingRowsMessage(std::string_view routeName, const std::vector<std::string>& missing);

// One line of the route's choices for the exports and the route list (Windows-1251).
std::string describeChoices(const RouteChoices& choices);
std::string describeHanger(const RouteChoices& choices);

}  // namespace brenvoll::project
