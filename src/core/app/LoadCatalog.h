#pragma once
// Start-up's reading of the whole catalog, paced by pauses and reported on the progress window.
#include "core/app/StartUpFiles.h"
#include "core/ports/Ports.h"
#include "core/search/Pickers.h"
#include "core/store/CatalogStore.h"

namespace brenvoll::app {

// Fills the store and the pickers in a fixed order, one progress step per stage: the contents tree, the
// codes, the names and the other product lists, the text paths, the picture paths, the logic files with the
// pickers, then the settings lines and the authoring files. A file that cannot be read, a tree file with an
// invalid level or a settings file without a first line throws (AppError): the lists and settings read so far
// stay in the store, later ones stay empty.
void LoadCatalog(store::CatalogStore& store, search::Pickers& pickers, ProgressSink& progress, Pause& pause);
// The same, taking the files from reading begun earlier, so that it overlaps with what start-up does first.
void LoadCatalog(store::CatalogStore& store, search::Pickers& pickers, ProgressSink& progress, Pause& pause,
                 StartUpFiles& begun);

}  // namespace brenvoll::app
