#include "core/project/ProjectArchive.h"

#include <zip.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>
#include <optional>
#include <system_error>
#include <vector>

#include "core/project/ProjectFiles.h"
#include "core/project/ProjectListFiles.h"
#include "core/project/RouteFile.h"
#include "core/store/HostFiles.h"
#include "core/text/Cp1251.h"
#include "core/text/Errors.h"

namespace brenvoll::project {
namespace fs = std::filesystem;

namespace {

struct FreeSource {
    void operator()(zip_source_t* source) const { zip_source_free(source); }
};
struct DiscardArchive {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
struct CloseEntry {
    void operator()(zip_file_t* entry) const { zip_fclose(entry); }
};
using Source = std::unique_ptr<zip_source_t, FreeSource>;
using Archive = std::unique_ptr<zip_t, DiscardArchive>;
using Entry = std::unique_ptr<zip_file_t, CloseEntry>;

FileError withReason(std::string message, const std::string& reason) {
    if (!reason.empty()) message += ": " + reason;
    return FileError(message);
}

FileError cannotWrite(const fs::path& file, const std::string& reason = {}) {
    return withReason(text::w("Не удаётся записать файл \"") + store::displayPath(file) + "\"", reason);
}

FileError notAProject(const fs::path& file, const std::string& reason = {}) {
    return withReason(
        text::w("Файл \"") + store::displayPath(file) + text::w("\" не является проектом или повреждён"),
        reason);
}

// zlib's usual balance: the library's own default is its slowest level, several times slower on a large
// project's repetitive lines for a few per cent less.
constexpr zip_uint32_t kPackingLevel = 6;

const std::string& tooLarge() {
    static const std::string reason = text::w("проект слишком велик для одного файла");
    return reason;
}

// The folder the lists go in, as the project's folder in Projects is named (UTF-8, as host names are).
std::string folderName(const ProjectLists& project) {
    const std::string& name = project.projectName();
    return name.empty() || projectNameProblem(name) ? "Проект" : text::toUtf8(name);
}

// The whole content of a source the archive was written to.
std::optional<std::string> contentOf(zip_source_t* source) {
    if (zip_source_open(source) != 0) return std::nullopt;
    std::optional<std::string> bytes;
    if (zip_source_seek(source, 0, SEEK_END) == 0) {
        const zip_int64_t size = zip_source_tell(source);
        if (size >= 0 && zip_source_seek(source, 0, SEEK_SET) == 0) {
            bytes.emplace(static_cast<size_t>(size), '\0');
            if (zip_source_read(source, bytes->data(), bytes->size()) != size) bytes.reset();
        }
    }
    zip_source_close(source);
    return bytes;
}

// Neither from the root nor out of the folder, on any system the file may be unpacked on.
bool safeEntryName(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos) return false;
    size_t start = 0;
    while (start < name.size()) {
        const size_t slash = std::min(name.find('/', start), name.size());
        const std::string_view part = name.substr(start, slash - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = slash + 1;
    }
    return true;
}

// The bytes of an entry, which must hold exactly `size` bytes; none when its data is damaged.
std::optional<std::string> entryBytes(zip_t* archive, zip_uint64_t index, size_t size) {
    const Entry entry(zip_fopen_index(archive, index, 0));
    if (!entry) return std::nullopt;
    std::string bytes(size, '\0');
    for (size_t got = 0; got < size;) {
        const zip_int64_t n = zip_fread(entry.get(), bytes.data() + got, size - got);
        if (n <= 0) return std::nullopt;
        got += static_cast<size_t>(n);
    }
    // Reading on at the end has the library check the entry's length and checksum.
    char beyond = 0;
    if (zip_fread(entry.get(), &beyond, 1) != 0) return std::nullopt;
    return bytes;
}

struct ListEntry {
    zip_uint64_t index;
    size_t size;  // unpacked, as the archive says
};

// Where each list and the routes' file, when there is one, lie in the archive.
struct Located {
    std::array<ListEntry, kColumnCount> lists;
    std::optional<ListEntry> routes;
};

// Where each file lies in the archive, after the names and sizes were checked.
Located locateLists(zip_t* archive, const fs::path& file, const ArchiveLimits& limits) {
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    const std::string strayFiles = text::w("в нём есть посторонние файлы");
    if (count <= 0) throw notAProject(file);
    // The eight lists, the routes' file and the folder's own entry.
    if (count > static_cast<zip_int64_t>(kColumnCount + 2)) throw notAProject(file, strayFiles);
    std::vector<zip_stat_t> entries(static_cast<size_t>(count));
    const zip_uint64_t needed = ZIP_STAT_NAME | ZIP_STAT_SIZE | ZIP_STAT_COMP_METHOD;
    for (zip_uint64_t i = 0; i < entries.size(); ++i) {
        auto& entry = entries[i];
        zip_stat_init(&entry);
        if (zip_stat_index(archive, i, ZIP_FL_ENC_RAW, &entry) != 0 || (entry.valid & needed) != needed)
            throw notAProject(file);
    }
    for (const auto& entry : entries)
        if (!safeEntryName(entry.name))
            throw notAProject(file, text::w("в нём есть файл с недопустимым путём"));

    std::array<std::optional<ListEntry>, kColumnCount> found;
    std::optional<ListEntry> routes;
    std::optional<std::string_view> folder;
    bool folderEntry = false;
    size_t total = 0;
    for (zip_uint64_t i = 0; i < entries.size(); ++i) {
        const auto& entry = entries[i];
        const std::string_view name = entry.name;
        const size_t slash = name.find('/');
        if (slash == std::string_view::npos || (folder && *folder != name.substr(0, slash)))
            throw notAProject(file, strayFiles);
        folder = name.substr(0, slash);
        const std::string_view inside = name.substr(slash + 1);
        if (inside.empty()) {
            if (folderEntry || entry.size != 0) throw notAProject(file, strayFiles);
            folderEntry = true;
            continue;
        }
        size_t k = 0;
        while (k < kColumnCount && inside != kProjectListFiles[k].name) ++k;
        std::optional<ListEntry>& slot = k < kColumnCount ? found[k] : routes;
        if ((k == kColumnCount && inside != kRouteFileName) || slot) throw notAProject(file, strayFiles);
        slot = ListEntry{i, static_cast<size_t>(entry.size)};
        if (entry.size > limits.listBytes || (total += entry.size) > limits.totalBytes)
            throw notAProject(file, tooLarge());
        const bool encrypted =
            (entry.valid & ZIP_STAT_ENCRYPTION_METHOD) && entry.encryption_method != ZIP_EM_NONE;
        if (encrypted || !zip_compression_method_supported(entry.comp_method, 0)) throw notAProject(file);
    }
    Located where{{}, routes};
    for (size_t k = 0; k < kColumnCount; ++k) {
        if (!found[k]) throw notAProject(file, text::w("в нём нет списка ") + kProjectListFiles[k].name);
        where.lists[k] = *found[k];
    }
    return where;
}

}  // namespace

std::string projectArchiveBytes(const ProjectLists& project, const fs::path& file,
                                const ArchiveLimits& limits) {
    // The eight lists, then the routes' file when the project has routes, as a save into Projects writes
    // them.
    std::vector<std::pair<std::string, std::string>> contents;
    for (const auto& list : kProjectListFiles) contents.emplace_back(list.name, listFileBytes(project, list));
    if (!project.routes().empty()) contents.emplace_back(kRouteFileName, routeFileBytes(project.routes()));
    size_t total = 0;
    for (const auto& [name, bytes] : contents) {
        total += bytes.size();
        if (bytes.size() > limits.listBytes || total > limits.totalBytes) throw cannotWrite(file, tooLarge());
    }

    const Source buffer(zip_source_buffer_create(nullptr, 0, 0, nullptr));
    if (!buffer) throw cannotWrite(file);
    Archive archive(zip_open_from_source(buffer.get(), ZIP_TRUNCATE, nullptr));
    if (!archive) throw cannotWrite(file);
    // The archive lets go of the buffer when it closes; the written bytes are read from it after that.
    zip_source_keep(buffer.get());
    const std::string folder = folderName(project) + "/";
    bool added = zip_dir_add(archive.get(), folder.c_str(), ZIP_FL_ENC_UTF_8) >= 0;
    for (size_t k = 0; added && k < contents.size(); ++k) {
        const auto& [inside, bytes] = contents[k];
        zip_source_t* data = zip_source_buffer(archive.get(), bytes.data(), bytes.size(), 0);
        const std::string name = folder + inside;
        const zip_int64_t index =
            data ? zip_file_add(archive.get(), name.c_str(), data, ZIP_FL_ENC_UTF_8) : -1;
        if (data && index < 0) zip_source_free(data);
        added = index >= 0 && zip_set_file_compression(archive.get(), static_cast<zip_uint64_t>(index),
                                                       ZIP_CM_DEFLATE, kPackingLevel) == 0;
    }
    if (!added || zip_close(archive.get()) != 0) throw cannotWrite(file);
    archive.release();  // closed

    auto bytes = contentOf(buffer.get());
    if (!bytes) throw cannotWrite(file);
    if (bytes->size() > limits.totalBytes) throw cannotWrite(file, tooLarge());
    return std::move(*bytes);
}

void writeProjectArchive(const fs::path& file, const ProjectLists& project, const ArchiveLimits& limits) {
    store::writeWholeFileAtomically(file, projectArchiveBytes(project, file, limits));
}

ArchivedProject readProjectArchive(const fs::path& file, const ArchiveLimits& limits) {
    // A large file chosen by mistake is not read whole only to be refused.
    std::error_code ec;
    const auto size = fs::file_size(file, ec);
    if (!ec && size > limits.totalBytes) throw notAProject(file, tooLarge());
    return projectArchiveContents(store::readWholeFile(file), file, limits);
}

ArchivedProject projectArchiveContents(std::string_view bytes, const fs::path& file,
                                       const ArchiveLimits& limits) {
    if (bytes.size() > limits.totalBytes) throw notAProject(file, tooLarge());
    const Source source(zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr));
    if (!source) throw notAProject(file);
    const Archive archive(zip_open_from_source(source.get(), ZIP_RDONLY | ZIP_CHECKCONS, nullptr));
    if (!archive) throw notAProject(file);
    zip_source_keep(source.get());  // the archive holds it too

    const Located where = locateLists(archive.get(), file, limits);
    ArchivedProject project;
    ProjectLists::Lists& lists = project.lists;
    for (size_t k = 0; k < kColumnCount; ++k) {
        const auto content = entryBytes(archive.get(), where.lists[k].index, where.lists[k].size);
        if (!content) throw notAProject(file);
        lists[static_cast<size_t>(kProjectListFiles[k].column)] = listFromFile(*content);
    }
    if (const auto mismatch = lineCountMismatch(lists))
        throw notAProject(file, text::w("число строк в списке ") + mismatch->file->name + " (" +
                                    std::to_string(mismatch->lines) +
                                    text::w(") не равно числу строк в списке ") + kProjectListFiles[0].name +
                                    " (" + std::to_string(mismatch->expected) + ")");
    if (where.routes) {
        const auto content = entryBytes(archive.get(), where.routes->index, where.routes->size);
        if (!content) throw notAProject(file);
        try {
            project.routes = readRouteFile(*content);
        } catch (const RouteFileError& e) {
            throw notAProject(file, text::w("список трасс не читается, строка ") + std::to_string(e.line) +
                                        ": " + e.what());
        }
    }
    return project;
}

}  // namespace brenvoll::project
