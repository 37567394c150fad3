#include "gui/common/QtPictureProbe.h"

#include <QImageReader>

namespace brenvoll::ui {

bool QtPictureProbe::canShow(const std::filesystem::path& hostPath) {
    QImageReader reader(QString::fromStdString(hostPath.string()));
    return !reader.read().isNull();
}

}  // namespace brenvoll::ui
