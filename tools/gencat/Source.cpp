/*
 * Parses the catalog's indented, line-based source text into a Source. The result is a flat vector
 * of section, page and product nodes linked by parent index, plus list blocks, extra images and
 * settings. Reader reads each file line by line and splits every line into words, converting each
 * value from UTF-8 to Windows-1251. A stack of Frames, keyed by indent, tells which node or block
 * owns the next line. Defaults lines set product fields that are copied into nodes created later
 * under the same owner. include reads another file into the same Source with a fresh stack, and
 * every error is a SourceError carrying file:line.
 */
#include "Source.h"

#include <fstream>
#include <set>
#include <sstream>

#include "core/text/Cp1251.h"

namespace gencat {
namespace fs = std::filesystem;

// The fallback is returned only when the key is absent. A key set to an empty value returns "".
std::string Node::attr(const std::string& key, const std::string& fallback) const {
    auto it = attrs.find(key);
    return it == attrs.end() ? fallback : it->second;
}

namespace {

// A word of a source line; key=value words carry their key.
struct Word {
    std::string text;  // the whole word without quotes (the value for key=value)
    std::string key;   // empty for a plain word
};

// These are the only keys allowed on product lines and on defaults lines.
const std::set<std::string> kProductKeys = {"code1",  "unit",    "weight", "length", "price",    "vid",
                                            "volume", "kind",    "type",   "build",  "role",     "kit",
                                            "hanger", "variant", "fixkey", "logic2", "pictures", "load"};
// Section and page lines accept only these keys.
const std::set<std::string> kHeadingKeys = {"pictures", "code", "code1"};

// indent is the column of the line that pushed the frame. A node frame has block −1, and a block
// frame has node −1.
struct Frame {
    int indent;
    int node = -1;   // index into nodes, or -1
    int block = -1;  // index into lists, or -1
};

class Reader {
  public:
    explicit Reader(Source& out) : out_(out) {}

    void readFile(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        if (!in) throw SourceError(file.string() + ": cannot be read");
        std::stringstream all;
        all << in.rdbuf();
        const std::string bytes = all.str();
        std::vector<Frame> stack;
        int lineNo = 0;
        size_t pos = 0;
        // The loop also reads the text after the last newline, so a final line without '\n' is not
        // lost. For a file ending in '\n', that last piece is empty and yields no words.
        while (pos <= bytes.size()) {
            size_t end = bytes.find('\n', pos);
            if (end == std::string::npos) end = bytes.size();
            std::string line = bytes.substr(pos, end - pos);
            pos = end + 1;
            ++lineNo;
            if (!line.empty() && line.back() == '\r') line.pop_back();
            // where_ is set before the line is parsed, so every fail inside it names this file and
            // line.
            where_ = file.string() + ":" + std::to_string(lineNo);
            readLine(file, line, stack);
            if (end == bytes.size()) break;
        }
    }

  private:
    [[noreturn]] void fail(const std::string& what) const { throw SourceError(where_ + ": " + what); }

    // Fails for any character that has no Windows-1251 form.
    std::string cp1251(const std::string& utf8) const {
        auto converted = brenvoll::text::fromUtf8(utf8);
        if (!converted) fail("text outside Windows-1251: " + utf8);
        return *converted;
    }

    std::vector<Word> split(const std::string& line) const {
        std::vector<Word> words;
        size_t i = 0;
        while (i < line.size()) {
            if (line[i] == ' ') {
                ++i;
                continue;
            }
            // '#' starts a comment only at the start of a word. Inside a word or inside quotes, it
            // is ordinary text.
            if (line[i] == '#') break;
            Word w;
            bool quoted = false, sawQuote = false;
            std::string raw;
            // Quotes let a word hold blanks. The quote characters themselves are dropped, so "a b"
            // becomes a b.
            while (i < line.size() && (quoted || line[i] != ' ')) {
                char c = line[i++];
                if (c == '"') {
                    quoted = !quoted;
                    sawQuote = true;
                    continue;
                }
                // Only a first '=' that is unquoted, comes before any quote and follows some text
                // splits key from value. Example: size=4x3 gives key size, a="b=c" gives value
                // b=c, and "a=b" and =x stay plain words.
                if (c == '=' && !quoted && !sawQuote && w.key.empty() && !raw.empty()) {
                    w.key = raw;
                    raw.clear();
                    continue;
                }
                raw += c;
            }
            if (quoted) fail("unclosed quote");
            // Only the value is converted; the key stays exactly as typed.
            w.text = cp1251(raw);
            words.push_back(std::move(w));
        }
        return words;
    }

