#pragma once

#include <memory>

#include "content/commands/load_asset_commands.h"
#include "ui_kit/flow/load_scene_commands.h"

namespace tarnwick {

class ApplicationModel;
class ICaseModel;
class ICurrencyService;
class ICutsceneService;
class PlayerModel;
class Sprite;
struct DisableGlobalInputBlockingSignal;
struct HOGAccessGrantedSignal;
struct LaunchCrimeSceneSignal;
struct LaunchCrimeSceneWithoutPartnerSelectorSignal;
struct StartMainMenuSignal;

/// What the launch hands to the pre-game screen.
struct PreGameModel {
    std::shared_ptr<Sprite> PregGameBackground;
};

/// Grants the play of the selected crime scene if its energy can be paid, or else gives the case screen back.
class ValidateHOGRequestCommand : public Command {
    void Execute() override;

    Inject<ICaseModel> _caseModel{this};
    Inject<ICurrencyService> _currencyService{this};
    Inject<ICutsceneService> _cutsceneService{this};
    Inject<HOGAccessGrantedSignal> _hogAccessGrantedSignal{this};
    Inject<DisableGlobalInputBlockingSignal> _disableGlobalInputBlockingSignal{this};
};

/// Goes to the pre-game screen or, during the tutorial, straight into the game.
class LaunchCrimeSceneCommand : public Command {
    void Execute() override;

    Inject<ApplicationModel> _applicationModel{this};
    Inject<PlayerModel> _playerModel{this};
    Inject<LaunchCrimeSceneSignal> _launchCrimeSceneSignal{this};
    Inject<LaunchCrimeSceneWithoutPartnerSelectorSignal> _launchCrimeSceneWithoutPartnerSelectorSignal{this};
};

/// Loads the selected crime scene's picture for the pre-game screen.
class LoadPregameBackgroundCommand : public LoadAssetCommandBase<Sprite> {
    std::string AssetName() const override { return "Background"; }
    std::string BundleName() const override;
    void OnSuccess(const std::shared_ptr<Sprite>& sprite) override { _preGameModel->PregGameBackground = sprite; }

    Inject<ICaseModel> _caseModel{this};
    Inject<PreGameModel> _preGameModel{this};
};

/// Keeps the bundle of that picture open, if a crime scene is selected.
class LoadBackgroundViewCommand : public Command {
    void Execute() override;

    Inject<ICaseModel> _caseModel{this};
    Inject<IAssetProvider> _assetProvider{this};
};

/// Opens the pre-game screen.
class LoadPreHOGSceneCommand : public LoadSceneCommand {
    std::string SceneName() const override { return "PreGameScreen"; }
};

/// The way out of a launch that has failed behind the closed cover. The failure itself is logged already.
class ReturnToCaseScreenCommand : public Command {
    void Execute() override;

    Inject<StartMainMenuSignal> _startMainMenuSignal{this};
};

}  // namespace tarnwick
