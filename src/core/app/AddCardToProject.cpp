/*
 * Reads the product card's shown fields, passes them to addFromCard with the project and the
 * store, and sets the card's add-button state from the outcome.
 */
#include "core/app/AddCardToProject.h"

#include "core/project/AddFromCard.h"

namespace brenvoll::app {

void addCardToProject(Workspace& workspace, Prompter& prompter) {
    browser::ProductCard& card = workspace.browser.card();
    // The fields are read in the order project::CardFields declares them: code, second code, name,
    // unit, absolute index, count, and the input field.
    const project::CardFields fields{
        card.text("Label_Cod"), card.text("Label_Cod1"), card.text("Label_Name"), card.text("Label_EdIzm"),
        card.Label_AbsIndex,    card.text("Edit_Kol"),   card.text("Ed_Input_Db")};
    const project::ProjectStep step(workspace.project);
    // Only Added and Declined change the card; NothingTaken leaves it exactly as it was.
    switch (project::addFromCard(workspace.project, workspace.store, fields, prompter)) {
        case project::AddOutcome::Added:
            card.markAdded();
            break;
        case project::AddOutcome::Declined:
            card.addPicture = browser::AddButtonPicture::Normal;
            break;
        case project::AddOutcome::NothingTaken:
            break;
    }
}

}  // namespace brenvoll::app
