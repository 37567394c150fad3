#pragma once
// What a window's controls show, kept as plain data by the logic: operations change it, the window copies it
// onto its widgets by name. A name that was never declared is a programming error, never a silent no-op.
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace brenvoll::controls {

// One control. Only the aspects a behaviour manages are set: a window leaves the others as it built them
// (a button's caption, a label's fixed text).
struct ControlState {
    bool visible = true;
    bool enabled = true;
    std::optional<std::string> text{};                // Windows-1251: a label's or edit box's text
    std::optional<std::vector<std::string>> items{};  // a drop-down list's items (Windows-1251)
    int selection = -1;                               // the chosen item or page; -1: none
    std::optional<bool> checked{};                    // a radio button or check box
    bool operator==(const ControlState&) const = default;
};

class UnknownControl : public std::logic_error {
  public:
    explicit UnknownControl(std::string_view name)
        : std::logic_error("unknown control: " + std::string(name)) {}
};

class ControlStates {
  public:
    // Declares a control with its state at start; declaring it again resets it.
    void declare(std::string_view name, ControlState initial = {});
    bool has(std::string_view name) const { return index_.count(std::string(name)) != 0; }

    const ControlState& at(std::string_view name) const;
    ControlState& at(std::string_view name);

    bool visible(std::string_view name) const { return at(name).visible; }
    bool enabled(std::string_view name) const { return at(name).enabled; }
    void setVisible(std::string_view name, bool visible) { at(name).visible = visible; }
    void setEnabled(std::string_view name, bool enabled) { at(name).enabled = enabled; }
    void show(std::string_view name) { setVisible(name, true); }
    void hide(std::string_view name) { setVisible(name, false); }
    void enable(std::string_view name) { setEnabled(name, true); }
    void disable(std::string_view name) { setEnabled(name, false); }

    // The text; empty for a control whose text is not managed.
    const std::string& text(std::string_view name) const;
    void setText(std::string_view name, std::string text) { at(name).text = std::move(text); }

    // A drop-down list: its items, and the chosen one (-1: none). New items leave no item chosen.
    const std::vector<std::string>& items(std::string_view name) const;
    void setItems(std::string_view name, std::vector<std::string> items);
    void addItem(std::string_view name, std::string item);
    int selection(std::string_view name) const { return at(name).selection; }
    void select(std::string_view name, int index) { at(name).selection = index; }
    bool checked(std::string_view name) const { return at(name).checked.value_or(false); }
    void setChecked(std::string_view name, bool checked) { at(name).checked = checked; }
    // The chosen item's text; empty when none is chosen.
    std::string chosenItem(std::string_view name) const;

    // The control that should get the input focus after the operation, taken once by the window.
    void focus(std::string_view name);
    std::optional<std::string> takeFocus();

    // Every declared name, in declaration order: what a window syncs.
    const std::vector<std::string>& names() const { return names_; }

  private:
    std::vector<std::string> names_;
    std::vector<ControlState> states_;
    std::unordered_map<std::string, size_t> index_;
    std::optional<std::string> focus_;
};

}  // namespace brenvoll::controls
