// Files read ahead in order, by the reading thread or by the taker while it would wait, prepared from the
// lists before them, and failing at the file that fails.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "TempFolder.h"
#include "core/app/ReadAhead.h"
#include "core/text/Errors.h"

namespace brenvoll::app {
namespace {

namespace fs = std::filesystem;
using Read = ReadAhead::Read;

struct Folder {
    testing::TempFolder folder{"ahead"};
    store::CatalogStore store{folder.path()};
    explicit Folder(int files) {
        fs::create_directories(folder / "0_TELVA" / "Structure");
        for (int k = 0; k < files; ++k)
            std::ofstream(folder / "0_TELVA" / "Structure" / ("f" + std::to_string(k)), std::ios::binary)
                << "line " << k << "\r\nend\r\n";
    }
};

std::string name(int k) {
    return "Structure\\f" + std::to_string(k);
}

// Each file from the fourth on is prepared from the third one's list; the first file's preparation is slow,
// so the taker, waiting for it, reads and prepares most of the others itself.
std::vector<ReadAhead::File> files(int count) {
    std::vector<ReadAhead::File> list;
    for (int k = 0; k < count; ++k) {
        ReadAhead::Prepare prepare;
        if (k == 0)
            prepare = [](Read&, store::FileArena&, const ReadAhead&) {
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            };
        else if (k >= 3)
            prepare = [](Read& read, store::FileArena&, const ReadAhead& ahead) {
                read.pickerEntries = ahead.listRead(name(2));
            };
        list.push_back({name(k), ReadAhead::Kind::PlainList, std::move(prepare)});
    }
    return list;
}

TEST(ReadAhead, FilesComeInOrderWithWhatTheirPreparationMade) {
    const Folder folder(40);
    ReadAhead ahead(folder.store, files(40));
    for (int k = 0; k < 40; ++k) {
        SCOPED_TRACE(k);
        const Read read = ahead.take(name(k));
        EXPECT_EQ(read.list, (std::vector<std::string>{"line " + std::to_string(k), "end"}));
        if (k >= 3) {
            EXPECT_EQ(read.pickerEntries, (std::vector<std::string>{"line 2", "end"}));
        }
    }
    EXPECT_THROW(ahead.take(name(40)), std::logic_error) << "no file is left";
}

TEST(ReadAhead, TakingOutOfOrderIsAnError) {
    const Folder folder(3);
    ReadAhead ahead(folder.store, files(3));
    EXPECT_THROW(ahead.take(name(1)), std::logic_error);
    EXPECT_NO_THROW(ahead.take(name(0)));
}

// Whichever thread reads which file, the files before the one that fails are taken as read, the failing one
// throws its own error, and the files prepared from its list wait for nothing.
TEST(ReadAhead, AFailingFileFailsAtItsTakeAfterThoseBeforeIt) {
    for (const int failing : {0, 2, 5, 39}) {
        SCOPED_TRACE(failing);
        const Folder folder(40);
        fs::remove(folder.folder / "0_TELVA" / "Structure" / ("f" + std::to_string(failing)));
        std::string expected;
        try {
            folder.store.readFile(name(failing));
        } catch (const FileError& e) {
            expected = e.message();
        }
        ReadAhead ahead(folder.store, files(40));
        for (int k = 0; k < failing; ++k) ASSERT_EQ(ahead.take(name(k)).list.size(), 2u) << k;
        try {
            ahead.take(name(failing));
            FAIL() << "a missing file is taken";
        } catch (const FileError& e) {
            EXPECT_EQ(e.message(), expected);
        }
    }
}

}  // namespace
}  // namespace brenvoll::app
