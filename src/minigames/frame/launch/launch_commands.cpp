/*
 * Carries a launch from the cost check to the pre-game screen, or back to the main menu. The
 * commands share no state of their own: they read the selected crime scene from the case model and
 * answer mostly by dispatching signals.
 */
#include "minigames/frame/launch/launch_commands.h"

#include "case/model/case_model_interface.h"
#include "engine/render/sprite.h"
#include "engine/text/unicode.h"
#include "frame/lifecycle/application_model.h"
#include "profile/currency_service_interface.h"
#include "profile/player_model.h"
#include "profile/player_profile.h"
#include "profile/saved/currency_stack.h"
#include "signals/investigation_signals.h"
#include "signals/minigames_signals.h"
#include "ui_kit/flow/cutscene_service_interface.h"
#include "ui_kit/input/input_signals.h"

namespace tarnwick {

namespace {

std::string BackgroundBundleOf(const ICrimeSceneModel& crimeScene) {
    // Both background commands build the name here, so the bundle kept open is the one the picture
    // is loaded from. "Attic" gives "attic_background_asset".
    return Unicode::ToLower(crimeScene.VO().VisualsPrefab.BundleName) + "_background_asset";
}

}  // namespace

void ValidateHOGRequestCommand::Execute() {
    if (_currencyService->CanAfford(*_caseModel->CurrentlySelectedCrimeScene->GetCurrentPlayCost(true))) {
        _hogAccessGrantedSignal->Dispatch();
    } else {
        _cutsceneService->Enable();
        _disableGlobalInputBlockingSignal->Dispatch();
    }
}

void LaunchCrimeSceneCommand::Execute() {
    // The tutorial counts only while onboarding is enabled; with it disabled, even a new player
    // gets the ordinary launch.
    if (!_applicationModel->EnabledOnboarding || _playerModel->Properties().IsTutorialCompleted()) {
        _launchCrimeSceneSignal->Dispatch();
    } else {
        _launchCrimeSceneWithoutPartnerSelectorSignal->Dispatch();
    }
}

std::string LoadPregameBackgroundCommand::BundleName() const {
    return BackgroundBundleOf(*_caseModel->CurrentlySelectedCrimeScene);
}

void LoadBackgroundViewCommand::Execute() {
    // Having no selection is allowed here, and nothing is then preloaded.
    if (const auto& crimeScene = _caseModel->CurrentlySelectedCrimeScene) {
        ReleaseOrFailWith(_assetProvider->PreloadAssetBundle(BackgroundBundleOf(*crimeScene)));
    }
}

void ReturnToCaseScreenCommand::Execute() {
    _startMainMenuSignal->Dispatch();
}

}  // namespace tarnwick
