/*
 * Loads page files, named relative to the catalog, into the page text box and the six picture
 * labels, and decodes picture files. loadText reads the whole file, parses it as RTF, fits it for
 * showing, renders it into the text box's document and keeps its plain lines for the text window.
 * loadPicture decodes a file into one label. Each box records its file's host path in its filePath
 * property. readPicture picks the decoder from the extension, so a file not named .jpg, .jpeg or
 * .bmp is refused before any decoding.
 */
#include "gui/browser/PageViewLoader.h"

#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QTextEdit>
#include <limits>

#include "core/browser/PageLimits.h"
#include "core/browser/RtfReader.h"
#include "core/store/CatalogStore.h"
#include "core/store/HostFiles.h"
#include "core/text/Cp1251.h"
#include "core/text/Errors.h"
#include "gui/browser/RtfRender.h"
#include "gui/common/Qt1251.h"

namespace brenvoll::ui {

namespace {

QString hostName(const std::filesystem::path& path) {
    return qpath(path);
}

// The decoder follows the file's extension, as the catalog's authoring tools name them.
const char* formatByExtension(const std::filesystem::path& path) {
    const QString extension = qpath(path.extension()).toLower();
    if (extension == ".jpg" || extension == ".jpeg") return "JPEG";
    if (extension == ".bmp") return "BMP";
    return nullptr;
}

}  // namespace

PageViewLoader::PageViewLoader(const store::CatalogStore& store, QTextEdit* text,
                               std::array<QLabel*, 6> pictures)
    : store_(store), text_(text), pictures_(pictures) {}

void PageViewLoader::loadText(const std::string& relativePath) {
    const std::filesystem::path host = store_.hostPath(relativePath);
    const std::string bytes = store::readWholeFile(host);
    browser::RtfDocument doc = browser::parseRtf(bytes);
    browser::fitForShowing(doc);
    browser::renderRtf(doc, *text_->document());
    text_->setProperty("filePath", hostName(host));
    // Reached only once the file was read and parsed, so a read or parse that throws leaves the
    // previous page's lines in place.
    plainLines_.clear();
    for (const std::string& line : browser::plainLines(doc))
        plainLines_.push_back(QString::fromStdString(line));
}

void PageViewLoader::loadPicture(int slot, const std::string& relativePath) {
    const std::filesystem::path host = store_.hostPath(relativePath);
    const QPixmap picture = readPicture(host);
    // slot indexes the six-element array without a check, so it must be 0 to 5.
    QLabel* box = pictures_[static_cast<size_t>(slot)];
    box->setPixmap(picture);
    box->setProperty("filePath", hostName(host));
}

QPixmap readPicture(const std::filesystem::path& path) {
    const std::string bytes = store::readWholeFile(path);
    const char* format = formatByExtension(path);
    if (!format) throw FileError(text::w("Неизвестный формат рисунка \"") + store::displayPath(path) + "\"");
    QImage image;
    // loadFromData takes an int length, so a file longer than INT_MAX bytes is refused before the
    // cast could cut its size.
    if (bytes.size() > static_cast<size_t>(std::numeric_limits<int>::max()) ||
        !image.loadFromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<int>(bytes.size()),
                            format))
        throw FileError(text::w("Не удаётся прочитать рисунок \"") + store::displayPath(path) + "\"");
    return QPixmap::fromImage(image);
}

}  // namespace brenvoll::ui
