/*
 * Builds the About text from the version string CMake defines and the licence name. Compilation
 * stops when BRENVOLL_VERSION is not defined.
 */
#include "core/app/About.h"

#include "core/text/Cp1251.h"

#ifndef BRENVOLL_VERSION
#error "BRENVOLL_VERSION is set for this file by the top CMakeLists.txt"
#endif

namespace brenvoll::app {

std::string_view programVersion() {
    return BRENVOLL_VERSION;
}

std::string aboutText(std::string_view version) {
    const std::string purpose = text::w(
        "Каталог кабеленесущих систем производителя: "
        "просмотр каталога, спецификации проектов и расчёт кабельных трасс.");
    // The fixed words go through text::w, so every line is in Windows-1251; the version is
    // inserted unchanged.
    return "Brenvoll\n" + text::w("Версия ") + std::string(version) + "\n" + purpose + "\n" +
           text::w("Лицензия: ") + std::string(kLicenceName);
}

}  // namespace brenvoll::app
