/*
 * Reads a list of files on a background thread, with one promise per file, and hands the results
 * out in the listed order. take returns the next result, waiting if it is not ready and rethrowing
 * whatever reading it threw. The first file that fails receives the exception, and reading stops
 * there.
 */
#include "app/ReadAhead.h"

#include <stdexcept>

namespace brenvoll::app {

ReadAhead::ReadAhead(const store::CatalogStore& store, std::vector<File> files)
    : files_(std::move(files)), promises_(files_.size()) {
    reads_.reserve(promises_.size());
    // Every future is gathered before the thread starts, so take never reaches a future that has
    // not been fetched.
    for (auto& promise : promises_) reads_.push_back(promise.get_future());
    // The store is captured by reference, so it must stay alive until the destructor's wait
    // returns.
    reader_ = std::async(std::launch::async, [this, &store] { readFiles(store); });
}

ReadAhead::~ReadAhead() {
    // The wait keeps the thread from outliving files_ and promises_, which it uses.
    if (reader_.valid()) reader_.wait();
}

void ReadAhead::readFiles(const store::CatalogStore& store) {
    store::FileArena arena;
    for (size_t k = 0; k < files_.size(); ++k) {
        const File& file = files_[k];
        try {
            Read read;
            switch (file.kind) {
                case Kind::TreeList:
                    read.list = store.readTreeList(file.relativePath, nullptr, &arena);
                    break;
                case Kind::TreeWithLevels:
                    read.list = store.readTreeList(file.relativePath, &read.levels, &arena);
                    break;
                case Kind::PlainList:
                    read.list = store.readPlainList(file.relativePath, &arena);
                    break;
                case Kind::Readable:
                    read.readable = store.readableFile(file.relativePath);
                    break;
            }
            // Preparation runs after reading and before the value is set, so take never sees a
            // half-prepared result.
            if (file.prepare) file.prepare(read, arena);
            promises_[k].set_value(std::move(read));
        } catch (...) {
            // Start-up stops at this file: the later ones are never taken.
            promises_[k].set_exception(std::current_exception());
            return;
        }
    }
}

ReadAhead::Read ReadAhead::take(std::string_view relativePath) {
    // A name that does not match leaves next_ unchanged. A match advances next_ even when get()
    // rethrows a reading error.
    if (next_ >= files_.size() || files_[next_].relativePath != relativePath)
        throw std::logic_error("files taken out of their reading order: " + std::string(relativePath));
    return reads_[next_++].get();
}

}  // namespace brenvoll::app
