/*
 * Keeps each control's state in parallel vectors, names_ and states_, with index_ mapping a name
 * to its position. declare appends a new name, or overwrites an existing one in place, so
 * positions never move and names() keeps declaration order. Every accessor goes through at, which
 * throws UnknownControl for a name that was never declared.
 */
#include "core/controls/ControlStates.h"

namespace brenvoll::controls {

namespace {
// Shared empty values, so that text and items can return a reference for a control whose text or
// items are not managed.
const std::string kNoText;
const std::vector<std::string> kNoItems;
}  // namespace

void ControlStates::declare(std::string_view name, ControlState initial) {
    const std::string key(name);
    // Redeclaring keeps the control's slot and its place in names_, and replaces only its state.
    if (auto it = index_.find(key); it != index_.end()) {
        states_[it->second] = std::move(initial);
        return;
    }
    index_.emplace(key, states_.size());
    names_.push_back(key);
    states_.push_back(std::move(initial));
}

const ControlState& ControlStates::at(std::string_view name) const {
    auto it = index_.find(std::string(name));
    if (it == index_.end()) throw UnknownControl(name);
    return states_[it->second];
}

ControlState& ControlStates::at(std::string_view name) {
    // Forwards to the const overload so the lookup and the throw live in one place; the const_cast
    // is sound because *this is not const here.
    return const_cast<ControlState&>(static_cast<const ControlStates&>(*this).at(name));
}

const std::string& ControlStates::text(std::string_view name) const {
    const ControlState& state = at(name);
    return state.text ? *state.text : kNoText;
}

const std::vector<std::string>& ControlStates::items(std::string_view name) const {
    const ControlState& state = at(name);
    return state.items ? *state.items : kNoItems;
}

void ControlStates::setItems(std::string_view name, std::vector<std::string> items) {
    ControlState& state = at(name);
    state.items = std::move(items);
    // The old selection may not fit the new list, so it is cleared; addItem leaves the selection
    // as it was.
    state.selection = -1;
}

void ControlStates::addItem(std::string_view name, std::string item) {
    ControlState& state = at(name);
    if (!state.items) state.items.emplace();
    state.items->push_back(std::move(item));
}

std::string ControlStates::chosenItem(std::string_view name) const {
    const ControlState& state = at(name);
    // An out-of-range selection gives an empty text rather than throwing: with two items, a
    // selection of 2 gives "".
    if (!state.items || state.selection < 0 || state.selection >= static_cast<int>(state.items->size()))
        return {};
    return (*state.items)[static_cast<size_t>(state.selection)];
}

void ControlStates::focus(std::string_view name) {
    at(name);  // an unknown name is an error here too
    focus_ = std::string(name);
}

std::optional<std::string> ControlStates::takeFocus() {
    auto taken = std::move(focus_);
    // A moved-from optional still holds a value, so the reset is what makes a second takeFocus
    // return nothing.
    focus_.reset();
    return taken;
}

}  // namespace brenvoll::controls
