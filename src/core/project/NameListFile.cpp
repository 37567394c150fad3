/*
 * Keeps a name list file as its raw bytes and edits them in place. lines splits the readable part
 * at CR, LF or CRLF. append inserts before the end of that part, and remove erases the bytes of
 * one line. Every other line keeps its bytes and its own line ending. names reads the whole buffer
 * through parseFlatList.
 */
#include "core/project/NameListFile.h"

#include "core/text/ListFile.h"

namespace brenvoll::project {

// Only the bytes before the first NUL are split or edited; everything from the NUL on stays behind
// any inserted text.
size_t NameListFile::readableEnd() const {
    const size_t nul = bytes_.find('\0');
    return nul == std::string::npos ? bytes_.size() : nul;
}

std::vector<NameListFile::Line> NameListFile::lines() const {
    std::vector<Line> out;
    const size_t last = readableEnd();
    size_t start = 0;
    while (start < last) {
        size_t end = start;
        while (end < last && bytes_[end] != '\r' && bytes_[end] != '\n') ++end;
        // begin and textEnd enclose the text, and end lies after the line ending. A last line with
        // no ending has end equal to textEnd.
        Line line{start, end, end};
        if (end < last) {
            line.end = end + 1;
            // CRLF counts as one ending: "a\r\nb" splits into [0,1,3) and [3,4,4).
            if (bytes_[end] == '\r' && line.end < last && bytes_[line.end] == '\n') ++line.end;
        }
        out.push_back(line);
        start = line.end;
    }
    return out;
}

std::vector<std::string> NameListFile::names() const {
    return text::parseFlatList(bytes_);
}

void NameListFile::append(std::string_view name) {
    size_t at = readableEnd();
    std::string added;
    // A last line with no ending first gets CRLF, so the name does not join it. An empty buffer
    // becomes just "name\r\n".
    if (at > 0 && bytes_[at - 1] != '\r' && bytes_[at - 1] != '\n') added = "\r\n";
    added += name;
    added += "\r\n";
    bytes_.insert(at, added);
}

bool NameListFile::remove(std::string_view name, size_t occurrence) {
    const std::vector<Line> all = lines();
    for (size_t i = 0; i < all.size(); ++i) {
        std::string_view text(bytes_.data() + all[i].begin, all[i].textEnd - all[i].begin);
        // Leading blanks and tabs are ignored when comparing, trailing ones are not.
        text.remove_prefix(std::min(text.find_first_not_of(" \t"), text.size()));
        // occurrence counts the matching lines to skip, so 0 removes the first match and 1 removes
        // the second.
        if (text != name || occurrence-- > 0) continue;
        bytes_.erase(all[i].begin, all[i].end - all[i].begin);
        // A CR that ended the line before must not meet an LF that began the next one: together they would
        // be one line end, and the empty name that LF ended would go too.
        if (i > 0 && all[i - 1].end - all[i - 1].textEnd == 1 && bytes_[all[i - 1].textEnd] == '\r' &&
            all[i - 1].end < bytes_.size() && bytes_[all[i - 1].end] == '\n')
            bytes_.insert(all[i - 1].end, 1, '\n');
        // Only one line is removed per call.
        return true;
    }
    return false;
}

}  // namespace brenvoll::project
