#pragma once
// The name list ListNmPr as its bytes, changed one line at a time: whatever the reader passes over (text
// after a NUL, a line's leading blanks, its kind of line end) stays as it was, so no name is lost that the
// user did not delete.
#include <string>
#include <string_view>
#include <vector>

namespace brenvoll::project {

class NameListFile {
  public:
    explicit NameListFile(std::string bytes) : bytes_(std::move(bytes)) {}

    // The names as the dialog shows them: the list read flat (text::parseFlatList).
    std::vector<std::string> names() const;
    // Adds name after the last name, before anything the reader passes over.
    void append(std::string_view name);
    // Removes the line of the occurrence-th (0-based) name equal to name; false when there is none.
    bool remove(std::string_view name, size_t occurrence);

    const std::string& bytes() const { return bytes_; }

  private:
    struct Line {
        size_t begin = 0;    // first byte of the line
        size_t textEnd = 0;  // its line end (CR, LF or CR LF) starts here
        size_t end = 0;      // the next line starts here
    };
    // The lines the reader takes, in file order.
    std::vector<Line> lines() const;
    // Where the reader stops: the first NUL, or the end.
    size_t readableEnd() const;

    std::string bytes_;
};

}  // namespace brenvoll::project
