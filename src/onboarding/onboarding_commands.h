#pragma once

#include <string>

#include "content/commands/load_asset_commands.h"
#include "ui_kit/flow/load_scene_commands.h"

namespace tarnwick {

class ApplicationModel;
class ICasesDatabase;
class OnboardingModel;
class PlayerModel;
class Sprite;
class TextAsset;
struct GoToSagaMapFromLandingMenuSignal;
struct OnboardingBeginSignal;
struct StartCaseOnboardingSignal;
struct StartMainMenuSignal;

/// Reads the tutorial's configuration and rebuilds the tutorial's model from it.
class LoadOnboardingConfigCommand : public LoadAssetCommandBase<TextAsset> {
    std::string AssetName() const override { return "OnboardingConfig"; }
    std::string BundleName() const override { return "included/onboarding_asset"; }
    void OnSuccess(const std::shared_ptr<TextAsset>& asset) override;

    Inject<OnboardingModel> _onboardingModel{this};
};

/// Loads the portrait of every character that the tutorial's dialogs show.
class PreloadOnboardingAssetCommand : public Command {
public:
    void Execute() override;

private:
    void OnLoaded(const std::shared_ptr<Sprite>& sprite);

    Inject<IAssetProvider> _assetProvider{this};
    Inject<OnboardingModel> _onboardingModel{this};
    int _pending = 0;
};

/// Lays the tutorial's overlay over every screen, with its context's bindings.
class LoadOnboardingCommand : public LoadSceneAdditiveWithJSONBindingsCommand {
    std::string SceneName() const override { return "Onboarding"; }
};

/// Opens the tutorial's case, or the map when only the step taught there is left.
class LaunchOnboardingCommand : public Command {
public:
    void Execute() override;

private:
    Inject<ICasesDatabase> _casesDatabase{this};
    Inject<StartCaseOnboardingSignal> _startCaseOnboardingSignal{this};
    Inject<PlayerModel> _playerModel{this};
    Inject<GoToSagaMapFromLandingMenuSignal> _goToSagaMapFromLandingMenuSignal{this};
};

/// Opens the case screen, or begins the tutorial for a player who has done none of it.
class OnboardingToMainMenuCommand : public Command {
public:
    void Execute() override;

private:
    Inject<StartMainMenuSignal> _startMainMenuSignal{this};
    Inject<OnboardingBeginSignal> _onboardingBeginSignal{this};
    Inject<PlayerModel> _playerModel{this};
    Inject<ApplicationModel> _applicationModel{this};
};

/// Removes the tutorial's overlay and context, if they are there.
class UnloadOnboardingSceneCommand : public Command {
public:
    void Execute() override { UnloadKeptScene("OnboardingContextView", "Onboarding"); }
};

}  // namespace tarnwick
