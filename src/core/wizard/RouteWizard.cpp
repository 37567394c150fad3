/*
 * Builds the route wizard around one ReplayPrompter that the catalog shares, and holds the
 * operations that belong to no single step: the number-key filter and the list view.
 */
#include "core/wizard/RouteWizard.h"

#include <stdexcept>
#include <string>

namespace brenvoll::wizard {

// The initializers follow the declaration order, so the catalog gets the already built prompter_
// and each step the built catalog.
RouteWizard::RouteWizard(const store::CatalogStore& store, Prompter& prompter, PictureProbe& pictures)
    : prompter_(prompter),
      catalog_(store, prompter_, pictures),
      stepOne(*this, catalog_),
      stepTwo(*this, catalog_),
      stepThree(*this, catalog_),
      finish(*this, catalog_) {}

bool RouteWizard::FilterNumberKey(std::string_view field, char key) {
    // Digits, backspace and a single comma pass, so a ',' typed into "12,5" beeps.
    const bool passes = (key >= '0' && key <= '9') || key == '\b' ||
                        (key == ',' && controls.text(field).find(',') == std::string::npos);
    if (!passes) catalog_.prompter().beep();
    return passes;
}

void RouteWizard::ShowSpec(std::string_view listName) {
    const StringList* list = listByName(*this, listName);
    if (!list) throw std::logic_error("no wizard list " + std::string(listName));
    TV_ShowSpec = *list;
}

void RouteWizard::CloseSpec() {
    TV_ShowSpec.clear();
}

}  // namespace brenvoll::wizard
