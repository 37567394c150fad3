#include "core/project/RecentProjects.h"

#include <algorithm>

namespace brenvoll::project {

RecentProjects::RecentProjects(const std::vector<std::string>& kept) {
    // Oldest first, so that each note brings its name forward as it did when it was kept.
    for (auto it = kept.rbegin(); it != kept.rend(); ++it) note(*it);
}

void RecentProjects::note(const std::string& name) {
    if (name.empty()) return;
    forget(name);
    names_.insert(names_.begin(), name);
    if (names_.size() > kMaxNames) names_.resize(kMaxNames);
}

void RecentProjects::forget(const std::string& name) {
    std::erase(names_, name);
}

}  // namespace brenvoll::project
