#pragma once
// "Добавить в проект": the product card's row goes into the project, or its quantity onto a row of that code.
#include <string>

#include "core/ports/Ports.h"
#include "core/project/ProjectLists.h"

namespace brenvoll::store {
class CatalogStore;
}

namespace brenvoll::project {

// The card's texts as the card shows them (Windows-1251).
struct CardFields {
    std::string code;      // Label_Cod
    std::string code1;     // Label_Cod1
    std::string name;      // Label_Name
    std::string unit;      // Label_EdIzm
    std::string absIndex;  // Label_AbsIndex
    std::string count;     // Edit_Kol, for "Шт" and "Рул"
    std::string length;    // Ed_Input_Db, for "М"
};

// What became of the card's product; the card shows it on its add button.
enum class AddOutcome {
    NothingTaken,  // a check failed: the card stays as it is
    Declined,      // the user answered No for the last row of the code: the normal picture
    Added,         // a new row or a merge: the added-state picture, the count emptied
};

// Checks the card, asks about every row of the same code and adds or merges. A quantity that is not a number
// throws ConversionError before anything changes.
AddOutcome addFromCard(ProjectLists& project, const store::CatalogStore& catalog, const CardFields& card,
                       Prompter& prompter);

}  // namespace brenvoll::project
