/*
 * Collects the included sprites of each case whose state is not Unknown into one loader, so that
 * the command waits on a single combined load.
 */
#include "case/lifecycle/preload_unlocked_cases_assets_command.h"

#include "case/model/case_model_interface.h"
#include "case/model/game_model.h"
#include "content/cached_asset_loader.h"

namespace tarnwick {

void PreloadUnlockedCasesAssetsCommand::Execute() {
    CachedAssetLoader<Sprite> loader(*_assetProvider);
    for (const auto& [caseId, caseModel] : _gameModel->CaseModels) {
        if (caseModel->StateValue() != CaseComponentState::Unknown) {
            loader.Add(caseModel->VO().GetLoadCachedSpritePayloads(/*includedAssetsOnly=*/true));
        }
    }
    ReleaseAfter(loader.LoadAll());
}

}  // namespace tarnwick
