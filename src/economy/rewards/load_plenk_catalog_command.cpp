#include "economy/rewards/load_plenk_catalog_command.h"

#include "economy/rewards/plenk_asset_manager.h"
#include "frame/services/runners.h"

namespace tarnwick {

void LoadPlenkCatalogCommand::Execute() {
    Retain();
    _routineRunner->StartRoutine(Load());
}

Routine LoadPlenkCatalogCommand::Load() {
    co_await _routineRunner->StartRoutine(PlenkAssetManager::Instance()->DownloadCatalog());
    Release();
}

}  // namespace tarnwick
