#pragma once
// Writing a whole file so that a failure leaves nothing half-written behind.
#include <filesystem>
#include <functional>

namespace brenvoll::excel {

// write fills a temporary file beside target, which is then forced to disk and renamed over target. When
// write throws or the file cannot be finished, the temporary file is removed, target stays as it was and the
// error goes on (FileError naming target for a failure of the file itself).
void replaceFile(const std::filesystem::path& target,
                 const std::function<void(const std::filesystem::path& temporary)>& write);

}  // namespace brenvoll::excel
