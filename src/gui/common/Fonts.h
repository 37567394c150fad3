#pragma once
// Fonts by family and pixel size, as the windows are laid out in pixels.
#include <QFont>

namespace brenvoll::ui {

// The hint picks a like font where the family is missing ("Courier New" → a monospaced one).
QFont pixelFont(const char* family, int pixels, QFont::StyleHint hint = QFont::AnyStyle);

}  // namespace brenvoll::ui
