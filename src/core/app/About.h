#pragma once
// What the window "О программе" says: the program, its version, what it is for and its licence.
#include <string>
#include <string_view>

namespace brenvoll::app {

// The project's version from CMake ("0.1").
std::string_view programVersion();

// The licence the program is published under.
constexpr std::string_view kLicenceName = "Apache License 2.0";

// Windows-1251 lines, '\n' between them: "Brenvoll", "Версия VERSION", what the program is for, the licence.
std::string aboutText(std::string_view version = programVersion());

}  // namespace brenvoll::app
