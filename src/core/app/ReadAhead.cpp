/*
 * Reads a fixed, ordered list of files on a background task and on the taking thread, which share
 * one atomic claim counter so each file is read and prepared exactly once. Every file has two
 * promises: one for its whole Read, kept for take, and one for its list alone, shared so that
 * later files' preparations can wait on it through listRead. take must be called in file order. It
 * reads still unclaimed files itself while its own is not ready. The lowest failed index is
 * recorded, and no file past it is started once it is recorded.
 */
#include "core/app/ReadAhead.h"

#include <chrono>
#include <stdexcept>

namespace brenvoll::app {

ReadAhead::ReadAhead(const store::CatalogStore& store, std::vector<File> files)
    : store_(store), files_(std::move(files)), promises_(files_.size()), listPromises_(files_.size()) {
    // The futures are taken in the constructor because get_future may be called only once per
    // promise.
    reads_.reserve(files_.size());
    lists_.reserve(files_.size());
    for (size_t k = 0; k < files_.size(); ++k) {
        reads_.push_back(promises_[k].get_future());
        lists_.push_back(listPromises_[k].get_future().share());
    }
    // The task captures this; the destructor waits on reader_, so the task never outlives the
    // members it uses.
    reader_ = std::async(std::launch::async, [this] {
        store::FileArena arena;
        while (readNext(arena)) {
        }
    });
}

ReadAhead::~ReadAhead() {
    if (reader_.valid()) reader_.wait();
}

bool ReadAhead::readNext(store::FileArena& arena) {
    // fetch_add hands each index to one thread only; the counter may run past the end, which the
    // check below rejects.
    const size_t k = nextToStart_.fetch_add(1);
    // Files 0…9 with file 3 failed: firstFailed_ is 3, so later claims of 4 or more return false.
    if (k >= files_.size() || k > firstFailed_.load()) return false;
    read(k, arena);
    return true;
}

void ReadAhead::read(size_t k, store::FileArena& arena) {
    const File& file = files_[k];
    Read read;
    try {
        switch (file.kind) {
            case Kind::TreeList:
                read.list = store_.readTreeList(file.relativePath, nullptr, &arena);
                break;
            case Kind::TreeWithLevels:
                read.list = store_.readTreeList(file.relativePath, &read.levels, &arena);
                break;
            case Kind::PlainList:
                read.list = store_.readPlainList(file.relativePath, &arena);
                break;
            case Kind::Readable:
                read.readable = store_.readableFile(file.relativePath);
                break;
        }
        // The list is published before preparation so a later file's preparation waiting on it in
        // listRead need not wait for this one's.
        listPromises_[k].set_value(read.list);
    } catch (...) {
        listPromises_[k].set_exception(std::current_exception());
        promises_[k].set_exception(std::current_exception());
        failedAt(k);
        return;
    }
    try {
        // A throwing preparation reaches only the Read promise; the list promise is already set.
        if (file.prepare) file.prepare(read, arena, *this);
        promises_[k].set_value(std::move(read));
    } catch (...) {
        promises_[k].set_exception(std::current_exception());
        failedAt(k);
    }
}

void ReadAhead::failedAt(size_t k) {
    size_t first = firstFailed_.load();
    // compare_exchange_weak reloads first when it fails, so failures at 5 and 3 in either order
    // leave 3.
    while (k < first && !firstFailed_.compare_exchange_weak(first, k)) {
    }
}

ReadAhead::Read ReadAhead::take(std::string_view relativePath) {
    if (next_ >= files_.size() || files_[next_].relativePath != relativePath)
        throw std::logic_error("files taken out of their reading order: " + std::string(relativePath));
    std::future<Read>& wanted = reads_[next_++];
    // A zero wait only polls; once no file is left to start, get below blocks until the other
    // thread finishes.
    while (wanted.wait_for(std::chrono::seconds(0)) != std::future_status::ready && readNext(takerArena_)) {
    }
    // get rethrows what reading or preparing stored.
    return wanted.get();
}

store::EntryList ReadAhead::listRead(std::string_view relativePath) const {
    for (size_t k = 0; k < files_.size(); ++k) {
        if (files_[k].relativePath != relativePath) continue;
        // A file started is read to its end by the thread that started it; one not started would never be.
        if (k >= nextToStart_.load())
            throw std::logic_error("a file's list asked for before it is read: " + std::string(relativePath));
        // Threads wait on the same list through copies of their own.
        const std::shared_future<store::EntryList> list = lists_[k];
        return list.get();
    }
    throw std::logic_error("a list asked for from a file not read: " + std::string(relativePath));
}

}  // namespace brenvoll::app
