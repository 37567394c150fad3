#include "core/store/HostFiles.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <fstream>
#include <system_error>
#include <vector>

#include "core/text/Cp1251.h"
#include "core/text/Errors.h"

namespace brenvoll::store {
namespace fs = std::filesystem;

std::string displayPath(const fs::path& path) {
    return text::fromUtf8Lossy(path.string());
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
    if (!fs::is_regular_file(path, ec)) throw cannotOpen(path);
    std::FILE* file = std::fopen(path.c_str(), "rb");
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
    buffer.resize(ec ? 0 : static_cast<size_t>(size));
    size_t got = buffer.empty() ? 0 : std::fread(buffer.data(), 1, buffer.size(), file);
    // A file that grew meanwhile is read to its end.
    char more[65536];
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

// The whole of bytes into a file opened with flags, then fsync; false on any failure (the file is closed).
bool writeAndSync(const fs::path& path, std::string_view bytes, int flags) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | flags, 0666);
    if (fd < 0) return false;
    bool ok = true;
    for (size_t done = 0; ok && done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0)
            ok = false;
        else
            done += static_cast<size_t>(n);
    }
    ok = ok && ::fsync(fd) == 0;
    return ::close(fd) == 0 && ok;
}

}  // namespace

void writeNewFileDurably(const fs::path& path, std::string_view bytes) {
    if (!writeAndSync(path, bytes, O_EXCL)) throw cannotWrite(path);
}

void syncFolder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const bool ok = fd >= 0 && ::fsync(fd) == 0;
    if (fd >= 0) ::close(fd);
    if (!ok) throw cannotWrite(folder);
}

fs::path uniqueScratchName(const fs::path& folder, std::string_view stem, std::string_view suffix) {
    static std::atomic<unsigned> counter{0};
    return folder / (" " + std::string(stem) + "-" + std::to_string(::getpid()) + "-" +
                     std::to_string(++counter) + std::string(suffix));
}

void writeWholeFileAtomically(const fs::path& path, std::string_view bytes) {
    const fs::path folder = path.parent_path().empty() ? fs::path(".") : path.parent_path();
    const fs::path temporary = uniqueScratchName(folder, path.filename().string(), ".tmp~");
    std::error_code ec;
    if (!writeAndSync(temporary, bytes, O_EXCL)) {
        fs::remove(temporary, ec);
        throw cannotWrite(path);
    }
    fs::rename(temporary, path, ec);
    if (ec) {
        fs::remove(temporary, ec);
        throw cannotWrite(path);
    }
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
        fs::path exact = current / name;
        std::error_code ec;
        if (fs::exists(exact, ec) || !fs::is_directory(current, ec)) {
            current = exact;
            continue;
        }
        fs::path found = exact;
        for (const auto& entry : fs::directory_iterator(current, ec)) {
            if (text::sameNameIgnoringCase(entry.path().filename().string(), name)) {
                found = entry.path();
                break;
            }
        }
        current = found;
    }
    return current;
}

}  // namespace brenvoll::store
