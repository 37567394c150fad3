#pragma once
// What each of the wizard's steps works on: the wizard's state and its controls, and the catalog with its
// store and the prompter.
#include "core/wizard/WizardCatalog.h"
#include "core/wizard/WizardState.h"

namespace brenvoll::wizard {

class StepParts {
  protected:
    StepParts(WizardState& state, WizardCatalog& catalog)
        : state_(state),
          controls_(state.controls),
          catalog_(catalog),
          store_(catalog.store()),
          prompter_(catalog.prompter()) {}

    WizardState& state_;
    controls::ControlStates& controls_;
    WizardCatalog& catalog_;
    const store::CatalogStore& store_;
    Prompter& prompter_;
};

}  // namespace brenvoll::wizard
