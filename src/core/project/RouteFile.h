#pragma once
// The file of a project's routes, the ninth file of its folder (the format: data/catalog/ROUTES-FORMAT.md).
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/project/ProjectRoutes.h"

namespace brenvoll::project {

// The file's name in the project's folder, and the name a file that could not be read is kept under.
inline constexpr const char* kRouteFileName = "TV_Trass";
inline constexpr const char* kUnreadRouteFileName = "TV_Trass.unread";

// Bytes that are no route file: the line (1-based) and what is wrong there (Windows-1251, for the user).
struct RouteFileError : std::runtime_error {
    RouteFileError(size_t line, const std::string& what) : std::runtime_error(what), line(line) {}
    size_t line;
};

// The file's bytes (Windows-1251, CR LF).
std::string routeFileBytes(const RouteRecords& routes);
// The records the bytes hold; RouteFileError otherwise.
RouteRecords readRouteFile(std::string_view bytes);

}  // namespace brenvoll::project