    void readLine(const fs::path& file, const std::string& line, std::vector<Frame>& stack) {
        size_t indent = 0;
        while (indent < line.size() && (line[indent] == ' ' || line[indent] == '\t')) {
            if (line[indent] == '\t') fail("indent with blanks, not TABs");
            ++indent;
        }
        auto words = split(line.substr(indent));
        // Blank and comment-only lines return before the stack is touched, so they never end a
        // node or a block.
        if (words.empty()) return;
        while (!stack.empty() && stack.back().indent >= static_cast<int>(indent)) stack.pop_back();
        // After every frame indented at or beyond this line is popped, the top is the nearest
        // less-indented line, and that line owns this one. With no frame left, the owner is the
        // top level, with node and block at −1.
        const Frame owner = stack.empty() ? Frame{-1} : stack.back();

        // Inside a kit, list or fits block, every deeper line is a data line and is never read as
        // a keyword.
        if (owner.block >= 0) {
            readBlockLine(out_.lists[owner.block], words);
            return;
        }
        const std::string& keyword = words[0].text;
        if (!words[0].key.empty()) fail("a line starts with a keyword, not " + words[0].key + "=");
        if (keyword == "section" || keyword == "page" || keyword == "product") {
            stack.push_back({static_cast<int>(indent), readNode(keyword, words, owner.node), -1});
        } else if (keyword == "defaults") {
            // Defaults under a node go into that node's own map, and top-level defaults go into
            // the shared map. A node copies its parent's map when it is created, so a defaults
            // line only reaches nodes created after it.
            auto& defaults = owner.node >= 0 ? defaults_[owner.node] : topDefaults_;
            for (size_t i = 1; i < words.size(); ++i) {
                if (words[i].key.empty() || !kProductKeys.count(words[i].key))
                    fail("defaults take product fields");
                // Later defaults lines override earlier ones, key by key.
                defaults[words[i].key] = words[i].text;
            }
        } else if (keyword == "text") {
            Node& node = ownerNode(owner, keyword);
            if (words.size() != 2) fail("text names one file");
            // The path is relative to the file holding this line. The Windows-1251 word is
            // converted back to UTF-8 to form the path.
            node.pageText = file.parent_path() / brenvoll::text::toUtf8(words[1].text);
        } else if (keyword == "picture") {
            readPicture(file, ownerNode(owner, keyword), words);
        } else if (keyword == "kit" || keyword == "list" || keyword == "fits") {
            if (owner.node >= 0) fail(keyword + " blocks stand at the top level");
            if (words.size() < 2) fail(keyword + " names at least one file");
            ListBlock block;
            block.isKit = keyword == "kit";
            block.where = where_;
            for (size_t i = 1; i < words.size(); ++i)
                block.files.push_back(keyword == "fits" ? "Svm/" + words[i].text : words[i].text);
            out_.lists.push_back(std::move(block));
            // This frame makes the deeper lines that follow into the block's entries.
            stack.push_back({static_cast<int>(indent), -1, static_cast<int>(out_.lists.size()) - 1});
        } else if (keyword == "settings") {
            for (size_t i = 1; i < words.size(); ++i) {
                if (words[i].key == "tabs")
                    out_.pictureTabs = words[i].text;
                else if (words[i].key == "start-tabs")
                    out_.startTabs = words[i].text;
                else
                    fail("settings take tabs= and start-tabs=");
            }
        } else if (keyword == "image") {
            if (words.size() < 4) fail("image PATH SKETCH \"CAPTION\" [size=WxH]");
            // The size defaults to 240 × 180.
            ExtraImage image{words[1].text, words[2].text, words[3].text, 240, 180, where_};
            // Each extra word must be size= with both numbers parsing.
            for (size_t i = 4; i < words.size(); ++i) {
                if (words[i].key != "size" ||
                    sscanf(words[i].text.c_str(), "%dx%d", &image.width, &image.height) != 2)
                    fail("image takes size=WxH");
            }
            out_.images.push_back(image);
        } else if (keyword == "include") {
            if (owner.node >= 0 || indent != 0 || words.size() != 2)
                fail("include FILE stands at the top level");
            // The nested readFile overwrites where_ for its own lines, so the including line's
            // position is put back afterwards.
            const std::string saved = where_;
            readFile(file.parent_path() / brenvoll::text::toUtf8(words[1].text));
            where_ = saved;
        } else {
            fail("unknown keyword " + brenvoll::text::toUtf8(keyword));
        }
    }

