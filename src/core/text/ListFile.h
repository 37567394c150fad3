#pragma once
// The catalog's list-file format: one entry per line, 8-bit text.
#include <string>
#include <string_view>
#include <vector>

#include "core/text/Errors.h"

namespace brenvoll::text {

// Calls visit(line) for every line of a list file, without copying: the bytes up to the first NUL, lines
// ended by CR LF, LF or CR.
template <typename Visit>
void forEachLine(std::string_view bytes, Visit&& visit) {
    if (auto nul = bytes.find('\0'); nul != std::string_view::npos) bytes = bytes.substr(0, nul);
    const char* const first = bytes.data();
    const char* const last = first + bytes.size();
    const char* start = first;
    while (start < last) {
        // A plain loop: find_first_of asks memchr once per character here.
        const char* end = start;
        while (end < last && *end != '\r' && *end != '\n') ++end;
        visit(std::string_view(start, static_cast<size_t>(end - start)));
        if (end == last) return;
        start = end + 1;
        if (*end == '\r' && start < last && *start == '\n') ++start;
    }
}

struct TreeLine {
    int level = 0;
    std::string text;
    bool operator==(const TreeLine&) const = default;
};

// A tree-form line more than one level deeper than the line before it; line is 1-based.
class TreeLevelError : public FileError {
  public:
    TreeLevelError(const std::string& message, int line) : FileError(message), line_(line) {}
    int line() const { return line_; }

  private:
    int line_;
};

// Lines end at CR, LF or CR LF; a NUL ends the text; no entry after a final line end.
std::vector<std::string> parsePlainList(std::string_view bytes);

// Leading TABs and blanks give the level. fileName names the file in the invalid-level error
// (TreeLevelError).
std::vector<TreeLine> parseTreeList(std::string_view bytes, const std::string& fileName);

// The texts of a tree-form file whose levels carry no meaning (the product lists), checked like a tree.
std::vector<std::string> parseTreeTexts(std::string_view bytes, const std::string& fileName);

// Project files: each line's leading TABs and blanks are dropped, with no nesting check.
std::vector<std::string> parseFlatList(std::string_view bytes);

// One TAB per level, the text and CR LF for every line.
std::string writeTreeList(const std::vector<TreeLine>& lines);

// Every entry unchanged on its own line, ended by CR LF.
std::string writeFlatList(const std::vector<std::string>& entries);

}  // namespace brenvoll::text
