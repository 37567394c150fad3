/*
 * Decodes the whole picture once and drops the image; only whether decoding succeeded matters.
 */
#include "gui/common/QtPictureProbe.h"

#include <QImageReader>

#include "gui/common/Qt1251.h"

namespace brenvoll::ui {

bool QtPictureProbe::canShow(const std::filesystem::path& hostPath) {
    QImageReader reader(qpath(hostPath));
    return !reader.read().isNull();
}

}  // namespace brenvoll::ui
