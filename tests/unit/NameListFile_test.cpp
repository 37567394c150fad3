/*
 * Drives NameListFile through a table of byte-level cases. Each case builds the list from raw
 * bytes and checks its names against text::parseFlatList of the same bytes. It then appends "N" or
 * removes one occurrence of a name, and compares both the new bytes and the names. The expected
 * names are derived from the names before the edit, so each case only has to state bytes.
 */
#include "core/project/NameListFile.h"

#include <gtest/gtest.h>

#include "core/text/ListFile.h"

namespace brenvoll::project {
namespace {

TEST(NameListFile, ChangesOnlyTheLineOfTheName) {
    struct Case {
        const char* name;
        std::string before;
        std::string removed;  // empty: append "N" instead
        size_t occurrence;
        std::string after;
    };
    // Built with an explicit length, because a literal "\0" would give an empty string.
    const std::string nul("\0", 1);
    const Case cases[] = {
        {"append after a last line without its end", "A\r\nB", "", 0, "A\r\nB\r\nN\r\n"},
        {"append to an empty list", "", "", 0, "N\r\n"},
        {"append before a NUL and what follows it", "A\n" + nul + "B\r\n", "", 0, "A\nN\r\n" + nul + "B\r\n"},
        {"remove keeps the other lines' ends and blanks", "A\r  B\nC\r\n", "B", 0, "A\rC\r\n"},
        {"remove the second of two equal names", "X\r\nY\r\nX\r\n", "X", 1, "X\r\nY\r\n"},
        {"remove the last line without its end", "A\r\nB", "B", 0, "A\r\n"},
        {"a CR and an LF that meet stay two line ends", "A\rB\n\n", "B", 0, "A\r\n\n"},
        {"no such name changes nothing", "A\r\n" + nul + "B\r\n", "B", 0, "A\r\n" + nul + "B\r\n"},
        {"no such occurrence changes nothing", "A\r\n", "A", 1, "A\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        NameListFile list(c.before);
        EXPECT_EQ(list.names(), text::parseFlatList(c.before));
        std::vector<std::string> expected = list.names();
        if (c.removed.empty()) {
            list.append("N");
            expected.push_back("N");
        } else if (list.remove(c.removed, c.occurrence)) {
            size_t seen = 0;
            for (auto it = expected.begin(); it != expected.end(); ++it)
                if (*it == c.removed && seen++ == c.occurrence) {
                    expected.erase(it);
                    break;
                }
        }
        EXPECT_EQ(list.bytes(), c.after);
        EXPECT_EQ(list.names(), expected);
    }
}

}  // namespace
}  // namespace brenvoll::project
