#include "core/browser/PageLimits.h"

#include <string>
#include <variant>
#include <vector>

namespace brenvoll::browser {
namespace {

// unbroken: the characters without a break before text in its paragraph; the count goes on.
void breakLongText(std::string& text, size_t& unbroken) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const bool breaks = c == ' ' || c == '\t' || c == '\n';
        // Only between two characters: a UTF-8 sequence stays whole.
        const bool startsCharacter = (static_cast<unsigned char>(c) & 0xC0) != 0x80;
        if (!breaks && startsCharacter && unbroken >= kLongestUnbrokenText) {
            if (out.empty()) out.assign(text, 0, i);
            out += '\n';
            unbroken = 0;
        }
        unbroken = breaks ? 0 : unbroken + 1;
        if (!out.empty()) out += c;
    }
    if (!out.empty()) text = std::move(out);
}

// Counts what is shown and cuts the page where it is full.
class Budget {
  public:
    // Whether another paragraph may be shown; once not, the page is cut there.
    bool roomForParagraph() {
        if (paragraphs_ >= kMostShownParagraphs || text_ >= kMostShownText) cut_ = true;
        return !cut_;
    }
    // Keeps the paragraph, its end cut off when the text is full.
    void fit(Paragraph& p) {
        ++paragraphs_;
        size_t unbroken = 0;  // the reader may cut one stretch of text into several runs
        for (size_t k = 0; k < p.content.size(); ++k) {
            if (text_ >= kMostShownText) {
                p.content.resize(k);
                cut_ = true;
                return;
            }
            if (auto* run = std::get_if<Run>(&p.content[k])) {
                breakLongText(run->text, unbroken);
                const size_t room = kMostShownText - text_;
                if (run->text.size() > room) {
                    run->text.resize(characterStart(run->text, room));
                    text_ = kMostShownText;
                    cut_ = true;
                } else {
                    text_ += run->text.size();
                }
            } else {
                text_ += kPictureWeight;
            }
        }
    }
    bool cut() const { return cut_; }

  private:
    // The last character start at or before at.
    static size_t characterStart(const std::string& text, size_t at) {
        while (at > 0 && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) --at;
        return at;
    }

    size_t text_ = 0;
    size_t paragraphs_ = 0;
    bool cut_ = false;
};

void fitTable(Table& table, Budget& budget) {
    for (size_t r = 0; r < table.rows.size(); ++r) {
        for (TableCell& cell : table.rows[r].cells) {
            size_t kept = 0;
            while (kept < cell.paragraphs.size() && !budget.cut() && budget.roomForParagraph())
                budget.fit(cell.paragraphs[kept++]);
            cell.paragraphs.resize(kept);
        }
        if (budget.cut()) {
            table.rows.resize(r + 1);
            return;
        }
    }
}

}  // namespace

void fitForShowing(RtfDocument& doc) {
    Budget budget;
    size_t kept = 0;
    for (; kept < doc.blocks.size() && budget.roomForParagraph(); ++kept) {
        if (auto* p = std::get_if<Paragraph>(&doc.blocks[kept])) {
            budget.fit(*p);
        } else {
            fitTable(std::get<Table>(doc.blocks[kept]), budget);
        }
        if (budget.cut()) {
            ++kept;
            break;
        }
    }
    if (!budget.cut()) return;
    doc.blocks.resize(kept);
    Paragraph note;
    CharFormat bold;
    bold.bold = true;
    note.content.push_back(Run{std::string(kPageCutNote), bold});
    doc.blocks.push_back(std::move(note));
}

}  // namespace brenvoll::browser
