#pragma once
#include "core/ports/Ports.h"

namespace brenvoll::ui {

// A picture can be shown when the image decoder reads it whole.
class QtPictureProbe final : public PictureProbe {
  public:
    bool canShow(const std::filesystem::path& hostPath) override;
};

}  // namespace brenvoll::ui
