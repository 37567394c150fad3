/*
 * Holds the visible state of one dialog that several commands reuse, and switches which controls
 * appear for each mode. The constructor declares every control hidden. show() then makes a mode's
 * controls visible from the tables below and sets the focus. close() hides the file-mode controls
 * and empties the name list. The quantity controls are switched on and off only by
 * showQuantityControls and hideQuantityControls. The mode kept in mode_ picks the Enter and
 * double-click buttons, and save mode decides whether picking a name fills Edit1.
 */
#include "core/project/SpecMesDialog.h"

#include <algorithm>

#include "core/text/Cp1251.h"
#include "core/text/Quantity.h"

namespace brenvoll::project {
namespace {

// The controls each file mode makes visible; close hides them all again.
const std::vector<std::string_view> kOpenControls = {"Label1", "TV_Name_Project", "OK_Open"};
const std::vector<std::string_view> kSaveControls = {"TV_Name_Project", "Label2", "Edit1", "OK_Save"};
const std::vector<std::string_view> kDeleteControls = {"Label1", "TV_Name_Project", "But_IsmKol"};
// The union of the three file-mode sets, so close() hides whatever any file mode showed; the
// quantity controls are not in it.
const std::vector<std::string_view> kFileControls = {"Label1",  "TV_Name_Project", "Label2",    "Edit1",
                                                     "OK_Save", "OK_Open",         "But_IsmKol"};
const std::vector<std::string_view> kQuantityControls = {"Label3", "OK_Kol", "Ed_IzmKol", "UpD1",
                                                         "Mask_IzmKol"};

}  // namespace

SpecMesDialog::SpecMesDialog() {
    // Closed: everything hidden but "Отмена"; the edit boxes' texts and the name list are the dialog's state.
    const controls::ControlState hidden{.visible = false};
    // Edit boxes are declared with a text so that text() and setText() have a value to work on
    // from the start.
    const controls::ControlState hiddenEdit{.visible = false, .text = std::string()};
    controls.declare("Label1", hidden);
    controls.declare("TV_Name_Project", {.visible = false, .items = std::vector<std::string>()});
    controls.declare("Label2", hidden);
    controls.declare("Edit1", hiddenEdit);
    for (auto name : {"OK_Save", "OK_Open", "But_IsmKol", "Label3", "OK_Kol"}) controls.declare(name, hidden);
    controls.declare("Ed_IzmKol", hiddenEdit);
    controls.declare("UpD1", hidden);
    controls.declare("Mask_IzmKol", hiddenEdit);
    controls.declare("But_Cancel");
}

// Quantity mode matches none of the tables, so nothing is shown and the focus is left alone; the
// caller follows with showQuantityControls.
void SpecMesDialog::show(SpecMesMode mode, std::vector<std::string> names) {
    mode_ = mode;
    setNames(std::move(names));
    const std::vector<std::string_view>* shown = nullptr;
    if (mode == SpecMesMode::Open) shown = &kOpenControls;
    if (mode == SpecMesMode::Save) shown = &kSaveControls;
    if (mode == SpecMesMode::Delete) shown = &kDeleteControls;
    if (shown)
        for (auto c : *shown) controls.show(c);
    // Emptied on every showing, so a count typed during an earlier quantity change never carries
    // over.
    controls.setText("Ed_IzmKol", "");
    if (mode == SpecMesMode::Save)
        controls.focus("Edit1");
    else if (shown)
        controls.focus("TV_Name_Project");
}

// Delete and Closed fall through to none, so Enter presses no button in those states.
std::optional<std::string_view> SpecMesDialog::defaultButton() const {
    switch (mode_) {
        case SpecMesMode::Open:
            return "OK_Open";
        case SpecMesMode::Save:
            return "OK_Save";
        case SpecMesMode::Quantity:
            return "OK_Kol";
        case SpecMesMode::Delete:
        case SpecMesMode::Closed:
            break;
    }
    return std::nullopt;
}

std::optional<std::string_view> SpecMesDialog::nameDoubleClickButton() const {
    if (mode_ == SpecMesMode::Open) return "OK_Open";
    return std::nullopt;
}

void SpecMesDialog::close() {
    mode_ = SpecMesMode::Closed;
    setNames({});
    for (auto c : kFileControls) controls.hide(c);
}

// The two entry fields exclude each other: metres shows only Mask_IzmKol; otherwise Ed_IzmKol
// shows with its spinner UpD1.
void SpecMesDialog::showQuantityControls(bool metres) {
    controls.show("Label3");
    controls.show("OK_Kol");
    controls.setVisible("Ed_IzmKol", !metres);
    controls.setVisible("UpD1", !metres);
    controls.setVisible("Mask_IzmKol", metres);
    controls.focus(metres ? "Mask_IzmKol" : "Ed_IzmKol");
}

void SpecMesDialog::hideQuantityControls() {
    // Label3 and OK_Kol go too, so that a later file mode never offers the quantity's OK.
    for (auto c : kQuantityControls) controls.hide(c);
}

// A selection of -1 or one past the current names, for example after setNames shortened the list,
// reads as no selection.
std::optional<size_t> SpecMesDialog::selected() const {
    const int row = controls.selection("TV_Name_Project");
    if (row < 0 || static_cast<size_t>(row) >= names().size()) return std::nullopt;
    return static_cast<size_t>(row);
}

// An index that is missing or out of range clears the selection to -1 rather than keeping the old
// line.
void SpecMesDialog::pick(std::optional<size_t> index) {
    const bool valid = index && *index < names().size();
    controls.select("TV_Name_Project", valid ? static_cast<int>(*index) : -1);
    if (valid && mode_ == SpecMesMode::Save) setEdit1(names()[*index]);
}

void SpecMesDialog::setNames(std::vector<std::string> names) {
    controls.setItems("TV_Name_Project", std::move(names));
}

// If the conversion fails, the lossy text is still shown, but the flag stays set until the next
// setEdit1 or setEdit1Utf8.
void SpecMesDialog::setEdit1Utf8(std::string_view utf8) {
    auto converted = text::fromUtf8(utf8);
    controls.setText("Edit1", converted ? *converted : text::fromUtf8Lossy(utf8));
    edit1Unholdable_ = !converted;
}

void SpecMesDialog::setEdit1(std::string cp1251) {
    controls.setText("Edit1", std::move(cp1251));
    edit1Unholdable_ = false;
}

// The current text is read, stepped and clamped before it is written back; for example "31999"
// stepped by 5 gives 32004 and is written as the maximum.
void SpecMesDialog::stepCount(int steps) {
    const std::int64_t count = text::readCount(controls.text("Ed_IzmKol")) + steps;
    controls.setText("Ed_IzmKol", text::formatWhole(std::clamp<std::int64_t>(count, text::kCountMinimum,
                                                                             text::kCountMaximum)));
}

// The part before the first comma is the whole part and the rest is the fraction. "12345,67" fits;
// "123456" has too many whole digits; "1,2,3" fails because the fraction holds a comma; an empty
// text fits.
bool SpecMesDialog::fitsLengthMask(std::string_view text) {
    const size_t comma = text.find(',');
    const std::string_view whole = text.substr(0, comma);
    const std::string_view fraction =
        comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
    const auto digitsOnly = [](std::string_view part) {
        return std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    return whole.size() <= 5 && fraction.size() <= 2 && digitsOnly(whole) && digitsOnly(fraction);
}

}  // namespace brenvoll::project
