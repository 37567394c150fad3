/*
 * Edits the project tab's rows: selection, cut, copy and paste through the clipboard in
 * EditingState, quantity changes through SpecMesDialog, and notes and comments typed into panels
 * whose control state EditingState.controls holds. A quantity in metres is rounded to whole pieces
 * of the row's catalog product; any other is read as a count. Typed notes and comments are
 * flattened and cut to their maximum length before they are stored or shown.
 */
#include "core/project/RowEditing.h"

#include "core/store/CatalogStore.h"
#include "core/text/Fields.h"
#include "core/text/Quantity.h"

namespace brenvoll::project {
namespace {

// Entries are lines of list files: a typed tab or line break would split or shift them there.
std::string flatText(std::string text, size_t maxLength) {
    // "a\tb\nc" becomes "a b c"; the text is then cut to maxLength bytes.
    for (char& c : text)
        if (c == '\t' || c == '\r' || c == '\n') c = ' ';
    if (text.size() > maxLength) text.resize(maxLength);
    return text;
}

// A cell left as it was is no change: the project stays unmodified.
void setQuantityIfChanged(ProjectLists& project, size_t row, std::string quantity) {
    if (quantity != project.at(Column::TVW_Kol, row)) project.setQuantity(row, std::move(quantity));
}

void endQuantityMode(SpecMesDialog& dialog) {
    dialog.hideQuantityControls();
    dialog.close();
}

}  // namespace

EditingState::EditingState() {
    // Both input panels start hidden, and the count "0" matches the empty comment.
    for (const char* panel : {"Panel_Input_Koment", "Panel_Input_Prim"})
        controls.declare(panel, {.visible = false});
    controls.declare("EdKoment", {.text = std::string()});
    controls.declare("Kol_Simv", {.text = std::string("0")});
    controls.declare("EdPrim", {.text = std::string()});
}

void clickRow(ProjectLists& project, EditingState& state, size_t row) {
    project.select(row);
    if (auto i = project.current()) state.controls.setText("EdPrim", project.at(Column::TVW_Prim, *i));
}

void deleteRow(ProjectLists& project) {
    if (auto i = project.current()) project.remove(*i);
}

void cutRow(ProjectLists& project, EditingState& state) {
    if (auto i = project.current()) {
        // The row is copied to the clipboard before it is removed.
        state.clipboard = project.row(*i);
        project.remove(*i);
    }
}

void copyRow(const ProjectLists& project, EditingState& state) {
    if (auto i = project.current()) state.clipboard = project.row(*i);
}

void pasteRow(ProjectLists& project, const EditingState& state) {
    if (auto i = project.current(); i && state.clipboard) project.insert(*i, *state.clipboard);
}

void appendClipboardRow(ProjectLists& project, const EditingState& state) {
    // A current row is required, but the clipboard row goes to the end, not at it.
    if (project.current() && state.clipboard) project.append(*state.clipboard);
}

bool beginChangeQuantity(const ProjectLists& project, SpecMesDialog& dialog) {
    auto i = project.current();
    if (!i) return false;
    dialog.show(SpecMesMode::Quantity);
    // The metres controls are shown only when the row's unit is metres.
    dialog.showQuantityControls(project.at(Column::TVW_Izm, *i) == unitMetres());
    return true;
}

void applyChangeQuantity(ProjectLists& project, const store::CatalogStore& catalog, SpecMesDialog& dialog,
                         Prompter& prompter) {
    // The destructor ends quantity mode on every way out, including the early return and an
    // exception from changeRowQuantity.
    struct Ending {
        SpecMesDialog& dialog;
        ~Ending() { endQuantityMode(dialog); }
    } ending{dialog};

    auto i = project.current();
    if (!i) return;
    const bool metres = project.at(Column::TVW_Izm, *i) == unitMetres();
    // The typed text is read from the control that matches the row's unit.
    changeRowQuantity(project, catalog, *i, dialog.controls.text(metres ? "Mask_IzmKol" : "Ed_IzmKol"),
                      prompter);
}

void changeRowQuantity(ProjectLists& project, const store::CatalogStore& catalog, size_t row,
                       std::string_view typed, Prompter& prompter) {
    if (project.at(Column::TVW_Izm, row) == unitMetres()) {
        const double length = text::parseReal(typed);
        const int absIndex = static_cast<int>(text::parseWhole(project.at(Column::TVW_AbsIndex, row)));
        // Without a piece length from the catalog, a message is shown and the quantity stays.
        const auto piece = pieceLength(catalog, absIndex);
        if (!piece) {
            prompter.message(noPieceLengthMessage());
            return;
        }
        setQuantityIfChanged(project, row, text::formatReal(roundToPieces(length, *piece)));
    } else {
        // An empty count would leave a quantity nothing can read later; the old one stays.
        bool hasDigit = false;
        for (char c : typed) hasDigit = hasDigit || (c >= '0' && c <= '9');
        if (!hasDigit) return;
        // The typed count is read and written back in whole form, so only a changed value modifies
        // the project.
        setQuantityIfChanged(project, row, text::formatWhole(text::readCount(typed)));
    }
}

void changeRowNote(ProjectLists& project, size_t row, std::string typed) {
    std::string note = flatText(std::move(typed), kNoteMaxLength);
    if (note != project.at(Column::TVW_Prim, row)) project.setNote(row, std::move(note));
}

bool editableInPlace(const ProjectLists& project, size_t row) {
    // A comment row, or an index past the end, is not editable in place.
    return row < project.size() && project.at(Column::TVW_Cod, row) != kCommentCode;
}

void cancelChangeQuantity(SpecMesDialog& dialog) {
    endQuantityMode(dialog);
}

std::optional<int> findInCatalog(const ProjectLists& project, const store::CatalogStore& catalog) {
    auto i = project.current();
    if (!i) return std::nullopt;
    const std::string& name = project.at(Column::TVW_Name, *i);
    // An empty name would be found in every node, so it finds nothing.
    if (name.empty()) return std::nullopt;
    // Node indices follow depth-first order, which is tree order.
    const auto& nodes = catalog.nodes();
    for (size_t k = 0; k < nodes.size(); ++k)
        if (nodes[k].text.find(name) != std::string::npos) return static_cast<int>(k);
    return std::nullopt;
}

void openCommentPanel(EditingState& state) {
    state.controls.hide("Panel_Input_Prim");
    state.controls.show("Panel_Input_Koment");
}

void setCommentText(EditingState& state, std::string text) {
    std::string comment = flatText(std::move(text), kCommentMaxLength);
    // The count shows bytes after the cut, so it never exceeds kCommentMaxLength.
    state.controls.setText("Kol_Simv", std::to_string(comment.size()));
    state.controls.setText("EdKoment", std::move(comment));
}

void addComment(ProjectLists& project, const EditingState& state) {
    // The comment is appended at the end whether or not a row is current.
    project.append(commentRow(state.controls.text("EdKoment")));
}

void closeCommentPanel(EditingState& state) {
    state.controls.hide("Panel_Input_Koment");
}

void openNotePanel(const ProjectLists& project, EditingState& state) {
    auto i = project.current();
    if (!i) return;
    // Only one input panel is shown at a time.
    state.controls.hide("Panel_Input_Koment");
    state.controls.show("Panel_Input_Prim");
    state.controls.setText("EdPrim", project.at(Column::TVW_Prim, *i));
}

void setNoteText(EditingState& state, std::string text) {
    state.controls.setText("EdPrim", flatText(std::move(text), kNoteMaxLength));
}

void addNote(ProjectLists& project, const EditingState& state) {
    const std::string& note = state.controls.text("EdPrim");
    // An empty note is not stored here, while changeRowNote stores any changed text, the empty one
    // included.
    if (auto i = project.current(); i && !note.empty()) project.setNote(*i, note);
}

void closeNotePanel(EditingState& state) {
    state.controls.hide("Panel_Input_Prim");
}

}  // namespace brenvoll::project
