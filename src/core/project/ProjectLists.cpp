/*
 * Keeps the project's eight parallel lists with a selection, a name, the route records, a changed
 * flag and an index of rows by code, and records their undo history. Every row and route change
 * opens a ProjectStep; the outermost step's first change copies the lists or routes aside, and its
 * end diffs that copy against the result into one history step. Undo and redo replay those splices
 * and rebuild the code index. Save marks made inside a step wait for its end.
 */
#include "core/project/ProjectLists.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "core/store/CatalogStore.h"
#include "core/text/Cp1251.h"
#include "core/text/Errors.h"
#include "core/text/Quantity.h"

namespace brenvoll::project {
namespace {

// Indexed by Column, so the order must follow the enum; columnName and listByName rely on it.
constexpr const char* kColumnNames[] = {"TVWirt",  "TVW_Cod", "TVW_Cod1",     "TVW_Name",
                                        "TVW_Kol", "TVW_Izm", "TVW_AbsIndex", "TVW_Prim"};
static_assert(std::size(kColumnNames) == kColumnCount);

constexpr size_t kCodeWidth = 20;
constexpr size_t kNameAndQuantityWidth = 90;
constexpr size_t kCommentTextWidth = 81;

}  // namespace

const char* columnName(Column column) {
    return kColumnNames[static_cast<size_t>(column)];
}

// Example: code "123", a 10-character name and quantity "5" give 17 blanks and 79 underscores, so
// the unit starts after 20 + 90 + 1 characters. A code of 20 characters or more, or a name and
// quantity of 90 or more, gets no fill.
std::string composeDisplayLine(std::string_view code, std::string_view name, std::string_view quantity,
                               std::string_view unit) {
    std::string line;
    line.reserve(kCodeWidth + kNameAndQuantityWidth + 2 + unit.size() + code.size());
    line += code;
    if (code.size() < kCodeWidth) line.append(kCodeWidth - code.size(), ' ');
    line += name;
    if (name.size() + quantity.size() < kNameAndQuantityWidth)
        line.append(kNameAndQuantityWidth - name.size() - quantity.size(), '_');
    line += quantity;
    line += ' ';
    line += unit;
    return line;
}

std::string composeCommentLine(std::string_view text) {
    std::string line(kCommentCode);
    line += text;
    // Example: a 10-character text gets 71 dashes, 8 + 10 + 71 = 89 characters; a text of 81 or
    // more still ends in one dash.
    line.append(text.size() < kCommentTextWidth ? kCommentTextWidth - text.size() : 1, '-');
    return line;
}

Row commentRow(std::string_view text) {
    return Row{composeCommentLine(text),      std::string(kCommentCode),
               std::string(kCommentCode),     std::string(text),
               std::string(kCommentQuantity), std::string(kCommentUnit),
               std::string(kNoCatalogIndex),  std::string(kCommentNote)};
}

const std::string& noPieceLengthMessage() {
    static const std::string message = text::w(
        "В каталоге не задана длина одного изделия этого продукта, поэтому его количество "
        "нельзя задать в метрах !");
    return message;
}

std::optional<double> pieceLength(const store::CatalogStore& catalog, int absIndex) {
    const auto& lengths = catalog.list(store::List::TV_Dlina);
    // An index outside TV_Dlina, text that parseReal rejects, or a value not above zero all give
    // none; only ConversionError is caught.
    if (absIndex < 0 || static_cast<size_t>(absIndex) >= lengths.size()) return std::nullopt;
    try {
        const double piece = text::parseReal(lengths[static_cast<size_t>(absIndex)]);
        if (piece > 0) return piece;
    } catch (const ConversionError&) {
    }
    return std::nullopt;
}

double roundToPieces(double length, double piece) {
    // Example: length 7 with piece 3 gives trunc 2, and 7 > 6 adds one, so the result is 9; length
    // 6 stays 6. piece must be above zero, as pieceLength ensures.
    double pieces = std::trunc(length / piece);
    if (length > pieces * piece) pieces += 1;
    return pieces * piece;
}

std::string metreRounding(const store::CatalogStore& catalog, int absIndex, double length) {
    const auto piece = pieceLength(catalog, absIndex);
    if (!piece) throw AppError(noPieceLengthMessage());
    return text::formatReal(roundToPieces(length, *piece));
}

const std::vector<std::string>* ProjectLists::listByName(std::string_view name) const {
    for (size_t c = 0; c < kColumnCount; ++c)
        if (name == kColumnNames[c]) return &lists_[c];
    return nullptr;
}

Row ProjectLists::row(size_t i) const {
    return Row{at(Column::TVWirt, i),       at(Column::TVW_Cod, i), at(Column::TVW_Cod1, i),
               at(Column::TVW_Name, i),     at(Column::TVW_Kol, i), at(Column::TVW_Izm, i),
               at(Column::TVW_AbsIndex, i), at(Column::TVW_Prim, i)};
}

void ProjectLists::append(Row row) {
    insert(size(), std::move(row));
}

void ProjectLists::insert(size_t i, Row row) {
    // The bounds check comes before the step opens, so a refused index leaves neither a change nor
    // a history step.
    if (i > size()) throw std::out_of_range("project row index");
    const ProjectStep step(*this);
    aboutToChange();
    // Rows at and after i move down before the new row is indexed, so the shift cannot move the
    // new entry too. Example: a code at rows {2, 5}, a row with that code inserted at 3: {2, 6},
    // then {2, 3, 6}.
    if (i < size()) shiftCodeIndex(i, +1);
    if (!row.code.empty()) {
        auto& rows = rowsByCode_[row.code];
        rows.insert(std::lower_bound(rows.begin(), rows.end(), static_cast<int>(i)), static_cast<int>(i));
    }
    std::string* fields[] = {&row.line,     &row.code, &row.code1,    &row.name,
                             &row.quantity, &row.unit, &row.absIndex, &row.note};
    for (size_t c = 0; c < kColumnCount; ++c) {
        auto& list = lists_[c];
        list.insert(list.begin() + static_cast<std::ptrdiff_t>(i), std::move(*fields[c]));
    }
    // The selected row moved down by one, and the selection follows it.
    if (current_ && *current_ >= i) ++*current_;
    modified_ = true;
}

void ProjectLists::remove(size_t i) {
    if (i >= size()) throw std::out_of_range("project row index");
    const ProjectStep step(*this);
    aboutToChange();
    // The removed row's index leaves its code's list, and an emptied entry goes; shiftCodeIndex
    // then lowers every index above i, as i itself is already gone.
    if (auto it = rowsByCode_.find(at(Column::TVW_Cod, i)); it != rowsByCode_.end()) {
        auto& rows = it->second;
        rows.erase(std::lower_bound(rows.begin(), rows.end(), static_cast<int>(i)));
        if (rows.empty()) rowsByCode_.erase(it);
    }
    shiftCodeIndex(i, -1);
    for (auto& list : lists_) list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
    // Example with three rows: removing selected row 1 keeps 1, now the old row 2; removing
    // selected row 2 moves to 1; removing the only row clears the selection.
    if (current_) {
        if (*current_ > i)
            --*current_;
        else if (*current_ >= size())
            current_ = empty() ? std::nullopt : std::optional<size_t>(size() - 1);
    }
    modified_ = true;
}

void ProjectLists::setQuantity(size_t i, std::string quantity) {
    std::string line =
        composeDisplayLine(at(Column::TVW_Cod, i), at(Column::TVW_Name, i), quantity, at(Column::TVW_Izm, i));
    setQuantityAndLine(i, std::move(quantity), std::move(line));
}

void ProjectLists::setQuantityAndLine(size_t i, std::string quantity, std::string line) {
    if (i >= size()) throw std::out_of_range("project row index");
    const ProjectStep step(*this);
    aboutToChange();
    mutableList(Column::TVW_Kol).at(i) = std::move(quantity);
    mutableList(Column::TVWirt).at(i) = std::move(line);
    modified_ = true;
}

void ProjectLists::setNote(size_t i, std::string note) {
    if (i >= size()) throw std::out_of_range("project row index");
    const ProjectStep step(*this);
    aboutToChange();
    mutableList(Column::TVW_Prim).at(i) = std::move(note);
    modified_ = true;
}

void ProjectLists::clear() {
    const ProjectStep step(*this);
    aboutToChange();
    for (auto& list : lists_) list.clear();
    rowsByCode_.clear();
    current_.reset();
    modified_ = true;
}

void ProjectLists::replaceAll(Lists lists) {
    // The lengths are checked before any step opens, so a mismatch leaves the project untouched.
    for (const auto& list : lists)
        if (list.size() != lists[0].size()) throw std::invalid_argument("project lists of different lengths");
    const ProjectStep step(*this);
    aboutToChange();
    lists_ = std::move(lists);
    // Room to grow, so that the first additions after an open or a summing do not move every entry.
    for (auto& list : lists_) list.reserve(list.size() + list.size() / 4 + 16);
    // Built now rather than at the first lookup, so that adding stays quick right after an open or a summing.
    rebuildCodeIndex();
    current_.reset();
    modified_ = true;
}

// The lists are copied aside before they are moved out, so endStep diffs them against the empty
// result and an undo brings them back. clear then empties the moved-from lists, the index and the
// selection within the same step.
ProjectLists::Lists ProjectLists::takeAll() {
    const ProjectStep step(*this);
    aboutToChange();
    Lists taken = std::move(lists_);
    clear();
    return taken;
}

void ProjectLists::markUnmodified() {
    markSavedAs(SavedAs::Saved);
}

void ProjectLists::markClosed() {
    markSavedAs(SavedAs::Closed);
}

// Inside a step the mark waits in savedAtStepEnd_ until endStep has pushed the step; marking now
// would tie the saved state to the position before that step's change.
void ProjectLists::markSavedAs(SavedAs how) {
    modified_ = false;
    savedAtStepEnd_ = how;
    if (stepDepth_ == 0) {
        if (how == SavedAs::Saved) history_.markSaved();
        if (how == SavedAs::Closed) history_.markClosed();
        savedAtStepEnd_ = SavedAs::None;
    }
}

void ProjectLists::setSavedName(std::string name) {
    // Inside a step the start name follows too, so endStep sees no name change and no undo step
    // brings the old name back.
    if (stepDepth_ > 0) stepStartName_ = name;
    projectName_ = std::move(name);
}

void ProjectLists::beginStep() {
    if (stepDepth_++ > 0) return;
    stepStart_.reset();
    routesStart_.reset();
    stepStartName_ = projectName_;
    savedAtStepEnd_ = SavedAs::None;
}

void ProjectLists::aboutToChange() {
    if (!stepStart_) stepStart_ = lists_;
}

void ProjectLists::aboutToChangeRoutes() {
    if (!routesStart_) routesStart_ = routes_;
    modified_ = true;
}

std::optional<size_t> ProjectLists::routeById(std::uint64_t id) const {
    for (size_t i = 0; i < routes_.size(); ++i)
        if (routes_[i].id == id) return i;
    return std::nullopt;
}

void ProjectLists::setRoutes(RouteRecords routes) {
    const ProjectStep step(*this);
    aboutToChangeRoutes();
    // Every record gets a fresh id from a counter that only grows, so no id is reused during the
    // run; undo puts records back with the ids they had.
    for (RouteRecord& route : routes) route.id = ++lastRouteId_;
    routes_ = std::move(routes);
}

std::uint64_t ProjectLists::addRoute(RouteRecord route) {
    const ProjectStep step(*this);
    aboutToChangeRoutes();
    route.id = ++lastRouteId_;
    routes_.push_back(std::move(route));
    return routes_.back().id;
}

void ProjectLists::replaceRoute(size_t i, RouteRecord route) {
    const ProjectStep step(*this);
    aboutToChangeRoutes();
    // The record at i lends its id, so whatever refers to it by id still finds it through
    // routeById.
    route.id = routes_.at(i).id;
    routes_[i] = std::move(route);
}

void ProjectLists::removeRoute(size_t i) {
    if (i >= routes_.size()) throw std::out_of_range("route index");
    const ProjectStep step(*this);
    aboutToChangeRoutes();
    routes_.erase(routes_.begin() + static_cast<std::ptrdiff_t>(i));
}

void ProjectLists::endStep() {
    if (--stepDepth_ > 0) return;
    std::optional<Splice> rows = stepStart_ ? diffRows(*stepStart_, lists_) : std::nullopt;
    stepStart_.reset();
    std::optional<RouteSplice> routes = routesStart_ ? diffRoutes(*routesStart_, routes_) : std::nullopt;
    routesStart_.reset();
    // A step that changed only the name or the routes still carries an empty Splice, which
    // applySplice applies as no change.
    if (rows || projectName_ != stepStartName_ || routes)
        history_.push(
            {rows ? std::move(*rows) : Splice{}, std::move(stepStartName_), projectName_, std::move(routes)});
    // The deferred mark follows the push, so the saved position is the one after this step.
    if (savedAtStepEnd_ == SavedAs::Saved) history_.markSaved();
    if (savedAtStepEnd_ == SavedAs::Closed) history_.markClosed();
    savedAtStepEnd_ = SavedAs::None;
}

void ProjectLists::undo() {
    // Refused with std::logic_error while a step is open; nothing changes then.
    if (stepDepth_ > 0) throw std::logic_error("undo inside a project step");
    if (const HistoryStep* step = history_.undo()) applyStep(*step, false);
}

void ProjectLists::redo() {
    if (stepDepth_ > 0) throw std::logic_error("redo inside a project step");
    if (const HistoryStep* step = history_.redo()) applyStep(*step, true);
}

// The history position has already moved, so atSaved tells whether the state reached is the one on
// disk. The whole code index is rebuilt, as a splice may replace any run of rows. Example: undoing
// the removal of row 4 selects row 4, the row put back.
void ProjectLists::applyStep(const HistoryStep& step, bool forward) {
    applySplice(lists_, step.rows, forward);
    rebuildCodeIndex();
    if (step.routes) applyRouteSplice(routes_, *step.routes, forward);
    projectName_ = forward ? step.nameAfter : step.nameBefore;
    modified_ = !history_.atSaved();
    // The user sees where the change was: the first row it touched, or the row now in its place.
    current_ = step.rows.at < size() ? std::optional(step.rows.at)
                                     : (empty() ? std::nullopt : std::optional(size() - 1));
}

void ProjectLists::select(std::optional<size_t> row) {
    current_ = row && *row < size() ? row : std::nullopt;
}

std::vector<int> ProjectLists::rowsWithCode(std::string_view code) const {
    if (code.empty()) return {};
    auto it = rowsByCode_.find(std::string(code));
    return it == rowsByCode_.end() ? std::vector<int>{} : it->second;
}

// Scans every code's list. Example after removing row 3: lower_bound(3) finds the first index
// above 3, so {1, 4, 7} becomes {1, 3, 6}.
void ProjectLists::shiftCodeIndex(size_t from, int by) {
    // Rows at and after `from` move; the lists stay sorted because all of them move alike.
    for (auto& [code, rows] : rowsByCode_)
        for (auto it = std::lower_bound(rows.begin(), rows.end(), static_cast<int>(from)); it != rows.end();
             ++it)
            *it += by;
}

// The loop runs in row order, so each code's list comes out sorted as the lower_bound searches
// need; empty codes are skipped.
void ProjectLists::rebuildCodeIndex() {
    rowsByCode_.clear();
    const auto& codes = list(Column::TVW_Cod);
    rowsByCode_.reserve(codes.size());
    for (size_t i = 0; i < codes.size(); ++i)
        if (!codes[i].empty()) rowsByCode_[codes[i]].push_back(static_cast<int>(i));
}

}  // namespace brenvoll::project
