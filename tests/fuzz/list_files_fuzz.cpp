// List files and tree levels: every reader takes any bytes, the readers agree with each other and with the
// writers, the name list's line edits keep every other name and everything its reader passes over, and
// Windows-1251 text crosses to UTF-8 and back unchanged.
#include <algorithm>
#include <cstdlib>

#include "FuzzSupport.h"
#include "core/project/NameListFile.h"
#include "core/text/Cp1251.h"
#include "core/text/ListFile.h"

using namespace brenvoll;

namespace {

void require(bool condition) {
    if (!condition) std::abort();
}

std::string_view afterTheNul(std::string_view bytes) {
    const size_t nul = bytes.find('\0');
    return nul == std::string_view::npos ? std::string_view() : bytes.substr(nul);
}

void checkTreeReaders(std::string_view bytes, const std::vector<std::string>& plain) {
    try {
        const auto tree = text::parseTreeList(bytes, "f");
        const auto texts = text::parseTreeTexts(bytes, "f");
        require(tree.size() == plain.size() && texts.size() == plain.size());
        for (size_t i = 0; i < tree.size(); ++i) {
            require(texts[i] == tree[i].text);
            require(i == 0 ? tree[i].level == 0 : tree[i].level <= tree[i - 1].level + 1);
        }
        require(text::parseTreeList(text::writeTreeList(tree), "f") == tree);
    } catch (const text::TreeLevelError& e) {
        require(e.line() >= 2 && static_cast<size_t>(e.line()) <= plain.size());
    }
}

void checkNameListEdits(std::string_view bytes, const std::vector<std::string>& flat, size_t pick) {
    project::NameListFile list{std::string(bytes)};
    require(list.names() == flat);
    if (!flat.empty()) {
        const size_t k = pick % flat.size();
        const auto before = flat.begin() + static_cast<std::ptrdiff_t>(k);
        const auto occurrence = static_cast<size_t>(std::count(flat.begin(), before, flat[k]));
        project::NameListFile removed = list;
        require(removed.remove(flat[k], occurrence));
        auto expected = flat;
        expected.erase(expected.begin() + static_cast<std::ptrdiff_t>(k));
        require(removed.names() == expected);
        require(afterTheNul(removed.bytes()) == afterTheNul(bytes));
    }
    list.append("N");
    auto expected = flat;
    expected.push_back("N");
    require(list.names() == expected);
    require(afterTheNul(list.bytes()) == afterTheNul(bytes));
}

void checkCodePage(std::string_view bytes) {
    require(text::fromUtf8(text::toUtf8(bytes)) == std::string(bytes));
    // Read as UTF-8: whatever converts must be the one spelling of its characters.
    if (const auto cp1251 = text::fromUtf8(bytes)) require(text::toUtf8(*cp1251) == bytes);
    require(text::foldCase(bytes).size() == bytes.size());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto plain = text::parsePlainList(bytes);
    const auto flat = text::parseFlatList(bytes);
    require(flat.size() == plain.size());
    require(text::parseFlatList(text::writeFlatList(flat)) == flat);
    checkTreeReaders(bytes, plain);
    checkNameListEdits(bytes, flat, size);
    checkCodePage(bytes);
    return 0;
}
