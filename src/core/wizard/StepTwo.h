#pragma once
// Step 2 of the route wizard: accessories, their counts or metres, and the connectors of corners and
// transitions.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/wizard/StepParts.h"

namespace brenvoll::wizard {

// The most accessories the arrows beside step 2's count reach; a typed count may be larger.
inline constexpr std::int64_t kAccessoryCountMaximum = 20000;

class StepTwo : private StepParts {
  public:
    StepTwo(WizardState& state, WizardCatalog& catalog);

    void PickAccessory(std::optional<size_t> row);
    // Any change of NumerEd_21 (typing, the up-down): the new text.
    void FilterCount(std::string_view typed);
    // The up-down arrows UpD_21 beside NumerEd_21: the count moved by steps within 0 …
    // kAccessoryCountMaximum.
    void StepAccessoryCount(int steps);
    // Any change of NumerEd_21_LM: the new text.
    void EnterMetres(std::string_view typed);
    void ConfirmAccessory();
    void PickAccessoryConnector(std::optional<size_t> row);
    void ConfirmAccessoryConnector();
    void AddNextAccessory();
    void UndoAccessory();
    void BackToStep1();
    void GoToStep3();

  private:
    // ConfirmAccessory's ways: the accessory kit, or the connectors of a corner or transition.
    void expandAccessoryKit(std::int64_t count, bool metreAccessory);
    void offerAccessoryConnectors(int absIndex, const std::string& unit, std::int64_t count);
    // Expands a kit with the step-2 rules: per-unit quantity × multiplier, merged by code.
    void expandKitStepTwo(const StringList& kit, std::string_view kitName, std::int64_t multiplier);
    // The connection kit of the corner or transition being confirmed with connector AkSoed_Code.
    std::string accessoryConnectionKitPath() const;
};

}  // namespace brenvoll::wizard
