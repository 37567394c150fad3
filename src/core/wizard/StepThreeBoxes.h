#pragma once
// Step 3's chain of drop-down boxes, each with the labels that name it. Every pick closes the boxes after it,
// so the chain always ends at the last box the choice needs.
#include <string_view>
#include <vector>

#include "core/controls/ControlStates.h"

namespace brenvoll::wizard::stepthree {

struct ChoiceBox {
    std::string_view box;
    std::vector<std::string_view> labels;
};

inline const ChoiceBox kVariantBox{"ComBox_Vid_Podves", {"Label_Vid_Podves"}};
inline const ChoiceBox kConsoleBox{"ComBox_Kons_Sp", {"Label_Konsol"}};
inline const ChoiceBox kLengthBox{"ComBox_Shp_L", {"Label_Shp_L", "Label43"}};
inline const ChoiceBox kProfileBox{"ComBox_Profil", {"Label_Profil"}};
inline const ChoiceBox kProfileLengthBox{"ComBox_Prof_L", {"Label48"}};

inline void hideBox(controls::ControlStates& controls, const ChoiceBox& box) {
    controls.hide(box.box);
    for (auto label : box.labels) controls.hide(label);
}

// Hidden with its labels and all its items removed.
inline void closeBox(controls::ControlStates& controls, const ChoiceBox& box) {
    hideBox(controls, box);
    controls.setItems(box.box, {});
}

// Shown with its labels; its list opens, which the window does for the box that gets the focus.
inline void openBox(controls::ControlStates& controls, const ChoiceBox& box) {
    controls.show(box.box);
    for (auto label : box.labels) controls.show(label);
    controls.focus(box.box);
}

// The three lists in the lower left share one place: one of them is shown.
inline void showOnly(controls::ControlStates& controls, std::string_view list) {
    for (std::string_view name : {"TV_Pict31", "TV_Pict32", "TV_Pict33"})
        controls.setVisible(name, name == list);
}

}  // namespace brenvoll::wizard::stepthree
