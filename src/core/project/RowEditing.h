#pragma once
// The "Строка:" buttons and the comment and note panels: operations on the current row of the project.
#include <optional>
#include <string>
#include <string_view>

#include "core/controls/ControlStates.h"
#include "core/ports/Ports.h"
#include "core/project/ProjectLists.h"
#include "core/project/SpecMesDialog.h"

namespace brenvoll::store {
class CatalogStore;
}

namespace brenvoll::project {

inline constexpr size_t kCommentMaxLength = 80;
inline constexpr size_t kNoteMaxLength = 60;

// What the project tab shows besides the lists. Lives as long as the program.
struct EditingState {
    // Declares the two panels hidden with empty fields.
    EditingState();

    std::optional<Row> clipboard;  // none until the first copy or cut
    // By control name (texts Windows-1251): the comment panel Panel_Input_Koment with its field EdKoment (at
    // most 80 characters) and Kol_Simv, the running count of the field's characters; the note panel
    // Panel_Input_Prim with its field EdPrim (at most 60 characters).
    controls::ControlStates controls;
};

// A click on a line: it becomes the current row and its note is loaded into the note field.
void clickRow(ProjectLists& project, EditingState& state, size_t row);

// Each of these does nothing without a current row; paste and append also need a copied row.
void deleteRow(ProjectLists& project);
void cutRow(ProjectLists& project, EditingState& state);
void copyRow(const ProjectLists& project, EditingState& state);
void pasteRow(ProjectLists& project, const EditingState& state);            // before the current row
void appendClipboardRow(ProjectLists& project, const EditingState& state);  // at the end

// "Изменить кол" in steps: begin shows the dialog in its quantity mode; apply is its "OK", cancel its
// "Отмена". Apply with an empty count keeps the old quantity; a length that is no number throws
// ConversionError and a metre product without a usable piece length is refused with a message, the row
// unchanged either way. Both steps close the dialog and hide the quantity controls.
bool beginChangeQuantity(const ProjectLists& project, SpecMesDialog& dialog);
void applyChangeQuantity(ProjectLists& project, const store::CatalogStore& catalog, SpecMesDialog& dialog,
                         Prompter& prompter);
void cancelChangeQuantity(SpecMesDialog& dialog);

// A quantity typed for a row (the dialog's field, or the table's cell): a length for a metre product, raised
// to whole pieces, and a count otherwise; with the same checks as "Изменить кол".
void changeRowQuantity(ProjectLists& project, const store::CatalogStore& catalog, size_t row,
                       std::string_view typed, Prompter& prompter);
// A note typed into the table's cell: kept flat and cut to 60 characters like the note panel's; an empty one
// clears the note, as a cleared cell says.
void changeRowNote(ProjectLists& project, size_t row, std::string typed);
// Whether the table offers the row's quantity and note for editing in place: product rows only (a comment
// row is one line across the table).
bool editableInPlace(const ProjectLists& project, size_t row);

// "Найти в Кат": the first node in tree order whose text contains the current row's name; the caller shows
// it.
std::optional<int> findInCatalog(const ProjectLists& project, const store::CatalogStore& catalog);

// Comment panel.
void openCommentPanel(EditingState& state);
void setCommentText(EditingState& state, std::string text);  // cut to 80 characters
void addComment(ProjectLists& project, const EditingState& state);
void closeCommentPanel(EditingState& state);

// Note panel.
void openNotePanel(const ProjectLists& project, EditingState& state);
void setNoteText(EditingState& state, std::string text);  // cut to 60 characters
void addNote(ProjectLists& project, const EditingState& state);
void closeNotePanel(EditingState& state);

}  // namespace brenvoll::project
