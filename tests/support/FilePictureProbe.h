#pragma once
// A picture probe for runs without the window's decoder: a picture can be shown when its file exists and is
// not empty.
#include <filesystem>

#include "core/ports/Ports.h"

namespace brenvoll::testing {

class FilePictureProbe final : public PictureProbe {
  public:
    bool canShow(const std::filesystem::path& hostPath) override {
        std::error_code error;
        return std::filesystem::is_regular_file(hostPath, error) &&
               std::filesystem::file_size(hostPath, error) > 0;
    }
};

}  // namespace brenvoll::testing
