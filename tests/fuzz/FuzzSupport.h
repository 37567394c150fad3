#pragma once
// What the fuzz targets share: the input cut into parts, a scratch folder for the run and ports that show
// nothing. Every target must take any bytes without a crash, a hang or a sanitizer report; the errors the
// program shows to the user (AppError) are an allowed outcome.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/ports/Ports.h"

namespace brenvoll::fuzz {

// The separator between the parts of one input; the seeds use it too.
inline constexpr std::string_view kPartSeparator = "\n====\n";

// The input cut at each separator into exactly count parts: missing ones are empty, the last takes the rest.
inline std::vector<std::string> splitInput(const uint8_t* data, size_t size, size_t count) {
    const std::string_view all(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> parts;
    size_t start = 0;
    while (parts.size() + 1 < count) {
        const size_t at = all.find(kPartSeparator, start);
        if (at == std::string_view::npos) break;
        parts.emplace_back(all.substr(start, at - start));
        start = at + kPartSeparator.size();
    }
    parts.emplace_back(all.substr(std::min(start, all.size())));
    parts.resize(count);
    return parts;
}

// A folder of the run's own, in memory where the system offers it, removed when the run ends.
inline const std::filesystem::path& scratchFolder() {
    static const std::filesystem::path folder = [] {
        const std::filesystem::path base =
            std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
        std::string pattern = (base / "brenvoll-fuzz-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(scratchFolder(), ignored);
        });
        return std::filesystem::path(pattern);
    }();
    return folder;
}

inline void writeFile(const std::filesystem::path& file, std::string_view bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Files the targets write again and again: each is written only when its bytes differ from the last ones
// written, which keeps a run's time on the program instead of on the file system.
class FileSet {
  public:
    void put(const std::filesystem::path& file, std::string_view bytes) {
        auto found = written_.find(file.string());
        if (found != written_.end() && found->second == bytes) return;
        writeFile(file, bytes);
        written_[file.string()] = std::string(bytes);
    }
    // The program changed or removed files: all are written afresh next time.
    void forget() { written_.clear(); }

  private:
    std::map<std::string, std::string> written_;
};

// Shows nothing; questions get answers from a fixed pattern, so both branches run.
class SilentPrompter final : public Prompter {
  public:
    void message(std::string_view) override {}
    void error(std::string_view) override {}
    bool ask(std::string_view) override { return (++asked_ % 3) != 0; }
    void beep() override {}

  private:
    unsigned asked_ = 0;
};

class SilentProgress final : public ProgressSink {
  public:
    void status(std::string_view) override {}
    void step() override {}
};

}  // namespace brenvoll::fuzz
