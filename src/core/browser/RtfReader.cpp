/*
 * Turns the bytes of an RTF page into an RtfDocument. When the bytes do not start with an RTF
 * group, it falls back to one paragraph per line. Parser walks the bytes once: run dispatches
 * braces, control words and plain text. A stack of State copies scopes formatting to each group,
 * and each group's Dest decides whether its text becomes runs, font or colour table entries,
 * picture bytes, or nothing. Text collects into runs of the paragraph being built, and \par, \cell
 * and \row move finished paragraphs into cells, rows and tables and then into the document's
 * blocks. A format version number lets the cached code page and the open run be reused until a
 * control word or group end may have changed them.
 */
#include "core/browser/RtfReader.h"

#include <algorithm>
#include <iterator>
#include <unordered_map>
#include <utility>

#include "core/browser/RtfCodePages.h"
#include "core/text/Cp1251.h"
#include "core/text/ListFile.h"

namespace brenvoll::browser {
namespace {

using rtf::CodePage;

// Where the text of a group goes.
enum class Dest : unsigned char { Text, Skip, FontTable, ColorTable, Picture, Shape };

// Formatting state; RTF scopes it by group, so every '{' copies it and every '}' restores it.
struct State {
    // Child groups copy this, so a nested group inside a skipped or picture group stays in that
    // destination until it closes.
    Dest dest = Dest::Text;
    int font = -1;  // -1: the document's default font
    // Font size in half points, from \fs. A value of 0 means no size was set, so the run keeps the
    // text box's default.
    int halfPoints = 0;
    int color = -1;  // -1: automatic
    bool bold = false;
    bool italic = false;
    bool underline = false;
    // Set by \v. Hidden text and pictures are dropped instead of emitted.
    bool hidden = false;
    int unicodeSkip = 1;
    // A paragraph takes whatever format is here when \par or \cell ends it, not what was in effect
    // when its text began.
    ParagraphFormat para;
    // Set by \intbl and cleared by \pard. While it is true, ended paragraphs go into the current
    // table cell instead of the document.
    bool inTable = false;
};

// clang-format off
enum class Word : unsigned char {
    FontTable, ColorTable, Pict, SkipDest, ShapeInstruction, KeepDest,
    Ansicpg, Deff, Fcharset, Red, Green, Blue, Unicode, UnicodeSkip, Bin,
    Plain, Bold, Italic, Underline, UnderlineNone, FontSize, Font, Color, Hidden,
    Pard, Par, Line, Tab, AlignLeft, AlignCenter, AlignRight, AlignJustify,
    LeftIndent, FirstIndent, SpaceBefore, SpaceAfter, TabStop,
    RowDefaults, CellEdge, Cell, Row, InTable, NestedCell,
    JpegBlip, PngBlip, OtherBlip, PicWidthGoal, PicHeightGoal, PicScaleX, PicScaleY,
    Symbol,
};
// clang-format on

struct WordInfo {
    Word word;
    // The code point to emit; it is used only for Word::Symbol.
    char32_t symbol = 0;
};

// Built once on the first call. The string_view keys refer to literals, so they stay valid for the
// life of the program. Lookups use only the word's letters, without its number.
const std::unordered_map<std::string_view, WordInfo>& knownWords() {
    static const auto table = [] {
        std::unordered_map<std::string_view, WordInfo> m;
        // clang-format off
        // Destinations whose content is never page text.
        for (std::string_view w :
             {"aftncn", "aftnsep", "aftnsepc", "annotation", "atnauthor", "atndate", "atnid", "atnref",
              "background", "bkmkend", "bkmkstart", "colorschememapping", "datastore", "do", "docvar",
              "fchars", "filetbl", "fldinst", "footer", "footerf", "footerl", "footerr", "footnote",
              "ftncn", "ftnsep", "ftnsepc", "generator", "header", "headerf", "headerl", "headerr", "info",
              "latentstyles", "lchars", "listoverridetable", "listpicture", "listtable", "mmathPr",
              "nonshppict", "objclass", "objdata", "objname", "pgdsctbl", "pgptbl", "pn", "pnseclvl",
              "private", "protusertbl", "revtbl", "rsidtbl", "shprslt", "shptxt", "stylesheet", "tc",
              "template", "themedata", "txe", "userprops", "wgrffmtfilter", "xe", "xmlnstbl"})
            m.emplace(w, WordInfo{Word::SkipDest});
        // Kept although written as ignorable: the modern picture container.
        m.emplace("shppict", WordInfo{Word::KeepDest});
        const std::pair<std::string_view, Word> words[] = {
            {"fonttbl", Word::FontTable}, {"colortbl", Word::ColorTable}, {"pict", Word::Pict},
            {"shpinst", Word::ShapeInstruction}, {"ansicpg", Word::Ansicpg}, {"deff", Word::Deff},
            {"fcharset", Word::Fcharset}, {"red", Word::Red}, {"green", Word::Green}, {"blue", Word::Blue},
            {"u", Word::Unicode}, {"uc", Word::UnicodeSkip}, {"bin", Word::Bin}, {"plain", Word::Plain},
            {"b", Word::Bold}, {"i", Word::Italic}, {"ulnone", Word::UnderlineNone},
            {"fs", Word::FontSize}, {"f", Word::Font}, {"cf", Word::Color}, {"v", Word::Hidden},
            {"pard", Word::Pard}, {"par", Word::Par}, {"line", Word::Line}, {"tab", Word::Tab},
            {"ql", Word::AlignLeft}, {"qc", Word::AlignCenter}, {"qr", Word::AlignRight},
            {"qj", Word::AlignJustify}, {"li", Word::LeftIndent}, {"fi", Word::FirstIndent},
            {"sb", Word::SpaceBefore}, {"sa", Word::SpaceAfter}, {"tx", Word::TabStop}, {"trowd", Word::RowDefaults},
            {"cellx", Word::CellEdge}, {"cell", Word::Cell}, {"row", Word::Row}, {"intbl", Word::InTable},
            {"nestcell", Word::NestedCell}, {"jpegblip", Word::JpegBlip}, {"pngblip", Word::PngBlip},
            {"picwgoal", Word::PicWidthGoal}, {"pichgoal", Word::PicHeightGoal},
            {"picscalex", Word::PicScaleX}, {"picscaley", Word::PicScaleY},
        };
        for (const auto& [name, word] : words) m.emplace(name, WordInfo{word});
        for (std::string_view w : {"ul", "uld", "uldash", "uldashd", "uldashdd", "uldb", "ulhwave", "ulldash",
                                   "ulth", "ulthd", "ulthdash", "ulthdashd", "ulthdashdd", "ulthldash",
                                   "ululdbwave", "ulw", "ulwave"})
            m.emplace(w, WordInfo{Word::Underline});
        // These are picture formats the window cannot show. Marking them lets their data be
        // discarded instead of stored.
        for (std::string_view w : {"wmetafile", "emfblip", "macpict", "pmmetafile", "dibitmap", "wbitmap"})
            m.emplace(w, WordInfo{Word::OtherBlip});
        // Named characters are emitted as the given code point, whatever code page is in effect.
        const std::pair<std::string_view, char32_t> symbols[] = {
            {"bullet", 0x2022},   {"emdash", 0x2014},  {"endash", 0x2013},    {"lquote", 0x2018},
            {"rquote", 0x2019},   {"ldblquote", 0x201C}, {"rdblquote", 0x201D}, {"emspace", 0x2003},
            {"enspace", 0x2002},  {"qmspace", 0x2005}, {"zwj", 0x200D},       {"zwnj", 0x200C},
        };
        // clang-format on
        for (const auto& [name, cp] : symbols) m.emplace(name, WordInfo{Word::Symbol, cp});
        return m;
    }();
    return table;
}

// ASCII only: a control word's name ends at the first byte that is not an ASCII letter, such as
// the '2' of \fs24.
bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Returns -1 for a non-hex byte. \'xx parsing stops at such a byte, and picture data skips it, so
// whitespace between hex pairs does no harm.
int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

struct Font {
    // The name as written in the font table, decoded to UTF-8 and trimmed of spaces at both ends.
    std::string name;
    int charset = 1;  // 1: the document's code page
};

// A picture being read. Its kind comes from the blip word, its bytes from hex or \bin data, and
// its size words are combined in endPicture.
struct PictureInProgress {
    enum class Kind { Unknown, Jpeg, Png, Other };
    Kind kind = Kind::Unknown;
    std::string bytes;
    // Holds -1 when no half byte is waiting. Otherwise a hex digit is kept here until its partner
    // arrives, even across control words or line ends.
    int highNibble = -1;
    // The scales are percentages; 100 means the goal size is used as given.
    long long widthGoal = 0, heightGoal = 0, scaleX = 100, scaleY = 100;
};

// Junk of nothing but '{' must not grow the state stack without bound; deeper groups share a state.
constexpr size_t kMaxDepth = 512;
// Word's own limits; more cells in a row spill into the last one.
constexpr size_t kMaxCells = 63;
constexpr size_t kMaxTabStops = 64;

// Built for a single call to run, which moves the finished document out.
class Parser {
  public:
    explicit Parser(std::string_view bytes) : s_(bytes) {}

