#pragma once
// Start-up's files read and split on a thread of their own, in the order start-up takes them, while start-up
// builds the indexes and pickers of those already taken: loading then costs about as long as reading.
#include <future>
#include <string>
#include <vector>

#include "core/store/CatalogStore.h"

namespace brenvoll::app {

class ReadAhead {
  public:
    enum class Kind { TreeList, TreeWithLevels, PlainList, Bytes };
    struct File {
        std::string relativePath;
        Kind kind;
    };
    struct Read {
        store::EntryList list;    // TreeList, TreeWithLevels, PlainList
        std::vector<int> levels;  // TreeWithLevels
        store::FileBytes bytes;   // Bytes
    };

    // Starts reading at once. The store's list-reading functions only use its root folder, so the caller may
    // fill the store meanwhile.
    ReadAhead(const store::CatalogStore& store, std::vector<File> files);
    // Waits for the reading to end: nothing reads the store after this.
    ~ReadAhead();
    ReadAhead(const ReadAhead&) = delete;
    ReadAhead& operator=(const ReadAhead&) = delete;

    // The next file in order, which must be relativePath; what reading it threw (a FileError, an invalid tree
    // level) is thrown here, so the caller fails at the same file and step as reading it itself would.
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
