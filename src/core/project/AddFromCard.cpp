/*
 * Adds the product card to the project. First it checks that a product is chosen and that the
 * quantity is not zero for the unit. Then it makes the quantity's text: metres go through
 * roundToPieces with the catalog's piece length, counts are formatted whole. Next it asks about
 * every project row with the same code, and finally it either merges the quantity into the chosen
 * row or appends a new row. The project changes only in that last step, so NothingTaken and
 * Declined leave it untouched.
 */
#include "core/project/AddFromCard.h"

#include <optional>

#include "core/store/CatalogStore.h"
#include "core/text/Cp1251.h"
#include "core/text/Errors.h"
#include "core/text/Fields.h"
#include "core/text/Quantity.h"

namespace brenvoll::project {
namespace {

struct Quantity {
    std::string text;        // goes into the row
    std::string asked;       // shown in the merge question
    double metres = 0;       // for "М"
    std::int64_t count = 0;  // for "Шт" and "Рул"
};

// rowQuantity is the quantity the row already holds; asked is the quantity about to be added.
std::string mergeQuestion(std::string_view rowQuantity, std::string_view unit, std::string_view asked) {
    return text::w("В проекте уще есть  ") + std::string(rowQuantity) + "  " + std::string(unit) +
           text::w(".   Добавить ещё  ") + std::string(asked) + " ?";
}

}  // namespace

AddOutcome addFromCard(ProjectLists& project, const store::CatalogStore& catalog, const CardFields& card,
                       Prompter& prompter) {
    // A unit that is neither metres nor counted passes no check, so its card is never taken.
    const bool metres = card.unit == unitMetres();
    const bool counted = isCountedUnit(card.unit);

    double length = 0;
    // An empty length stays 0, so it leads to the non-zero message and not to a conversion error.
    if (metres && !text::trimBlanks(card.length).empty()) length = text::parseReal(card.length);
    // A count made only of zeros (or of no digits) would add an empty position, so it counts as zero too.
    const std::int64_t count = counted ? text::readCount(card.count) : 0;
    const bool lengthZero = length == 0;
    const bool countZero = card.count.empty() || card.count == "0" || count == 0;

    const std::string nonZero = text::w("Задайте отличное от нуля количество !");
    // Every failed check shows its own box, so a card with no name and a zero quantity shows two
    // messages before returning NothingTaken.
    if (card.name.empty()) prompter.message(text::w("Выберите продукт !"));
    if (metres && lengthZero) prompter.message(nonZero);
    if (counted && countZero) prompter.message(nonZero);
    const bool taken = !card.name.empty() && ((metres && !lengthZero) || (counted && !countZero));
    if (!taken) return AddOutcome::NothingTaken;

    Quantity q;
    if (metres) {
        const int absIndex = static_cast<int>(text::parseWhole(card.absIndex));
        const auto piece = pieceLength(catalog, absIndex);
        // Without a piece length from the catalog, metres cannot be rounded, so nothing is added.
        if (!piece) {
            prompter.message(noPieceLengthMessage());
            return AddOutcome::NothingTaken;
        }
        q.metres = roundToPieces(length, *piece);
        q.text = text::formatReal(q.metres);
        q.asked = q.text;
    } else {
        q.count = count;
        q.text = text::formatWhole(count);
        // The text for the row is formatWhole's rendering of the count, while the question repeats
        // the typed digits, for example "007".
        q.asked = card.count;  // the digits as typed, leading zeros included
    }

    // Every row of the code is asked in list order; the last answer decides.
    std::optional<int> target;
    const auto matches = project.rowsWithCode(card.code);
    // Each answer overrides the previous one. With two rows, Yes then No leads to Declined; No
    // then Yes merges into the second row.
    for (int r : matches) {
        const bool yes = prompter.ask(mergeQuestion(project.at(Column::TVW_Kol, r), card.unit, q.asked));
        target = yes ? std::optional<int>(r) : std::nullopt;
    }
    // If rows with the code exist and the last answer is No, no new row is appended either. With
    // no such rows, the code goes straight to append.
    if (!matches.empty() && !target) return AddOutcome::Declined;

    if (target) {
        const std::string& held = project.at(Column::TVW_Kol, static_cast<size_t>(*target));
        const std::string sum =
            metres ? text::formatReal(text::parseReal(held) + q.metres) : text::addToWholeText(held, q.count);
        project.setQuantityAndLine(static_cast<size_t>(*target), sum,
                                   composeDisplayLine(card.code, card.name, sum, card.unit));
    } else {
        // A new row goes to the end of the list, with its last field empty.
        project.append(Row{composeDisplayLine(card.code, card.name, q.text, card.unit), card.code, card.code1,
                           card.name, q.text, card.unit, card.absIndex, ""});
    }
    return AddOutcome::Added;
}

}  // namespace brenvoll::project
