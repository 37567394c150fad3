/*
 * Drives the search panel: a choice in the code or name picker shows that product, and a keyword
 * search either steps to one hit per press or lists every hit as result rows. Each area's entries
 * are searched through a KeywordIndex that is built on first use and dropped by catalogLoaded.
 * SeqSearchPos_ is the 1-based entry where the next stepping press resumes; a new keyword and
 * RestartStepping set it back to 1. TV_Poisk_ and TV_Poisk_Virt_ are filled row for row, and
 * resultsVersion_ grows each time they are emptied.
 */
#include "core/search/KeywordSearch.h"

#include "core/store/Units.h"

#include <algorithm>

#include "core/store/CatalogStore.h"
#include "core/text/Cp1251.h"
#include "core/text/Fields.h"

namespace brenvoll::search {

using store::List;

Search::Search(const store::CatalogStore& store, browser::Browser& browser, Pickers& pickers,
               Prompter& prompter)
    : store_(store), browser_(browser), pickers_(pickers), prompter_(prompter) {}

void Search::setKeyword(const std::string& keyword) {
    // An unchanged text keeps SeqSearchPos_, so pressing search again continues from the last hit
    // instead of restarting.
    if (keyword == keyword_) return;
    keyword_ = keyword;
    SeqSearchPos_ = 1;
}

void Search::keywordTyped(std::string_view utf8) {
    const auto keyword = text::fromUtf8(utf8);
    if (!keyword) {
        prompter_.message(text::w("Ключевое слово может содержать только символы кодировки Windows-1251 !"));
        return;
    }
    setKeyword(*keyword);
}

void Search::catalogLoaded() {
    // Only the indexes are dropped; index() rebuilds each one from the reloaded list when a search
    // next uses that area.
    for (auto& index : indexes_) index.reset();
}

void Search::clearResults() {
    ++resultsVersion_;
    TV_Poisk_.clear();
    TV_Poisk_Virt_.clear();
    resultsShown_ = false;
    returnShown_ = false;
}

void Search::PickCode() {
    clearResults();
    treeKeepsHighlight_ = true;
    const std::string code = pickers_.codes.text();
    // A code that no product has, or an empty one, falls back to the node the browser is already
    // on.
    const int i = store_.FindByCode(code).value_or(browser_.CurAbsIndex());
    browser_.selectTreeNode(i);
    // The page shown is that of the last node carrying the product's name; the tree keeps node i selected
    // and the card keeps the picked code.
    const int j = store_.FindNodeByCaption(store_.Entry(List::TV_Name, i)).value_or(i);
    browser_.ShowNode(j, {.articleCode = code});
}

void Search::PickName() {
    clearResults();
    treeKeepsHighlight_ = true;
    const auto i = store_.FindNodeByCaption(pickers_.names.text());
    // An unmatched or empty name leaves the browser where it was, with the results already
    // cleared.
    if (!i) return;
    browser_.selectAndShow(*i);
}

void Search::SearchKeyword() {
    // Both messages can appear for one press, since the return comes only after both checks.
    if (!area_) prompter_.message(text::w("Выберите область поиска !"));
    if (keyword_.empty()) prompter_.message(text::w("Введите ключевое слово!"));
    if (!area_ || keyword_.empty()) return;
    // Unlike clearResults, resultsShown_ and returnShown_ are left for stepToNextHit or listHits
    // to set.
    ++resultsVersion_;
    TV_Poisk_.clear();
    TV_Poisk_Virt_.clear();
    if (mode_ == Mode::Stepping)
        stepToNextHit();
    else
        listHits();
}

const store::EntryList& Search::areaList(Area area) const {
    switch (area) {
        case Area::Code:
            return store_.list(List::TV_Cod);
        case Area::Code1:
            return store_.list(List::TV_Cod1);
        case Area::Name:
            break;
    }
    // Area::Name breaks out to this return, which also serves any value the switch does not list.
    return store_.list(List::TV_Name);
}

const KeywordIndex& Search::index(Area area) {
    // The slot is picked by the Area's value (Name 0, Code 1, Code1 2), one slot for each of the
    // three areas.
    auto& slot = indexes_[static_cast<size_t>(area)];
    if (!slot) slot = std::make_unique<KeywordIndex>(areaList(area));
    return *slot;
}

void Search::stepToNextHit() {
    resultsShown_ = false;
    browser_.card().addPicture = browser::AddButtonPicture::Normal;
    const Area area = *area_;
    const KeywordIndex& entries = index(area);
    const KeywordIndex::Keyword keyword(entries, keyword_);
    // Examine entry SeqSearchPos - 1 onwards; the index skips the entries without the keyword.
    while (SeqSearchPos_ >= 1 && static_cast<size_t>(SeqSearchPos_) <= entries.size()) {
        const auto k = entries.nextContaining(static_cast<size_t>(SeqSearchPos_ - 1), keyword);
        if (!k) {
            // No more hits: the position is parked one past the end so that later presses stop at
            // the loop test.
            SeqSearchPos_ = static_cast<int>(entries.size()) + 1;
            return;
        }
        const int hit = static_cast<int>(*k);
        // Past the examined entry before showing it, so that a page that fails to show is not found again.
        SeqSearchPos_ = hit + 2;
        // In the Name area an entry with an empty TV_Izm unit is not a product, so it is passed
        // over and the loop searches on from the next entry.
        if (area == Area::Name && store_.Entry(List::TV_Izm, hit).empty()) continue;
        // Code and Code1 hits both put the entry's TV_Cod text in the code picker; show selects
        // nothing when no picker item equals it.
        if (area == Area::Name)
            pickers_.names.show(store_.Entry(List::TV_Name, hit));
        else
            pickers_.codes.show(store_.Entry(List::TV_Cod, hit));
        browser_.selectTreeNode(hit);
        browser_.ShowNode(hit, {.cardFilledForHeading = true});
        return;
    }
}

void Search::listHits() {
    resultsShown_ = true;
    returnShown_ = true;
    browser_.card().addPicture = browser::AddButtonPicture::Normal;
    const KeywordIndex& entries = index(*area_);
    const KeywordIndex::Keyword keyword(entries, keyword_);
    const std::string& pieces = store::unitPieces();
    const std::string& metres = store::unitMetres();
    for (auto k = entries.nextContaining(0, keyword); k; k = entries.nextContaining(*k + 1, keyword)) {
        const int hit = static_cast<int>(*k);
        const std::string_view unit = store_.Entry(List::TV_Izm, hit);
        // Only entries measured in pieces or metres become rows; any other unit, and an empty one,
        // is left out.
        if (unit != pieces && unit != metres) continue;
        const std::string_view name = store_.Entry(List::TV_Name, hit);
        const std::string_view code = store_.Entry(List::TV_Cod, hit);
        std::string row;
        // Each row is the code padded with blanks to kResultCodeWidth, then the name: code "A12"
        // gets 17 blanks so the name starts at position 20, while a code of 20 characters or more
        // gets no blanks.
        row.reserve(std::max(code.size(), kResultCodeWidth) + name.size());
        row.append(code);
        if (code.size() < kResultCodeWidth) row.append(kResultCodeWidth - code.size(), ' ');
        row.append(name);
        // TV_Poisk_ keeps the name alone; row k of both lists is the same hit.
        TV_Poisk_.emplace_back(name);
        TV_Poisk_Virt_.push_back(std::move(row));
    }
}

void Search::OpenResult(std::optional<int> row) {
    // A missing, negative or out-of-range row does nothing.
    if (!row || *row < 0 || static_cast<size_t>(*row) >= TV_Poisk_Virt_.size()) return;
    browser_.card().addPicture = browser::AddButtonPicture::Normal;
    // The first kResultCodeWidth characters with blanks trimmed give back the code; when no
    // product has it, the node the browser is on is shown again.
    const std::string code = text::trimBlanks(
        std::string_view(TV_Poisk_Virt_[static_cast<size_t>(*row)]).substr(0, kResultCodeWidth));
    const int k = store_.FindByCode(code).value_or(browser_.CurAbsIndex());
    browser_.ShowNode(k, {.cardFilledForHeading = true, .emptyMetres = false});
}

void Search::ReturnToContents() {
    // The result lists are kept; only the flags that show them in place of the contents tree are
    // cleared.
    resultsShown_ = false;
    returnShown_ = false;
}

}  // namespace brenvoll::search