    // Starts at the first '{'. Since parseRtf calls this only after looksLikeRtf, the stack gets
    // its first state there. Raw line ends are not text in RTF, so they are stepped over.
    RtfDocument run() {
        pos_ = s_.find('{');
        while (pos_ < s_.size() && !done_) {
            const char c = s_[pos_];
            if (c == '{') {
                openGroup();
                ++pos_;
            } else if (c == '}') {
                closeGroup();
                ++pos_;
            } else if (c == '\\') {
                controlWord();
            } else if (c == '\r' || c == '\n') {
                ++pos_;
            } else {
                plainBytes();
            }
        }
        // Input that ends before the document's closing brace still yields the paragraph and table
        // read so far.
        if (!done_ && !stack_.empty()) finish();
        return std::move(doc_);
    }

  private:
    State& top() { return stack_.back(); }

    void openGroup() {
        starPending_ = false;
        pendingSkip_ = 0;
        if (stack_.empty()) {
            stack_.emplace_back();
        } else if (stack_.size() >= kMaxDepth) {
            ++overflowDepth_;
        } else {
            stack_.push_back(stack_.back());
        }
    }

    // A group end bumps formatVersion_ because the restored state may format text differently. A
    // font entry without a closing ';' is finished here. A picture ends only when the group that
    // started it closes, not when a nested group inside it closes.
    void closeGroup() {
        starPending_ = false;
        pendingSkip_ = 0;
        if (overflowDepth_ > 0) {
            --overflowDepth_;
            return;
        }
        if (stack_.size() == 1) {
            // The document's own group has ended; whatever follows is not part of it.
            finish();
            done_ = true;
            return;
        }
        // Read before popping, because the destination of the group that is ending decides what to
        // finish.
        const Dest closed = top().dest;
        stack_.pop_back();
        ++formatVersion_;
        if (closed == Dest::FontTable && !fontName_.empty()) endFontName();
        if (closed == Dest::Picture && top().dest != Dest::Picture) endPicture();
    }

