#pragma once
// Start-up's files read, split and prepared on a thread of their own, in the order start-up takes them, while
// the windows are built: start-up then only puts into place what is ready.
#include <functional>
#include <future>
#include <string>
#include <vector>

#include "store/CatalogStore.h"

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
    using Prepare = std::function<void(Read&, store::FileArena&)>;
    struct File {
        std::string relativePath;
        Kind kind;
        // Runs on the reading thread once the file is read, in the order of the files, with the memory the
        // files are read into; none for a file taken as it is read.
        Prepare prepare;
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

  private:
    void readFiles(const store::CatalogStore& store);

    std::vector<File> files_;
    std::vector<std::promise<Read>> promises_;
    std::vector<std::future<Read>> reads_;

    size_t next_ = 0;  // the next file to take
    std::future<void> reader_;
};

}  // namespace brenvoll::app
