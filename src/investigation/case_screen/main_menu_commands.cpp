/*
 * Commands that load the case screen's assets and sections, pick its first section, and guard the
 * way back to the map. Loading the sections is asynchronous: the command retains itself, starts a
 * load per scene, and PlaceSection releases it once the list of pending scenes is empty. The
 * warning popup likewise holds its command through ReleaseAfter, and its OK button leads to Leave,
 * which dispatches the signal for the map.
 */
#include "investigation/case_screen/main_menu_commands.h"

#include "case/case_signals.h"
#include "case/model/game_model.h"
#include "content/asset_cache.h"
#include "content/asset_provider.h"
#include "core/scene/authored_search.h"
#include "engine/render/canvas.h"
#include "engine/scene/world.h"
#include "investigation/case_screen/main_menu_section.h"
#include "localization/localization_manager_interfaces.h"
#include "signals/analytics_signals.h"
#include "signals/investigation_signals.h"
#include "ui_kit/popups/generic_popup_model.h"
#include "ui_kit/popups/popup_manager_interfaces.h"

namespace tarnwick {

namespace {

constexpr const char* kBundlePrefix = "included/";

}  // namespace

void PreloadMainMenuAssetsCommand::Execute() {
    ReleaseAfter(_assetCache->CacheAssetsForContext(AssetCacheContext::MainMenu));
}

// Without a container there is nowhere to put the sections, so the command returns before Retain
// and starts no load.
void LoadMainMenuSectionsCommand::Execute() {
    _mainMenuSectionContainerView = FindAuthoredComponent<MainMenuSectionContainerView>("LoadMainMenuSectionsCommand");
    if (!_mainMenuSectionContainerView) {
        return;
    }
    Retain();
    for (const std::string& sceneName : _scenesToLoad) {
        // Finally also follows a failed load, so a scene that never arrived is still struck off
        // the list.
        _assetProvider->LoadSceneAdditive(kBundlePrefix + sceneName)
            .Fail(this, &Command::FailWith)
            .Finally(this, [this, sceneName] { PlaceSection(sceneName); });
    }
}

void LoadMainMenuSectionsCommand::PlaceSection(const std::string& sceneName) {
    // The root is looked up by the scene's own name, and moves only if it carries a
    // MainMenuSectionView.
    if (const auto root = FindAuthoredObject(sceneName, "LoadMainMenuSectionsCommand");
        root && root->GetComponent<MainMenuSectionView>()) {
        root->transform.Stretch();
        root->SetParent(_mainMenuSectionContainerView->Object(), Keep::LocalPlacement);
    }
    // The root must have been moved out by now, because its scene is dropped here.
    Engine::Get<World>().RemoveScene(sceneName);

    // The list doubles as the count of loads still open. Scenes may finish in any order; with four
    // names, the fourth call empties it and releases the command.
    std::erase(_scenesToLoad, sceneName);
    if (_scenesToLoad.empty()) {
        Release();
    }
}

void SetFirstActiveMainMenuSectionCommand::Execute() {
    _gameModel->SetActiveMainMenuSection(MainMenuSectionEnum::CrimeScenes);
}

void GoToMainMenuCommand::Execute() {
    _startMainMenuSignal->Dispatch();
}

void GoBackToMapWarningCommand::Execute() {
    const PopupRequest popup = MakeMessagePopup(
        _localizationManager->GetString("ID_GOTOMAP_TITLE"), "",
        {RefusingButton(_localizationManager->GetString("ID_CANCEL")),
         ClosingButton(_localizationManager->GetString("ID_OK"), {this, &GoBackToMapWarningCommand::Leave})});
    popup->Data.Get<GenericPopupModel>().Picture =
        _assetCache->GenericPopupImages.at(GenericImage::BackToMap).CachedAsset();
    ReleaseAfter(_popupManager->ShowNow(popup));
}

void GoBackToMapWarningCommand::Leave() {
    _analyticsUISignal->Dispatch(UserInputUI::Map);
    _goToSagaMapSignal->Dispatch();
}

void DisableMaimMenuCanvas::Execute() {
    if (const auto screen = FindObject("MainMenu")) {
        for (const auto& canvas : screen->GetComponentsInChildren<Canvas>()) {
            canvas->SetEnabled(false);
        }
    }
}

}  // namespace tarnwick