    // Bytes up to the next brace, backslash or line end.
    void plainBytes() {
        const Dest dest = top().dest;
        // Skipped and shape text is not scanned byte by byte. The position jumps to the next brace
        // or backslash, or to the end of the input when none follows.
        if (dest == Dest::Skip || dest == Dest::Shape) {
            pos_ = std::min(s_.find_first_of("{}\\", pos_), s_.size());
            return;
        }
        if (dest == Dest::Picture) {
            pictureHex();
            return;
        }
        // Line ends also end the span, because run skips them as non-text.
        size_t end = pos_;
        while (end < s_.size()) {
            const char c = s_[end];
            if (c == '{' || c == '}' || c == '\\' || c == '\r' || c == '\n') break;
            ++end;
        }
        chars(s_.substr(pos_, end - pos_));
        pos_ = end;
    }

    // Pairs hex digits into bytes; for example, "89 50" gives the bytes 0x89 and 0x50. Any non-hex
    // byte, such as a space or a line end, is skipped. For an Other picture the data is still
    // consumed but not kept.
    void pictureHex() {
        PictureInProgress& p = picture_;
        const bool keep = p.kind != PictureInProgress::Kind::Other;
        while (pos_ < s_.size()) {
            const char c = s_[pos_];
            if (c == '{' || c == '}' || c == '\\') break;
            ++pos_;
            const int v = hexValue(c);
            if (v < 0 || !keep) continue;
            if (p.highNibble < 0) {
                p.highNibble = v;
            } else {
                p.bytes += static_cast<char>((p.highNibble << 4) | v);
                p.highNibble = -1;
            }
        }
    }

    // Literal characters of the current code page, after a \u's fallback characters are dropped.
    void chars(std::string_view bytes) {
        if (pendingSkip_ > 0) {
            const size_t n = std::min<size_t>(pendingSkip_, bytes.size());
            pendingSkip_ -= static_cast<int>(n);
            bytes.remove_prefix(n);
        }
        if (bytes.empty()) return;
        // A \* applies only to the word right after it, so text in between cancels it.
        starPending_ = false;
        State& st = top();
        // In the colour table only ';' matters. Each one closes an entry made of the \red, \green
        // and \blue values seen since the previous ';'.
        if (st.dest == Dest::ColorTable) {
            for (char c : bytes)
                if (c == ';') endColor();
            return;
        }
        if (st.dest == Dest::FontTable) {
            for (char c : bytes) {
                if (c == ';') {
                    endFontName();
                } else {
                    // Font names are decoded with the charset of the font being defined.
                    fontName_ += rtf::byteToUtf8(codePageOf(defFont_), static_cast<unsigned char>(c));
                }
            }
            return;
        }
        // Hidden text is dropped, and so is text in any destination other than Text.
        if (st.dest != Dest::Text || st.hidden) return;
        std::string& out = currentRun().text;
        const CodePage page = textCodePage();
        for (char c : bytes) {
            const auto b = static_cast<unsigned char>(c);
            // Bytes from 0x80 up go through the code page. Control bytes below 0x20, other than
            // tab, are dropped, and other ASCII bytes are copied.
            if (b >= 0x80) {
                out += rtf::byteToUtf8(page, b);
            } else if (b >= 0x20 || b == '\t') {
                out += c;
            }
        }
    }

