#pragma once
// The project's totals: mass, price and volume of its products. The catalog's figures (TV_Ves, TV_Prise,
// TV_Volume) are per unit of the product's unit (per metre for "М"), so each is multiplied by the row's
// quantity.
#include <cstddef>
#include <string>
#include <vector>

#include "project/ProjectLists.h"

namespace brenvoll::store {
class CatalogStore;
}

namespace brenvoll::project {

// A product row that adds nothing to one or more of the totals.
struct IncompleteRow {
    size_t row = 0;                                    // in list order, from 0
    bool mass = false, price = false, volume = false;  // the figures it lacks
};

struct Totals {
    double mass = 0;    // kg
    double price = 0;   // руб.
    double volume = 0;  // m³
    // Rows whose figure is missing, zero (what catalogs write for a figure nobody entered) or not a number,
    // whose quantity is not a number, or whose product the catalog does not hold.
    std::vector<IncompleteRow> incomplete;
};

// Comment rows and the wizard's virtual rows ("virt…") are no products and count for nothing. A row's product
// is its AbsIndex; a row whose AbsIndex is no catalog product (the wizard's "9999") is found by its code.
Totals computeTotals(const ProjectLists& project, const store::CatalogStore& catalog);

// An amount (not negative) with `decimals` fraction digits, a comma and blanks between thousands: "12
// 345,60".
std::string formatAmount(double value, int decimals);

// What the totals lack, for the tooltip (Windows-1251): "нет данных: 3 строки", then one line per row
// ("4. PLN-50.50: масса, цена"), at most `named` of them and then "… и ещё N". Empty when nothing is lacking.
std::vector<std::string> missingDataLines(const Totals& totals, const ProjectLists& project,
                                          size_t named = 20);

}  // namespace brenvoll::project
