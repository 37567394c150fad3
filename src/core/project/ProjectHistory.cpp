/*
 * Computes and replays the undo history's deltas. diffRows and diffRoutes cut a before and an
 * after state down to the one run that differs between a common head and a common tail, and
 * applySplice and applyRouteSplice put either side of that run back in place. ProjectHistory keeps
 * the steps with a position between the done and the undone ones, and the positions where the
 * project matched disk, which push trims when steps are dropped. undo and redo only move the
 * position and hand back the step for the caller to apply.
 */
#include "core/project/ProjectHistory.h"

#include <algorithm>

namespace brenvoll::project {

namespace {

// Compares row i of a with row j of b in all eight columns; the indices differ when tails are
// matched from the ends of lists of different lengths.
bool sameRow(const ColumnLists& a, size_t i, const ColumnLists& b, size_t j) {
    for (size_t c = 0; c < a.size(); ++c)
        if (a[c][i] != b[c][j]) return false;
    return true;
}

ColumnLists rowsOf(const ColumnLists& lists, size_t from, size_t to) {
    ColumnLists run;
    for (size_t c = 0; c < lists.size(); ++c)
        run[c].assign(lists[c].begin() + static_cast<std::ptrdiff_t>(from),
                      lists[c].begin() + static_cast<std::ptrdiff_t>(to));
    return run;
}

}  // namespace

// Example: before A B C D, after A X D gives head 1 and tail 1, so the splice sits at 1 with
// before B C and after X. The tail bounds keep head and tail from overlapping; row counts come
// from column 0 alone, so all columns must be of one length.
std::optional<Splice> diffRows(const ColumnLists& before, const ColumnLists& after) {
    const size_t oldSize = before[0].size(), newSize = after[0].size();
    size_t head = 0;
    while (head < oldSize && head < newSize && sameRow(before, head, after, head)) ++head;
    size_t tail = 0;
    while (tail < oldSize - head && tail < newSize - head &&
           sameRow(before, oldSize - 1 - tail, after, newSize - 1 - tail))
        ++tail;
    if (head == oldSize && head == newSize) return std::nullopt;
    return Splice{head, rowsOf(before, head, oldSize - tail), rowsOf(after, head, newSize - tail)};
}

// Forward removes as many rows as splice.before holds at splice.at and inserts splice.after there;
// backward swaps the two, so forward then backward restores the lists.
void applySplice(ColumnLists& lists, const Splice& splice, bool forward) {
    const ColumnLists& removed = forward ? splice.before : splice.after;
    const ColumnLists& inserted = forward ? splice.after : splice.before;
    for (size_t c = 0; c < lists.size(); ++c) {
        auto& list = lists[c];
        const auto at = list.begin() + static_cast<std::ptrdiff_t>(splice.at);
        const auto end = list.erase(at, at + static_cast<std::ptrdiff_t>(removed[c].size()));
        list.insert(end, inserted[c].begin(), inserted[c].end());
    }
}

void ProjectHistory::push(HistoryStep step) {
    steps_.erase(steps_.begin() + static_cast<std::ptrdiff_t>(position_), steps_.end());
    // Saved states among the steps dropped can no longer be reached.
    std::erase_if(savedPositions_, [&](size_t saved) { return saved > position_; });
    steps_.push_back(std::move(step));
    ++position_;
    // Past kMaxSteps the oldest step goes and the state before it is unreachable, so saved
    // position 0 is dropped and every other saved position shifts down with the steps.
    if (steps_.size() > kMaxSteps) {
        steps_.erase(steps_.begin());
        --position_;
        std::erase(savedPositions_, 0);
        for (size_t& saved : savedPositions_) --saved;
    }
}

bool ProjectHistory::atSaved() const {
    return std::find(savedPositions_.begin(), savedPositions_.end(), position_) != savedPositions_.end();
}

// undo moves back and returns the step now at the position, and redo returns the step at it and
// then advances, so an undo and the redo after it return the same step.
const HistoryStep* ProjectHistory::undo() {
    if (!canUndo()) return nullptr;
    return &steps_[--position_];
}

const HistoryStep* ProjectHistory::redo() {
    if (!canRedo()) return nullptr;
    return &steps_[position_++];
}

std::optional<RouteSplice> diffRoutes(const RouteRecords& before, const RouteRecords& after) {
    size_t head = 0;
    // A record counts as unchanged only when it equals its counterpart and keeps the same id.
    // Unlike diffRows, equality is settled before the tail is measured.
    while (head < before.size() && head < after.size() && before[head] == after[head] &&
           before[head].id == after[head].id)
        ++head;
    if (head == before.size() && head == after.size()) return std::nullopt;
    size_t tail = 0;
    while (tail < before.size() - head && tail < after.size() - head &&
           before[before.size() - 1 - tail] == after[after.size() - 1 - tail] &&
           before[before.size() - 1 - tail].id == after[after.size() - 1 - tail].id)
        ++tail;
    RouteSplice splice{head, {}, {}};
    splice.before.assign(before.begin() + static_cast<std::ptrdiff_t>(head),
                         before.end() - static_cast<std::ptrdiff_t>(tail));
    splice.after.assign(after.begin() + static_cast<std::ptrdiff_t>(head),
                        after.end() - static_cast<std::ptrdiff_t>(tail));
    return splice;
}

void applyRouteSplice(RouteRecords& routes, const RouteSplice& splice, bool forward) {
    const RouteRecords& out = forward ? splice.before : splice.after;
    const RouteRecords& in = forward ? splice.after : splice.before;
    // The erase invalidates at, so the insertion point is taken afresh from begin().
    const auto at = routes.begin() + static_cast<std::ptrdiff_t>(splice.at);
    routes.erase(at, at + static_cast<std::ptrdiff_t>(out.size()));
    routes.insert(routes.begin() + static_cast<std::ptrdiff_t>(splice.at), in.begin(), in.end());
}

}  // namespace brenvoll::project
