#pragma once
// The projects last opened or saved, most recent first, offered again in the file menu.
#include <cstddef>
#include <string>
#include <vector>

namespace brenvoll::project {

class RecentProjects {
  public:
    static constexpr size_t kMaxNames = 5;

    RecentProjects() = default;
    // Names as they were kept (Windows-1251): empty names, repeats and those past the fifth are dropped.
    explicit RecentProjects(const std::vector<std::string>& kept);

    // The project was opened or saved under this name: it comes first.
    void note(const std::string& name);
    // The project left the disk (or could not be opened).
    void forget(const std::string& name);
    const std::vector<std::string>& names() const { return names_; }

  private:
    std::vector<std::string> names_;
};

}  // namespace brenvoll::project
