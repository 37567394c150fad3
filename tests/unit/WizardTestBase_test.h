#pragma once
// What the route wizard's tests share: kit entries as the catalog writes them, rows of a group, and a base
// fixture with a catalog on disk, a strict prompter and the wizard over it. Texts in tests are UTF-8; wizard
// texts are Windows-1251.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "CatalogBuilder.h"
#include "Prompters.h"
#include "TempFolder.h"
#include "core/text/Cp1251.h"
#include "core/text/Fields.h"
#include "core/wizard/Lines.h"
#include "core/wizard/RouteWizard.h"

namespace brenvoll::wizard {

using brenvoll::testing::CatalogBuilder;
using brenvoll::testing::ProductFields;
using text::w;

// A kit entry: code, "__", a name, the per-unit quantity right-aligned in columns 78–80, then the unit.
// Latin names keep UTF-8 and Windows-1251 alike.
inline std::string kitEntry(const std::string& code, int quantity) {
    std::string count = std::to_string(quantity);
    return text::padRight(code + "__part " + code, 77) + std::string(3 - count.size(), ' ') + count + " pcs";
}

// (code, quantity) of every row of a group, in order, UTF-8.
using Rows = std::vector<std::pair<std::string, std::string>>;
inline Rows rowsOf(const Group& group) {
    Rows rows;
    for (size_t i = 0; i < group.size(); ++i)
        rows.emplace_back(text::toUtf8(group.codes[i]), text::toUtf8(group.quantities[i]));
    return rows;
}

// Every list, group column, label, variable and control of `after` as in `before`: an operation that stopped
// left nothing half-done.
inline void expectSameState(const WizardState& before, const WizardState& after) {
    for (const std::string& name : listNames())
        EXPECT_EQ(*listByName(before, name), *listByName(after, name)) << name;
    for (const std::string& name : valueNames())
        EXPECT_EQ(valueByName(before, name), valueByName(after, name)) << name;
    for (const std::string& name : before.controls.names())
        EXPECT_TRUE(before.controls.at(name) == after.controls.at(name)) << "control " << name;
}

class WizardTestBase : public ::testing::Test {
  protected:
    brenvoll::testing::TempFolder folder{"wizard"};
    CatalogBuilder catalog{folder.path()};
    brenvoll::testing::StrictPrompter prompter;
    brenvoll::testing::FilePictureProbe pictures;
    std::optional<store::CatalogStore> store;
    std::optional<RouteWizard> wizard;

    // A product with a picture that can be shown; its AbsIndex.
    int product(ProductFields fields) {
        catalog.rawFile("Pictur0\\" + fields.code + ".jpg", "picture");
        return catalog.add(std::move(fields));
    }

    RouteWizard& start() {
        wizard.reset();  // it refers to the store
        store.emplace(catalog.build());
        wizard.emplace(*store, prompter, pictures);
        return *wizard;
    }
    RouteWizard& wiz() { return *wizard; }
    controls::ControlStates& controls() { return wizard->controls; }

    // The row of a pick list whose code is `code`; fails the test when there is none.
    static size_t rowWithCode(const StringList& list, const std::string& code) {
        for (size_t i = 0; i < list.size(); ++i)
            if (ReadPickLine(list[i]).code == code) return i;
        ADD_FAILURE() << "no pick line with code " << code;
        return list.size();
    }
    static std::vector<std::string> codesOf(const StringList& list) {
        std::vector<std::string> codes;
        for (const auto& line : list) codes.push_back(text::toUtf8(ReadPickLine(line).code));
        return codes;
    }

    // Chooses an item of a drop-down list as the window does before it runs the list's operations.
    void select(const std::string& combo, const std::string& itemUtf8) {
        const auto& items = controls().items(combo);
        for (size_t i = 0; i < items.size(); ++i)
            if (items[i] == w(itemUtf8)) return controls().select(combo, static_cast<int>(i));
        FAIL() << "no item " << itemUtf8 << " in " << combo;
    }
};

}  // namespace brenvoll::wizard
