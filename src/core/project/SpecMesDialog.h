#pragma once
// State of the small modal dialog TSpecMesForm shared by open, save, delete and the quantity change.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/controls/ControlStates.h"

namespace brenvoll::project {

enum class SpecMesMode { Closed, Open, Save, Delete, Quantity };

class SpecMesDialog {
  public:
    // Declares the dialog's controls as the closed dialog has them.
    SpecMesDialog();

    // Every control the modes switch, by objectName (texts Windows-1251): Label1 "Выберите проект", the name
    // list TV_Name_Project (its items and chosen line), Label2, Edit1, OK_Save, OK_Open, But_IsmKol; the
    // quantity mode's Label3, OK_Kol, Ed_IzmKol with its spinner UpD1, Mask_IzmKol; and But_Cancel.
    controls::ControlStates controls;

    SpecMesMode mode() const { return mode_; }
    bool isOpen() const { return mode_ != SpecMesMode::Closed; }
    bool visible(std::string_view control) const { return controls.visible(control); }

    // The button Enter presses: the OK of the mode. Delete mode has none, so that no key deletes a project.
    std::optional<std::string_view> defaultButton() const;
    // The button a double-click on a name presses: only opening goes on with the name clicked.
    std::optional<std::string_view> nameDoubleClickButton() const;

    // Shows the dialog in a mode with the saved names; Ed_IzmKol is emptied on every showing. The focus goes
    // where the mode is typed into: the name field to save, else the name list.
    void show(SpecMesMode mode, std::vector<std::string> names = {});
    // Any button or the title bar: the name list is emptied, the open/save/delete controls hidden.
    void close();
    // The quantity controls are hidden by the quantity change itself when it ends. The focus goes to the
    // field shown.
    void showQuantityControls(bool metres);
    void hideQuantityControls();

    // TV_Name_Project and its selection.
    const std::vector<std::string>& names() const { return controls.items("TV_Name_Project"); }
    std::optional<size_t> selected() const;
    // Clicking a name; in save mode it is copied into Edit1.
    void pick(std::optional<size_t> index);
    void setNames(std::vector<std::string> names);

    // Edit1 as typed by the user (UTF-8 from the window): a text Windows-1251 cannot hold is kept lossily
    // and flagged, so that saving refuses it instead of writing a mangled name.
    void setEdit1Utf8(std::string_view utf8);
    void setEdit1(std::string cp1251);
    const std::string& edit1() const { return controls.text("Edit1"); }
    bool edit1Unholdable() const { return edit1Unholdable_; }

    // The spinner UpD1: steps the count of Ed_IzmKol by `steps` within 0 … 32000, written as a whole number.
    void stepCount(int steps);
    // Whether Mask_IzmKol may hold this text: metres as up to five digits, then a comma and up to two digits.
    static bool fitsLengthMask(std::string_view text);

  private:
    SpecMesMode mode_ = SpecMesMode::Closed;
    bool edit1Unholdable_ = false;
};

}  // namespace brenvoll::project
