#pragma once
// Step 1 of the route wizard: tray type, tray, cover, route length, connector.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/text/Decimal.h"
#include "core/wizard/StepParts.h"

namespace brenvoll::wizard {

class StepOne : private StepParts {
  public:
    StepOne(WizardState& state, WizardCatalog& catalog);

    // User input the window hands over before an operation reads it: typed texts and chosen items live in
    // the control states (MaskEd_Dlina, ComBox_11, ComBox_Cover).
    void ChooseTrayType();
    // A click on, or a character key in, TV_Pict11/12/13 (list by name); row is none without a selection.
    void PickTray(std::string_view listName, std::optional<size_t> row);
    void AnswerCover();  // a change of ComBox_Cover
    void ConfirmTray();
    // byClick: a mouse click (the key operation leaves out disabling "Готово" and the normative kit).
    void PickConnector(std::string_view listName, std::optional<size_t> row, bool byClick);
    void ConfirmConnector();
    void CancelStep1();
    void GoToStep2();

  private:
    // ConfirmTray after a cancel: another length drops step 3, another tray everything after the tray choice.
    void discardStepThree();
    void discardAfterTrayChoice();
    // ConfirmTray's reading of TV_Stok: cover rows, connector, accessory and hanger lists; then the split of
    // the hangers into step 3's candidate lists.
    void listCompatibleProducts();
    void splitHangers();
    // ConfirmTray's hanger count for a tray total at the spacing of MaskEd_31; none when the spacing gives
    // none (zero, or not a number yet).
    std::optional<std::int64_t> hangersAlong(text::Decimal total) const;
};

}  // namespace brenvoll::wizard
