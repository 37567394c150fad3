#pragma once
// Where the entries of a list file lie in its bytes, found without copying them. The same reading as
// text::parsePlainList and text::parseTreeList, made fast for the catalog's large files.
#include <string>
#include <string_view>
#include <vector>

#include "core/store/EntryList.h"
#include "core/store/FileArena.h"

namespace brenvoll::store {

// Lines end at CR, LF or CR LF; a NUL ends the text; no entry after a final line end. FileError naming
// fileName when the file is too large for the spans. The spans go into memory from arena when one is given.
SpanTable plainListSpans(std::string_view bytes, const std::string& fileName, FileArena* arena = nullptr);

// Tree form: each line without its leading TABs and blanks; the level of every line goes to levels when
// given. A line deeper than one level below the line before it throws the error text::parseTreeList throws.
SpanTable treeListSpans(std::string_view bytes, const std::string& fileName,
                        std::vector<int>* levels = nullptr, FileArena* arena = nullptr);

}  // namespace brenvoll::store