    // Text that is already UTF-8 (symbols, \u): it goes only where text goes.
    void emit(std::string_view utf8) {
        const State& st = top();
        if (st.dest == Dest::FontTable) fontName_ += utf8;
        if (st.dest != Dest::Text || st.hidden) return;
        currentRun().text += utf8;
    }

    void emitCodePoint(char32_t cp) {
        // Nothing is emitted for code point 0.
        if (cp == 0) return;
        std::string utf8;
        rtf::appendCodePoint(utf8, cp);
        emit(utf8);
    }

    // Parses \name, an optional '-', digits and one optional space, then hands the word to word. A
    // backslash followed by a non-letter is a control symbol. For example, "\li-360" gives the
    // name "li" and the parameter -360.
    void controlWord() {
        ++pos_;
        if (pos_ >= s_.size()) return;
        const char first = s_[pos_];
        if (!isLetter(first)) {
            ++pos_;
            controlSymbol(first);
            return;
        }
        const size_t start = pos_;
        while (pos_ < s_.size() && isLetter(s_[pos_])) ++pos_;
        // Names longer than 32 letters are cut short, so they match no known word.
        const std::string_view name = s_.substr(start, std::min<size_t>(pos_ - start, 32));
        bool negative = false;
        // A '-' counts as a sign only when a digit follows it.
        if (pos_ + 1 < s_.size() && s_[pos_] == '-' && isDigit(s_[pos_ + 1])) {
            negative = true;
            ++pos_;
        }
        bool hasParam = false;
        long long param = 0;
        while (pos_ < s_.size() && isDigit(s_[pos_])) {
            hasParam = true;
            // The value stops growing at 1,000,000,000, so it never overflows and later fits an
            // int.
            param = std::min(param * 10 + (s_[pos_] - '0'), 1'000'000'000LL);
            ++pos_;
        }
        // The single space that ends a word belongs to the word, not to the text.
        if (pos_ < s_.size() && s_[pos_] == ' ') ++pos_;
        word(name, hasParam, negative ? -param : param);
    }

    void controlSymbol(char c) {
        if (c == '\'') {
            int value = 0, digits = 0;
            while (digits < 2 && pos_ < s_.size() && hexValue(s_[pos_]) >= 0) {
                value = value * 16 + hexValue(s_[pos_]);
                ++pos_;
                ++digits;
            }
            if (digits == 0) return;
            const char byte = static_cast<char>(value);
            if (top().dest == Dest::Picture) return;
            chars(std::string_view(&byte, 1));
            return;
        }
        if (c == '*') {
            starPending_ = true;
            return;
        }
        // A backslash before a raw line end ends the paragraph, like \par.
        if (c == '\r' || c == '\n') {
            starPending_ = false;
            if (top().dest == Dest::Text) endParagraph(false);
            return;
        }
        starPending_ = false;
        if (pendingSkip_ > 0) {
            --pendingSkip_;
            return;
        }
        switch (c) {
            case '{':
            case '}':
            case '\\':
                // Escaped braces and backslashes are literal text.
                chars(std::string_view(&c, 1));
                break;
            case '~':
                emitCodePoint(0x00A0);
                break;
            case '_':
                emitCodePoint(0x2011);
                break;
            default:
                break;  // \- optional hyphen, \| and \: formula marks
        }
    }

    // The \* flag applies only to this word and is consumed first. \bin is handled before the skip
    // check, so its raw bytes are stepped over even in skipped groups, where a brace byte inside
    // them would otherwise open or close a group.
    void word(std::string_view name, bool hasParam, long long param) {
        const bool star = std::exchange(starPending_, false);
        State& st = top();
        const auto& words = knownWords();
        const auto it = words.find(name);
        if (it != words.end() && it->second.word == Word::Bin) {
            binary(hasParam ? param : 0);
            return;
        }
        if (st.dest == Dest::Skip) return;
        if (it == words.end()) {
            if (star)
                st.dest = Dest::Skip;
            else if (pendingSkip_ > 0)
                --pendingSkip_;
            return;
        }
        const WordInfo info = it->second;
        // A \* before a known word also skips the group, except for the destinations this reader
        // reads.
        if (star && info.word != Word::KeepDest && info.word != Word::Pict &&
            info.word != Word::ShapeInstruction && info.word != Word::FontTable &&
            info.word != Word::ColorTable) {
            st.dest = Dest::Skip;
            return;
        }
        if (info.word == Word::SkipDest) {
            st.dest = Dest::Skip;
            return;
        }
        if (pendingSkip_ > 0) {
            --pendingSkip_;
            return;
        }
        // controlWord caps param at plus or minus 1,000,000,000, so it fits an int.
        const int value = static_cast<int>(param);
        switch (st.dest) {
            case Dest::Text:
                textWord(st, info, hasParam, value);
                break;
            case Dest::FontTable:
                // Inside the font table, \fN selects the entry that the following \fcharset and
                // name text fill.
                if (info.word == Word::Font && hasParam) defFont_ = value;
                if (info.word == Word::Fcharset && hasParam) fonts_[defFont_].charset = value;
                if (info.word == Word::Unicode && hasParam) unicode(value);
                break;
            case Dest::ColorTable:
                // Components are truncated to a byte; for example, \red300 stores 44.
                if (info.word == Word::Red) color_.r = static_cast<unsigned char>(value);
                if (info.word == Word::Green) color_.g = static_cast<unsigned char>(value);
                if (info.word == Word::Blue) color_.b = static_cast<unsigned char>(value);
                if (info.word == Word::Red || info.word == Word::Green || info.word == Word::Blue)
                    colorGiven_ = true;
                break;
            case Dest::Picture:
                pictureWord(info.word, param);
                break;
            case Dest::Shape:
                // Inside a shape instruction only \pict matters; it switches this group to picture
                // data.
                if (info.word == Word::Pict) startPicture(st);
                break;
            case Dest::Skip:
                break;
        }
    }

    // Handles words in ordinary text. The flag on is true for a bare word or a nonzero parameter:
    // \b sets bold, and \b0 clears it.
    void textWord(State& st, const WordInfo& info, bool hasParam, int value) {
        const bool on = !hasParam || value != 0;
        ++formatVersion_;  // cheaper than tracking which words change the character format
        switch (info.word) {
            case Word::FontTable:
                st.dest = Dest::FontTable;
                break;
            case Word::ColorTable:
                st.dest = Dest::ColorTable;
                break;
            case Word::Pict:
                startPicture(st);
                break;
            case Word::ShapeInstruction:
                st.dest = Dest::Shape;
                break;
            case Word::Ansicpg:
                ansiPage_ = rtf::codePageOfAnsicpg(value);
                break;
            case Word::Deff:
                if (hasParam) defaultFont_ = value;
                break;
            case Word::Unicode:
                if (hasParam) unicode(value);
                break;
            case Word::UnicodeSkip:
                st.unicodeSkip = std::clamp(value, 0, 255);
                break;
            case Word::Plain:
                st.font = -1;
                st.halfPoints = 0;
                st.color = -1;
                // \plain resets character formatting, but not the paragraph format or the
                // destination.
                st.bold = st.italic = st.underline = st.hidden = false;
                break;
            case Word::Bold:
                st.bold = on;
                break;
            case Word::Italic:
                st.italic = on;
                break;
            case Word::Underline:
                st.underline = on;
                break;
            case Word::UnderlineNone:
                st.underline = false;
                break;
            case Word::Hidden:
                st.hidden = on;
                break;
            case Word::FontSize:
                // \fs24 gives 24 half points, which is 12 pt. The clamp caps the size at 1638 pt,
                // and a bare \fs means 24.
                st.halfPoints = hasParam ? std::clamp(value, 0, 3276) : 24;
                break;
            case Word::Font:
                if (hasParam) st.font = value;
                break;
            case Word::Color:
                // A bare \cf returns to the automatic colour.
                st.color = hasParam ? value : -1;
                break;
            case Word::Pard:
                // \pard also leaves the table, so later paragraphs go to the document unless
                // \intbl comes again.
                st.para = ParagraphFormat{};
                st.inTable = false;
                break;
            case Word::Par:
                endParagraph(false);
                break;
            case Word::Line:
                emit("\n");
                break;
            case Word::Tab:
                emit("\t");
                break;
            case Word::AlignLeft:
                st.para.align = Align::Left;
                break;
            case Word::AlignCenter:
                st.para.align = Align::Center;
                break;
            case Word::AlignRight:
                st.para.align = Align::Right;
                break;
            case Word::AlignJustify:
                st.para.align = Align::Justify;
                break;
            case Word::LeftIndent:
                st.para.leftIndentTwips = value;
                break;
            case Word::FirstIndent:
                st.para.firstLineIndentTwips = value;
                break;
            case Word::SpaceBefore:
                st.para.spaceBeforeTwips = value;
                break;
            case Word::SpaceAfter:
                st.para.spaceAfterTwips = value;
                break;
            case Word::TabStop:
                if (st.para.tabStopsTwips.size() < kMaxTabStops) st.para.tabStopsTwips.push_back(value);
                break;
            case Word::RowDefaults:
                // \trowd starts a new row definition, and its \cellx edges replace those of the
                // previous row.
                rowEdges_.clear();
                break;
            case Word::CellEdge:
                // Edges past kMaxCells are dropped, in line with the cell limit.
                if (rowEdges_.size() < kMaxCells) rowEdges_.push_back(value);
                break;
            case Word::InTable:
                st.inTable = true;
                break;
            case Word::Cell:
                endCell();
                break;
            case Word::NestedCell:
                // A nested cell ends a paragraph inside the current cell, so nested tables are
                // flattened into the outer cell's paragraphs.
                endParagraph(true);
                break;
            case Word::Row:
                endRow();
                break;
            case Word::Symbol:
                emitCodePoint(info.symbol);
                break;
            default:
                break;
        }
    }

    void unicode(int value) {
        char32_t cp = static_cast<char32_t>(value < 0 ? value + 65536 : value);
        if (cp >= 0xD800 && cp <= 0xDBFF) {
            highSurrogate_ = cp;
        } else if (cp >= 0xDC00 && cp <= 0xDFFF && highSurrogate_ != 0) {
            emitCodePoint(0x10000 + ((highSurrogate_ - 0xD800) << 10) + (cp - 0xDC00));
            highSurrogate_ = 0;
        } else {
            if (highSurrogate_ != 0) emitCodePoint(0xFFFD);
            highSurrogate_ = 0;
            emitCodePoint(cp);
        }
        pendingSkip_ = top().unicodeSkip;
    }

    void binary(long long count) {
        // \binN is clamped to the bytes that are left, so a large or negative N cannot move past
        // the end. The raw bytes go into a JPEG, PNG or not-yet-typed picture and are skipped
        // everywhere else.
        const size_t n =
            static_cast<size_t>(std::clamp<long long>(count, 0, static_cast<long long>(s_.size() - pos_)));
        if (top().dest == Dest::Picture && picture_.kind != PictureInProgress::Kind::Other)
            picture_.bytes.append(s_.substr(pos_, n));
        pos_ += n;
    }

    // Font table ----------------------------------------------------------------------------------------

    void endFontName() {
        // Trims spaces from both ends and stores the name under the font being defined. fonts_[]
        // creates the entry if \fN came without \fcharset.
        auto& name = fontName_;
        while (!name.empty() && name.back() == ' ') name.pop_back();
        const size_t lead = name.find_first_not_of(' ');
        fonts_[defFont_].name = lead == std::string::npos ? std::string() : name.substr(lead);
        name.clear();
    }

    CodePage codePageOf(int font) {
        // A font's charset picks the code page. Unknown fonts, and charsets with no mapping
        // (including the default 1), use the \ansicpg page.
        const auto it = fonts_.find(font);
        if (it != fonts_.end()) {
            if (auto page = rtf::codePageOfCharset(it->second.charset)) return *page;
        }
        return ansiPage_;
    }

    // Colour table --------------------------------------------------------------------------------------

    void endColor() {
        // An entry with no component words stays empty, which means automatic. A leading ';' in
        // the table therefore makes index 0 automatic.
        colors_.push_back(colorGiven_ ? std::optional<Rgb>(color_) : std::nullopt);
        color_ = Rgb{};
        colorGiven_ = false;
    }

    // Runs ----------------------------------------------------------------------------------------------

    CodePage textCodePage() {
        // Cached until formatVersion_ changes. When no \f is in effect, the \deff font's charset
        // decides.
        if (pageVersion_ != formatVersion_) {
            const int font = top().font >= 0 ? top().font : defaultFont_;
            page_ = codePageOf(font);
            pageVersion_ = formatVersion_;
        }
        return page_;
    }

    CharFormat currentFormat() {
        const State& st = top();
        CharFormat f;
        // Falls back to the \deff font. A font number with no table entry leaves the name empty.
        const auto font = fonts_.find(st.font >= 0 ? st.font : defaultFont_);
        if (font != fonts_.end()) f.font = font->second.name;
        // For example, 24 half points gives 12.0 pt.
        if (st.halfPoints > 0) f.pointSize = st.halfPoints / 2.0;
        f.bold = st.bold;
        f.italic = st.italic;
        f.underline = st.underline;
        // A \cf index outside the colour table leaves the colour automatic.
        if (st.color >= 0 && static_cast<size_t>(st.color) < colors_.size()) f.color = colors_[st.color];
        return f;
    }

    // Returns the run that text should be appended to. While formatVersion_ is unchanged, the open
    // run is reused without rebuilding the format. After a change the format is rebuilt and
    // compared, so "a{}b" still lands in one run: the group end bumps the version, but the format
    // stays equal. A different format, or no open run, starts a new run.
    Run& currentRun() {
        auto& content = paragraph_.content;
        if (runOpen_ && runVersion_ == formatVersion_) return std::get<Run>(content.back());
        CharFormat format = currentFormat();
        runVersion_ = formatVersion_;
        if (runOpen_) {
            Run& last = std::get<Run>(content.back());
            if (last.format == format) return last;
        }
        content.push_back(Run{{}, std::move(format)});
        runOpen_ = true;
        return std::get<Run>(content.back());
    }

    // Paragraphs and tables -----------------------------------------------------------------------------

    void endParagraph(bool inCell) {
        // The paragraph takes the format in effect when it ends. Its content is moved out and
        // cleared so the next paragraph starts empty. runOpen_ is reset so later text never joins
        // a run of the finished paragraph.
        const State& st = top();
        Paragraph p{st.para, std::move(paragraph_.content)};
        paragraph_.content.clear();
        runOpen_ = false;
        // Table paragraphs wait in cellParagraphs_ until \cell. A paragraph outside a table first
        // closes any pending table, so blocks keep document order.
        if (inCell || st.inTable) {
            cellParagraphs_.push_back(std::move(p));
            return;
        }
        closeTable();
        doc_.blocks.push_back(std::move(p));
    }

    void endCell() {
        endParagraph(true);
        // Beyond kMaxCells, the cell's paragraphs are appended to the last cell. kMaxCells is
        // above zero, so a last cell always exists at that point.
        if (row_.cells.size() < kMaxCells) {
            row_.cells.push_back(TableCell{std::move(cellParagraphs_)});
        } else {
            auto& last = row_.cells.back().paragraphs;
            std::move(cellParagraphs_.begin(), cellParagraphs_.end(), std::back_inserter(last));
        }
        cellParagraphs_.clear();
    }

    void endRow() {
        // Text after the last \cell of a row becomes one more cell.
        if (!paragraph_.content.empty() || !cellParagraphs_.empty()) endCell();
        // A row with no cells adds nothing.
        if (row_.cells.empty()) return;
        // Edges are copied, not moved, so they stay in place for the following rows until the next
        // \trowd.
        row_.cellRightEdgesTwips = rowEdges_;
        table_.rows.push_back(std::move(row_));
        row_ = TableRow{};
    }

    void closeTable() {
        // Leftover cell paragraphs and the open row are flushed first. A table with no rows adds
        // no block.
        if (!cellParagraphs_.empty()) {
            row_.cells.push_back(TableCell{std::move(cellParagraphs_)});
            cellParagraphs_.clear();
        }
        if (!row_.cells.empty()) endRow();
        if (table_.rows.empty()) return;
        doc_.blocks.push_back(std::move(table_));
        table_ = Table{};
    }

    void finish() {
        // An empty pending paragraph is not added, so a trailing \par leaves no extra blank
        // paragraph.
        if (!paragraph_.content.empty()) endParagraph(false);
        closeTable();
    }

    // Pictures ------------------------------------------------------------------------------------------

    void startPicture(State& st) {
        // Any earlier unfinished picture data is discarded.
        st.dest = Dest::Picture;
        picture_ = PictureInProgress{};
    }

    void pictureWord(Word w, long long value) {
        using Kind = PictureInProgress::Kind;
        switch (w) {
            case Word::JpegBlip:
                picture_.kind = Kind::Jpeg;
                break;
            case Word::PngBlip:
                picture_.kind = Kind::Png;
                break;
            case Word::OtherBlip:
                // Clearing the bytes also drops data already read under another kind.
                picture_.kind = Kind::Other;
                picture_.bytes.clear();
                break;
            case Word::PicWidthGoal:
                picture_.widthGoal = value;
                break;
            case Word::PicHeightGoal:
                picture_.heightGoal = value;
                break;
            case Word::PicScaleX:
                picture_.scaleX = value;
                break;
            case Word::PicScaleY:
                picture_.scaleY = value;
                break;
            default:
                break;
        }
    }

    static std::optional<int> scaledTwips(long long goal, long long scale) {
        // For example, \picwgoal2880 with \picscalex50 gives 1440 twips. A scale of zero or less
        // counts as 100. controlWord caps both inputs at 1,000,000,000, so the product fits a long
        // long.
        if (goal <= 0) return std::nullopt;
        if (scale <= 0) scale = 100;
        return static_cast<int>(std::min<long long>(goal * scale / 100, 1000000000));
    }

    void endPicture() {
        PictureInProgress p = std::move(picture_);
        picture_ = PictureInProgress{};
        using Kind = PictureInProgress::Kind;
        // Only JPEG and PNG pictures with data are kept.
        if ((p.kind != Kind::Jpeg && p.kind != Kind::Png) || p.bytes.empty()) return;
        // A shape's picture sits where the shape is anchored.
        if ((top().dest != Dest::Text && top().dest != Dest::Shape) || top().hidden) return;
        Picture pic;
        pic.kind = p.kind == Kind::Jpeg ? Picture::Kind::Jpeg : Picture::Kind::Png;
        pic.bytes = std::move(p.bytes);
        pic.widthTwips = scaledTwips(p.widthGoal, p.scaleX);
        pic.heightTwips = scaledTwips(p.heightGoal, p.scaleY);
        paragraph_.content.push_back(std::move(pic));
        // Text after the picture must start a new run, because content.back() is now a Picture
        // that currentRun cannot use as a run.
        runOpen_ = false;
    }

    // The parser reads through this view during run, so the caller's bytes must outlive that call.
    std::string_view s_;
    size_t pos_ = 0;
    // Set once the outer group closes; any bytes after it are ignored.
    bool done_ = false;
    std::vector<State> stack_;
    // Groups opened past kMaxDepth that have not closed yet.
    size_t overflowDepth_ = 0;
    // Set by \* and cleared by the next token, so it applies only to the word right after it.
    bool starPending_ = false;
    int pendingSkip_ = 0;  // fallback characters still to drop after a \u
    char32_t highSurrogate_ = 0;

    // The code page for fonts whose charset has no mapping. It is Windows-1251 until \ansicpg
    // gives another value.
    CodePage ansiPage_ = CodePage::Cp1251;
    // Comes from \deff; used when no \f is in effect.
    int defaultFont_ = 0;
    std::unordered_map<int, Font> fonts_;
    int defFont_ = 0;  // the font being defined in the font table
    std::string fontName_;
    // Indexed by \cf; an empty entry means the automatic colour.
    std::vector<std::optional<Rgb>> colors_;
    // Components of the colour table entry being read. colorGiven_ records whether any of them was
    // set.
    Rgb color_;
    bool colorGiven_ = false;

    unsigned formatVersion_ = 1;  // changes whenever the character format may have changed
    // The formatVersion_ value at which currentRun last built a format.
    unsigned runVersion_ = 0;
    // The formatVersion_ value at which textCodePage last computed page_.
    unsigned pageVersion_ = 0;
    CodePage page_ = CodePage::Cp1251;
    bool runOpen_ = false;  // the paragraph's last piece is a run that may still grow

    PictureInProgress picture_;
    Paragraph paragraph_;
    // Paragraphs of the cell being filled, waiting for \cell or the end of the table.
    std::vector<Paragraph> cellParagraphs_;
    TableRow row_;
    // The \cellx edges of the current row definition, copied into each row that ends under it.
    std::vector<int> rowEdges_;
    Table table_;
    RtfDocument doc_;
};

// Handles input that is not RTF. Each line from parsePlainList becomes a paragraph with one
// unformatted run converted by text::toUtf8, and an empty line becomes an empty paragraph.
RtfDocument plainTextDocument(std::string_view bytes) {
    RtfDocument doc;
    for (const std::string& line : text::parsePlainList(bytes)) {
        Paragraph p;
        if (!line.empty()) p.content.push_back(Run{text::toUtf8(line), {}});
        doc.blocks.push_back(std::move(p));
    }
    return doc;
}

}  // namespace

bool looksLikeRtf(std::string_view bytes) {
    // Leading whitespace is allowed. Empty or all-whitespace input does not count as RTF.
    const size_t start = bytes.find_first_not_of(" \t\r\n\f\v");
    return start != std::string_view::npos && bytes.substr(start).starts_with("{\\rtf");
}

RtfDocument parseRtf(std::string_view bytes) {
    if (!looksLikeRtf(bytes)) return plainTextDocument(bytes);
    return Parser(bytes).run();
}

}  // namespace brenvoll::browser
