#pragma once
// The project's undo history: each step keeps only the rows it changed (as one run of rows before and after,
// the unchanged head and tail left out) and the project name before and after, so that a step on a large
// project costs what it changed, not the project's size.
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "core/project/ProjectRoutes.h"

namespace brenvoll::project {

// The eight lists as the project holds them (ProjectLists::Lists), or a run of their rows.
using ColumnLists = std::array<std::vector<std::string>, 8>;

// Rows [at, at + rows of before) became the rows of after.
struct Splice {
    size_t at = 0;
    ColumnLists before, after;
};

// Records [at, at + before.size()) became after: a step keeps only the records it changed.
struct RouteSplice {
    size_t at = 0;
    RouteRecords before, after;
};

struct HistoryStep {
    Splice rows;
    std::string nameBefore, nameAfter;
    std::optional<RouteSplice> routes;  // when the step changed the route records
};

// The one run of records in which `after` differs from `before`; none when they are equal.
std::optional<RouteSplice> diffRoutes(const RouteRecords& before, const RouteRecords& after);
void applyRouteSplice(RouteRecords& routes, const RouteSplice& splice, bool forward);

// The one run of rows in which `after` differs from `before`; none when they are equal.
std::optional<Splice> diffRows(const ColumnLists& before, const ColumnLists& after);
// Applies a splice to the lists (forward: before -> after; backward: after -> before).
void applySplice(ColumnLists& lists, const Splice& splice, bool forward);

class ProjectHistory {
  public:
    // The oldest steps are dropped past this many, so that a long session's memory stays bounded.
    static constexpr size_t kMaxSteps = 500;

    // A new step drops the steps that were undone.
    void push(HistoryStep step);
    bool canUndo() const { return position_ > 0; }
    bool canRedo() const { return position_ < steps_.size(); }
    // The step to undo or redo, and the position moved past it; nullptr when there is none.
    const HistoryStep* undo();
    const HistoryStep* redo();

    // The project as it stands now is the one on disk (saved or opened): no earlier state is any more.
    void markSaved() { savedPositions_.assign(1, position_); }
    // Closed: nothing of it is lost now, and what was on disk before still is.
    void markClosed() { savedPositions_.push_back(position_); }
    bool atSaved() const;

  private:
    std::vector<HistoryStep> steps_;
    size_t position_ = 0;                    // steps before it are done, steps from it were undone
    std::vector<size_t> savedPositions_{0};  // where the project equals what is on disk
};

}  // namespace brenvoll::project
