/*
 * Wraps the platform layer's file calls so that failures become FileError naming the path in
 * displayPath's form. An atomic write takes a scratch name, writes it durably, renames it durably
 * and then syncs the folder, in that order. leadsInside and resolveIgnoringCase only inspect the
 * file system.
 */
#include "core/store/HostFiles.h"

#include <atomic>
#include <cstdio>
#include <fstream>
#include <system_error>
#include <vector>

#include "core/store/platform/Platform.h"
#include "core/text/Cp1251.h"
#include "core/text/Errors.h"
#include "core/text/FileNames.h"

namespace brenvoll::store {
namespace fs = std::filesystem;

std::string displayPath(const fs::path& path) {
    return text::cp1251FromPath(path);
}

std::string readWholeFile(const fs::path& path) {
    std::string bytes;
    readWholeFileInto(path, bytes);
    return bytes;
}

namespace {

FileError cannotOpen(const fs::path& path) {
    return FileError(text::w("Не удаётся открыть файл \"") + displayPath(path) + "\"");
}

std::FILE* openForReading(const fs::path& path) {
    std::error_code ec;
    // An error from the check counts as not a regular file, so a missing path and a folder throw
    // the same FileError.
    if (!fs::is_regular_file(path, ec)) throw cannotOpen(path);
    std::FILE* file = platform::openForReading(path);
    if (!file) throw cannotOpen(path);
    return file;
}

}  // namespace

void requireReadableFile(const fs::path& path) {
    std::fclose(openForReading(path));
}

void readWholeFileInto(const fs::path& path, std::string& buffer) {
    std::FILE* file = openForReading(path);
    std::error_code ec;
    const auto size = fs::file_size(path, ec);
    // When the size cannot be had, the buffer starts empty and the loop below reads the whole
    // file.
    buffer.resize(ec ? 0 : static_cast<size_t>(size));
    size_t got = buffer.empty() ? 0 : std::fread(buffer.data(), 1, buffer.size(), file);
    // A file that grew meanwhile is read to its end.
    char more[65536];
    // Only a first read that filled the buffer goes on; a shorter one is cut to got below. For a
    // file of 10 bytes grown to 12, the first read gets 10, the loop appends 2, then reads 0 and
    // stops.
    while (got == buffer.size()) {
        const size_t n = std::fread(more, 1, sizeof more, file);
        if (n == 0) break;
        buffer.append(more, n);
        got += n;
    }
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) throw FileError(text::w("Ошибка чтения файла \"") + displayPath(path) + "\"");
    buffer.resize(got);
}

namespace {

FileError cannotWrite(const fs::path& path) {
    return FileError(text::w("Не удаётся записать файл \"") + displayPath(path) + "\"");
}

}  // namespace

void writeNewFileDurably(const fs::path& path, std::string_view bytes) {
    if (!platform::writeNewFileDurably(path, bytes)) throw cannotWrite(path);
}

void syncFolder(const fs::path& folder) {
    if (!platform::forceFolderToDisk(folder)) throw cannotWrite(folder);
}

fs::path uniqueScratchName(const fs::path& folder, std::string_view stem, std::string_view suffix) {
    // Static and atomic, so calls from several threads of one process never take the same number.
    static std::atomic<unsigned> counter{0};
    return folder /
           text::pathFromUtf8(" " + std::string(stem) + "-" + std::to_string(platform::currentProcessId()) +
                              "-" + std::to_string(++counter) + std::string(suffix));
}

void writeWholeFileAtomically(const fs::path& path, std::string_view bytes) {
    const fs::path folder = path.parent_path().empty() ? fs::path(".") : path.parent_path();
    // The scratch file lies in the target's own folder, so the rename moves an entry within that
    // folder.
    const fs::path temporary = uniqueScratchName(folder, text::utf8FromPath(path.filename()), ".tmp~");
    std::error_code ec;
    if (!platform::writeNewFileDurably(temporary, bytes)) {
        fs::remove(temporary, ec);
        throw cannotWrite(path);
    }
    if (!platform::renameDurably(temporary, path)) {
        fs::remove(temporary, ec);
        throw cannotWrite(path);
    }
    // Comes after the rename, so that forcing the folder also keeps the renamed entry through a
    // crash.
    syncFolder(folder);
}

bool leadsInside(const fs::path& path, const fs::path& folder) {
    // Usually the path lies below the folder by its names and no link is on the way: one look at each name.
    const fs::path below = path.lexically_normal().lexically_relative(folder.lexically_normal());
    if (!below.empty() && *below.begin() != "..") {
        fs::path at = folder;
        bool linked = false;
        for (const auto& name : below) {
            if (name == ".") continue;
            at /= name;
            std::error_code ec;
            const fs::file_type type = fs::symlink_status(at, ec).type();
            if (type == fs::file_type::symlink) {
                linked = true;
                break;
            }
            if (ec || type == fs::file_type::not_found) break;  // the rest does not exist yet
        }
        if (!linked) return true;
    }
    std::error_code ec;
    // Reached when the names climb out of the folder or a link lies on the way: both are resolved
    // with links followed and then compared.
    const fs::path base = fs::weakly_canonical(folder, ec);
    if (ec) return false;
    const fs::path target = fs::weakly_canonical(path, ec);
    if (ec) return false;
    const fs::path relative = target.lexically_relative(base);
    return !relative.empty() && *relative.begin() != "..";
}

fs::path resolveIgnoringCase(const fs::path& base, const std::vector<std::string>& utf8Components) {
    fs::path current = base;
    for (const auto& name : utf8Components) {
        fs::path exact = current / text::pathFromUtf8(name);
        std::error_code ec;
        if (fs::exists(exact, ec) || !fs::is_directory(current, ec)) {
            current = exact;
            continue;
        }
        fs::path found = exact;
        // Listing order is unspecified, so of several names differing only in case, whichever
        // comes first wins; a folder that cannot be listed leaves the name as given.
        for (const auto& entry : fs::directory_iterator(current, ec)) {
            if (text::sameNameIgnoringCase(text::utf8FromPath(entry.path().filename()), name)) {
                found = entry.path();
                break;
            }
        }
        current = found;
    }
    return current;
}

}  // namespace brenvoll::store
