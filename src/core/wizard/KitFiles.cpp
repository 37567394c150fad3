/*
 * Composes catalog-relative kit and list paths of the form "Structure\<folder>\<name><suffix>",
 * folder and suffix depending on the kind of kit. Example: connectionKitPath("X", "2") gives
 * "Structure\Krep\X_2".
 */
#include "core/wizard/KitFiles.h"

namespace brenvoll::wizard {

namespace {
std::string join(std::string_view folder, std::string_view name, std::string_view suffix = {}) {
    std::string path = "Structure\\";
    path += folder;
    path += '\\';
    path += name;
    path += suffix;
    return path;
}
}  // namespace

std::string compatibilityListPath(std::string_view productCode) {
    return join("Svm", productCode);
}

std::string connectionKitPath(std::string_view connectorCode, std::string_view kitKey) {
    return join("Krep", connectorCode, "_" + std::string(kitKey));
}

bool usesTransitionKit(std::string_view connectorCode) {
    // substr on a code shorter than three characters yields the whole code, so short codes just
    // compare unequal rather than throw.
    return connectorCode.substr(0, 3) == "WKT";
}

std::string transitionKitPath(std::string_view transitionCode) {
    return join("Krep", transitionCode, "_");
}

std::string accessoryKitPath(std::string_view accessoryCode) {
    return join("Akses", accessoryCode, "_1");
}

// The corner number goes into the name after "HRQ6_", with no further suffix.
std::string virtualCornerKitPath(int corner) {
    return join("Krep", "HRQ6_" + std::to_string(corner));
}

std::string hangerKitPath(std::string_view hangerCode, std::string_view trayHangerKey) {
    return join("Podv", hangerCode, "_" + std::string(trayHangerKey));
}

std::string fixingKitPath(std::string_view fixingCode, std::string_view fixingSuffix) {
    return join("Podv", fixingCode, "_" + std::string(fixingSuffix));
}

}  // namespace brenvoll::wizard
