#pragma once
// The files start-up reads, read ahead on a thread of their own from the moment this is made, in the order
// start-up takes them, with the contents tree, the look-ups and the pickers' order made there too. Made
// early, all of it overlaps with building the windows; LoadCatalog takes the files from it and fills the
// store.
#include <optional>
#include <string>
#include <string_view>

#include "core/app/ReadAhead.h"
#include "core/search/Pickers.h"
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
    // The contents tree from the next file into the store.
    void contents(store::CatalogStore& store, std::string_view file);
    // The next list into the store.
    void list(store::CatalogStore& store, store::List list, std::string_view file);
    // The next list into the store, and picker filled from it against the units (TV_Izm) as
    // search::fillPicker fills it.
    void pickerList(store::CatalogStore& store, store::List list, std::string_view file,
                    search::Picker& picker, int initialPosition);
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
