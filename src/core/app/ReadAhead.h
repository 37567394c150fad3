#pragma once
// Start-up's files read, split and prepared on a thread of their own, in the order start-up takes them, while
// the windows are built: start-up then only puts into place what is ready. Start-up, when it comes to a file
// not yet ready, reads the files no thread has started instead of waiting.
#include <atomic>
#include <functional>
#include <future>
#include <limits>
#include <string>
#include <vector>

#include "core/store/CatalogStore.h"

namespace brenvoll::app {

class ReadAhead {
  public:
    enum class Kind { TreeList, TreeWithLevels, PlainList, Readable };
    struct Read {
        store::EntryList list;           // TreeList, TreeWithLevels, PlainList
        std::vector<int> levels;         // TreeWithLevels
        std::filesystem::path readable;  // Readable: the host file, found readable and not read
        // What a file's preparation made of it.
        store::ContentsTree contents;
        store::PreparedList prepared;
        store::EntryList pickerEntries;
    };
    // Runs once the file is read, in the memory the files are read into; it may ask for the lists of the
    // files before its own (listRead).
    using Prepare = std::function<void(Read&, store::FileArena&, const ReadAhead&)>;
    struct File {
        std::string relativePath;
        Kind kind;
        Prepare prepare;  // none for a file taken as it is read
    };

    // Starts reading at once. The store's list-reading functions only use its root folder, so the caller may
    // fill the store meanwhile.
    ReadAhead(const store::CatalogStore& store, std::vector<File> files);
    // Waits for the reading to end: nothing reads the store after this.
    ~ReadAhead();
    ReadAhead(const ReadAhead&) = delete;
    ReadAhead& operator=(const ReadAhead&) = delete;

    // The next file in order, which must be relativePath; what reading or preparing it threw (a FileError, an
    // invalid tree level) is thrown here, so the caller fails at the same file and step as reading it itself
    // would.
    Read take(std::string_view relativePath);
    // The list read from a file before the one being prepared, once it is read; what reading it threw is
    // thrown.
    store::EntryList listRead(std::string_view relativePath) const;

  private:
    // Reads and prepares the next file no thread has started; false when none is left to start.
    bool readNext(store::FileArena& arena);
    void read(size_t k, store::FileArena& arena);
    void failedAt(size_t k);

    const store::CatalogStore& store_;
    std::vector<File> files_;
    std::vector<std::promise<Read>> promises_;
    std::vector<std::future<Read>> reads_;
    std::vector<std::promise<store::EntryList>> listPromises_;
    std::vector<std::shared_future<store::EntryList>> lists_;

    std::atomic<size_t> nextToStart_{0};
    // Start-up stops at the first file that fails: none after it is started.
    std::atomic<size_t> firstFailed_{std::numeric_limits<size_t>::max()};
    size_t next_ = 0;              // the next file to take
    store::FileArena takerArena_;  // for the files read by the thread that takes them
    std::future<void> reader_;
};

}  // namespace brenvoll::app