    Node& ownerNode(const Frame& owner, const std::string& keyword) {
        if (owner.node < 0) fail(keyword + " belongs under a section, page or product");
        return out_.nodes[owner.node];
    }

    int readNode(const std::string& keyword, const std::vector<Word>& words, int parent) {
        Node node;
        node.where = where_;
        node.parent = parent;
        // level is the node's depth: 0 at the top and one more than the parent below it.
        node.level = parent >= 0 ? out_.nodes[parent].level + 1 : 0;
        size_t next = 1;
        if (keyword == "product") {
            node.kind = Node::Kind::Product;
            if (words.size() < 3 || !words[1].key.empty() || !words[2].key.empty())
                fail("product CODE \"CAPTION\" field=value ...");
            // A product starts from its owner's defaults. The code and the fields on the line then
            // override them.
            node.attrs = parent >= 0 ? defaults_[parent] : topDefaults_;
            node.attrs["code"] = words[1].text;
            node.caption = words[2].text;
            next = 3;
        } else {
            node.kind = keyword == "section" ? Node::Kind::Section : Node::Kind::Page;
            if (words.size() < 2 || !words[1].key.empty()) fail(keyword + " \"CAPTION\"");
            node.caption = words[1].text;
            next = 2;
        }
        if (node.caption.empty()) fail("empty caption");
        if (node.caption[0] == ' ') fail("a caption cannot start with a blank (it would read as a level)");
        for (size_t i = next; i < words.size(); ++i) {
            // Products take product keys, and sections and pages take heading keys. Any plain word
            // or other key after the caption fails.
            const auto& keys = node.isProduct() ? kProductKeys : kHeadingKeys;
            if (words[i].key.empty() || !keys.count(words[i].key))
                fail("unexpected word " + brenvoll::text::toUtf8(words[i].text));
            node.attrs[words[i].key] = words[i].text;
        }
        // unit may come from defaults or from the line itself.
        if (node.isProduct() && node.attr("unit").empty()) fail("a product needs unit=");
        out_.nodes.push_back(std::move(node));
        const int index = static_cast<int>(out_.nodes.size()) - 1;
        // Each new node gets a copy of its parent's defaults as they stand now, and its children
        // inherit from this copy.
        defaults_[index] = parent >= 0 ? defaults_[parent] : topDefaults_;
        return index;
    }

    void readPicture(const fs::path& file, Node& node, const std::vector<Word>& words) {
        if (words.size() < 3 || !words[1].key.empty() || !words[2].key.empty())
            fail("picture SKETCH \"CAPTION\" [bmp] [text=FILE]");
        // A seventh picture line under the same node fails here.
        if (node.tabs.size() == 6) fail("a page has at most six pictures");
        // The format defaults to jpg. Each bmp or jpg word overrides it, so the last one wins.
        Tab tab{words[1].text, words[2].text, "jpg", {}};
        for (size_t i = 3; i < words.size(); ++i) {
            if (words[i].key.empty() && (words[i].text == "bmp" || words[i].text == "jpg"))
                tab.format = words[i].text;
            else if (words[i].key == "text")
                tab.textSource = file.parent_path() / brenvoll::text::toUtf8(words[i].text);
            else
                fail("picture takes bmp, jpg or text=FILE");
        }
        node.tabs.push_back(std::move(tab));
    }

    void readBlockLine(ListBlock& block, const std::vector<Word>& words) {
        if (block.isKit) {
            // A kit line holds exactly two plain words, a code and a quantity.
            if (words.size() != 2 || !words[0].key.empty() || !words[1].key.empty())
                fail("a kit line is CODE QUANTITY");
            block.entries.emplace_back(words[0].text, words[1].text);
        } else {
            // A list or fits line can hold any number of codes, each stored with an empty second
            // part.
            for (const auto& w : words) {
                if (!w.key.empty()) fail("a list line holds codes");
                block.entries.emplace_back(w.text, "");
            }
        }
    }

    // out_ refers to the caller's Source, which must outlive the Reader.
    Source& out_;
    std::string where_;
    // defaults_ is keyed by index into out_.nodes and holds each node's current defaults.
    std::map<int, std::map<std::string, std::string>> defaults_;
    std::map<std::string, std::string> topDefaults_;
};

}  // namespace

Source readSource(const fs::path& file) {
    Source source;
    // The top-level file is read with an empty stack, and nested includes add to the same Source.
    Reader(source).readFile(file);
    return source;
}

}  // namespace gencat
