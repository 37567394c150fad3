#pragma once
// Project rows for tests, made as adding from the product card makes them.
#include <string>
#include <string_view>

#include "core/project/ProjectLists.h"
#include "core/text/Cp1251.h"

namespace brenvoll::testing {

// Texts UTF-8 except the code; the second code is "1" + code.
inline project::Row productRow(std::string code, std::string_view name, std::string quantity,
                               std::string_view unit, std::string absIndex, std::string note = "") {
    using text::w;
    return project::Row{project::composeDisplayLine(code, w(name), quantity, w(unit)),
                        code,
                        "1" + code,
                        w(name),
                        quantity,
                        w(unit),
                        std::move(absIndex),
                        w(note)};
}

}  // namespace brenvoll::testing
