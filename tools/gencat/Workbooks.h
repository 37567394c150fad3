#pragma once
// The four reference workbooks of the "Справочник" tab, made from the same source as the catalog, so that a
// table names only products the catalog has: compatibility from the compatibility lists, connections from the
// connection kits, hangers from the hanger kits and the wizard's hanger variants, loads from the products'
// load figures.
//
// In every table a cell paragraph that starts with a Latin letter is a list of product codes ("CODE" or
// "CODE × N", separated by ", "); every other paragraph is plain text. brenvoll-workbook-check relies on it.
#include <filesystem>
#include <vector>

#include "Sheet.h"
#include "Source.h"

namespace gencat {

// Sovmest, Connect, Podves and Nagruzki, in the order of the "Справочник" tab.
std::vector<Workbook> referenceWorkbooks(const Source& source);

// Writes NAME.fods for each workbook into folder.
void writeWorkbooks(const std::vector<Workbook>& workbooks, const std::filesystem::path& folder);

}  // namespace gencat
