#pragma once
// The files start-up reads, read ahead on a thread of their own from the moment this is made, in the order
// start-up takes them. Made early, the reading overlaps with building the windows; LoadCatalog takes the
// files from it and fills the store.
#include <optional>
#include <string>
#include <string_view>

#include "core/app/ReadAhead.h"
#include "core/store/CatalogStore.h"

namespace brenvoll::app {

std::string structureFile(std::string_view name);
std::string textPathsFile(int k);     // FileTVPT1 … FileTVPT6 for k = 0 … 5
std::string picturePathsFile(int k);  // FileTVPP1 … FileTVPP6
extern const std::string_view kAuthoringFiles[12];

class StartUpFiles {
  public:
    explicit StartUpFiles(const store::CatalogStore& store);

    // The next file, named by its name in Structure; what reading it threw is thrown here.
    ReadAhead::Read take(std::string_view file) { return ahead_.take(structureFile(file)); }
    // The next list into the store.
    void list(store::CatalogStore& store, store::List list, std::string_view file) {
        store.setList(list, take(file).list);
    }
    // The next list into the store when the catalog has it; an optional list that cannot be read leaves the
    // store's list empty (the catalog check tells why), so start-up never stops at it.
    void optionalList(store::CatalogStore& store, store::List list, std::string_view file);
    // "1" … "6" from the first line of a settings file; none for any other line; FileError when it has none.
    std::optional<int> pictureTabCount(std::string_view file);

  private:
    const store::CatalogStore& store_;
    ReadAhead ahead_;
};

}  // namespace brenvoll::app
