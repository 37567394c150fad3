#pragma once
// Where the route wizard finds its kit and compatibility files: catalog paths relative to the root,
// backslash-separated. A kit entry is read with KitEntryCode and KitEntryQty (wizard/Lines.h).
#include <string>
#include <string_view>

namespace brenvoll::wizard {

// Every product that fits the product (a tray, a corner or transition, a hanger).
std::string compatibilityListPath(std::string_view productCode);
// The parts of one joint (a tray) or of one corner or transition with this connector.
std::string connectionKitPath(std::string_view connectorCode, std::string_view kitKey);
// A transition's own connection kit, used instead when the chosen connector is one of these.
bool usesTransitionKit(std::string_view connectorCode);
std::string transitionKitPath(std::string_view transitionCode);
// The parts of one piece of an accessory of kind "Аксессуар".
std::string accessoryKitPath(std::string_view accessoryCode);
// The kit of a wire tray's virtual corner 1, 2 or 3.
std::string virtualCornerKitPath(int corner);
// A unitary hanger's kit for the tray's hanger key.
std::string hangerKitPath(std::string_view hangerCode, std::string_view trayHangerKey);
// A fixing's kit for the fixing suffix of the chosen hanger.
std::string fixingKitPath(std::string_view fixingCode, std::string_view fixingSuffix);

}  // namespace brenvoll::wizard
