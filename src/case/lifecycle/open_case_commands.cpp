/*
 * Carries out the steps of opening a case as small commands that share the injected game model,
 * profile and case model. The chosen id goes into the game model first and is copied from there
 * into the profile. Loading commands hand their asset load to the command base, and the structure
 * command passes its prefab on to the progression service after the load. The closing announcement
 * uses the same signal that the waiting command listens to.
 */
#include "case/lifecycle/open_case_commands.h"

#include "case/case_signals.h"
#include "case/model/case_component_model_factory.h"
#include "case/model/case_model_interface.h"
#include "case/model/game_model.h"
#include "case/progression/case_progression_service.h"
#include "content/cached_asset_loader.h"
#include "frame/time/time_utils.h"
#include "profile/player_model.h"

namespace tarnwick {

void FirstPlayCommand::Execute() {
    constexpr int kFirstCaseNumber = 1;
    _playerModel->Properties().CaseUnlockTimeStamps.emplace(kFirstCaseNumber, TimeUtils::GetCurrentEpochTime());
}

void SetCurrentCaseIdCommand::Execute() {
    _gameModel->CurrentlySelectedCaseId = *_currentCaseId;
}

void WaitForCurrentCaseLoadedCommand::Execute() {
    // An open case may already have announced itself, and a handler added now would miss that.
    if (_gameModel->SelectedCase()->IsInit()) {
        return;
    }
    Retain();
    // Each handler first removes the other, so the command ends once, with Release or with Fail.
    _currentCaseLoadedSignal->AddOnce(this, [this] {
        _currentCaseUnloadedSignal->RemoveAll(this);
        Release();
    });
    _currentCaseUnloadedSignal->AddOnce(this, [this] {
        _currentCaseLoadedSignal->RemoveAll(this);
        Fail();
    });
}

void SelectCurrentCaseCommand::Execute() {
    _playerModel->Properties().LastAccessedCaseId = _gameModel->CurrentlySelectedCaseId;
}

void PreloadCurrentCaseCommand::Execute() {
    ReleaseOrFailWith(_assetProvider->PreloadAssetBundle(_caseModel->VO().BundleName));
}

void RegisterCaseModelFactoryFunctionsCommand::Execute() {
    RegisterCaseModelFactoryFunctions(*_caseComponentModelFactory);
}

void InitializeCaseStructureCommand::Execute() {
    const GameObjectReference& structure = _caseModel->VO().CaseStructurePrefab;
    // The lambda keeps its own copy of the reference, and reads the cached asset when it runs.
    ReleaseOrFailWith(CachedAssetLoader<Template>::Load(structure, *_assetProvider), [this, structure] {
        _caseProgressionService->InitializeCaseStructure(structure.CachedAsset(), *_caseModel);
    });
}

void ActivateCaseStructureCommand::Execute() {
    _caseProgressionService->Activate();
}

void PreloadCaseAssetsCommand::Execute() {
    auto models = _caseModel->GetCaseComponentModels();
    // The list is a copy, so dropping chapters and cutscenes leaves the case itself unchanged.
    std::erase_if(models, [](const std::shared_ptr<ICaseComponentModel>& model) {
        return model->As<IChapterModel>() || model->As<ICutsceneModel>();
    });
    ReleaseAfter(
        CachedAssetLoader<Sprite>::Load(CaseComponentModelUtils::GetLoadCachedSpritePayloads(models), *_assetProvider));
}

void CurrentCaseLoadedCommand::Execute() {
    _currentCaseLoadedSignal->Dispatch();
}

void AbandonCurrentCaseCommand::Execute() {
    _goToSagaMapSignal->Dispatch();
}

}  // namespace tarnwick
