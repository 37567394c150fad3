#pragma once
// A fresh folder of its own under the system's temporary folder, removed with everything in it at the end.
#include <filesystem>
#include <random>
#include <stdexcept>
#include <string>

namespace brenvoll::testing {

class TempFolder {
  public:
    explicit TempFolder(const std::string& prefix = "brenvoll") {
        // A folder is created only when its name is free, so two runs never share one.
        static std::mt19937_64 random{std::random_device{}()};
        const auto base = std::filesystem::temp_directory_path();
        for (int attempt = 0; attempt < 100; ++attempt) {
            path_ = base / (prefix + "-" + std::to_string(random() % 1000000000));
            std::error_code ec;
            if (std::filesystem::create_directory(path_, ec)) return;
        }
        throw std::runtime_error("cannot create a temporary folder");
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::filesystem::path& relative) const { return path_ / relative; }

  private:
    std::filesystem::path path_;
};

}  // namespace brenvoll::testing
