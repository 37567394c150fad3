/*
 * Holds the unit texts that catalog units are compared against, each converted from UTF-8 to
 * Windows-1251 once, on the first call, and kept in a function-local static.
 */
#include "core/store/Units.h"

#include "core/text/Cp1251.h"

namespace brenvoll::store {

const std::string& unitPieces() {
    static const std::string unit = text::w("Шт");
    return unit;
}

const std::string& unitRolls() {
    static const std::string unit = text::w("Рул");
    return unit;
}

const std::string& unitMetres() {
    static const std::string unit = text::w("М");
    return unit;
}

bool isCountedUnit(std::string_view unit) {
    return unit == unitPieces() || unit == unitRolls();
}

}  // namespace brenvoll::store
