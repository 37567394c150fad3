#include "gui/common/Fonts.h"

namespace brenvoll::ui {

// Sets the size in pixels rather than points, in keeping with the pixel layout of the windows.
QFont pixelFont(const char* family, int pixels, QFont::StyleHint hint) {
    QFont font(QString::fromUtf8(family));
    font.setStyleHint(hint);
    font.setPixelSize(pixels);
    return font;
}

}  // namespace brenvoll::ui
