#pragma once
// The project's totals: mass, price and volume of its products. The catalog's figures (TV_Ves, TV_Prise,
// TV_Volume) are per unit of the product's unit (per metre for "М"), so each is multiplied by the row's
// quantity.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "core/project/ProjectLists.h"

namespace brenvoll::store {
class CatalogStore;
}

namespace brenvoll::project {

// A product row that adds nothing to one or more of the totals.
struct IncompleteRow {
    size_t row = 0;                                    // in list order, from 0
    bool mass = false, price = false, volume = false;  // the figures it lacks
};

// One product row's catalog figures, per unit of its unit, and its quantity; none for what is missing, zero
// or not a number.
struct RowFigures {
    std::optional<double> quantity;
    std::optional<double> unitMass, unitPrice, unitVolume;
    // The figure for the row's quantity: none when either is missing.
    static std::optional<double> forQuantity(std::optional<double> perUnit, std::optional<double> quantity) {
        if (!perUnit || !quantity) return std::nullopt;
        return *perUnit * *quantity;
    }
    std::optional<double> mass() const { return forQuantity(unitMass, quantity); }
    std::optional<double> price() const { return forQuantity(unitPrice, quantity); }
    std::optional<double> volume() const { return forQuantity(unitVolume, quantity); }
};

// Comment rows and the wizard's virtual rows ("virt…") are no products: none for them. A row's product is
// its AbsIndex; a row whose AbsIndex is no catalog product (the wizard's "9999") is found by its code.
std::optional<RowFigures> rowFigures(const ProjectLists& project, const store::CatalogStore& catalog,
                                     size_t row);

struct Totals {
    double mass = 0;    // kg
    double price = 0;   // руб.
    double volume = 0;  // m³
    // Rows whose figure is missing, zero (what catalogs write for a figure nobody entered) or not a number,
    // whose quantity is not a number, or whose product the catalog does not hold.
    std::vector<IncompleteRow> incomplete;
};

// Adds a product row's figures for its quantity to the totals; `row` (in list order) is noted as incomplete
// when it lacks one.
void addToTotals(Totals& totals, const RowFigures& figures, size_t row);

// The sums of rowFigures over the project's product rows (addToTotals).
Totals computeTotals(const ProjectLists& project, const store::CatalogStore& catalog);

// An amount (not negative) with `decimals` fraction digits, a comma and blanks between thousands: "12
// 345,60".
std::string formatAmount(double value, int decimals);

// What the totals lack in one line (Windows-1251): "нет данных: 3 строки"; empty when nothing is lacking.
std::string missingDataSummary(const Totals& totals);

// What the totals lack, for the tooltip (Windows-1251): missingDataSummary, then one line per row
// ("4. PLN-50.50: масса, цена"), at most `named` of them and then "… и ещё N". Empty when nothing is lacking.
std::vector<std::string> missingDataLines(const Totals& totals, const ProjectLists& project,
                                          size_t named = 20);

}  // namespace brenvoll::project
