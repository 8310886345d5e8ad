/*
 * Loads what the tutorial needs and decides where it starts. The configuration is decoded and
 * built into the shared model first; that lists the portraits by name, and the preload then fills
 * in the sprites, so it has to run after the build. The two remaining commands only choose a
 * signal to dispatch, going by the player's last completed step.
 */
#include "onboarding/onboarding_commands.h"

#include <algorithm>
#include <cctype>

#include "case/definitions/case_component_vo.h"
#include "case/model/cases_database.h"
#include "engine/render/sprite.h"
#include "frame/json/tarnwick_json_adapter.h"
#include "frame/lifecycle/application_model.h"
#include "onboarding/onboarding_config.h"
#include "profile/player_model.h"
#include "signals/investigation_signals.h"
#include "signals/onboarding_signals.h"
#include "ui_kit/flow/flow_signals.h"

namespace tarnwick {

namespace {

/// The bundle of a portrait: the third part of its name says whose it is.
std::string PortraitBundle(const std::string& textureName) {
    // "Portrait_Partner_Pip_Neutral" splits into four parts; the third, "Pip", gives
    // "included/character_pip".
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = textureName.find('_', start);
        // At the last part `end` is `npos`, and `substr` cuts the oversized length down to the
        // rest of the name.
        parts.push_back(textureName.substr(start, end - start));
        if (end == std::string::npos) {
            break;
        }
        start = end + 1;
    }
    if (parts.size() < 3) {
        throw std::invalid_argument("the portrait name " + textureName + " does not say whose it is");
    }
    std::string character = parts[2];
    // `std::tolower` is undefined for most negative values, hence the `unsigned char`.
    std::ranges::transform(character, character.begin(), [](unsigned char c) { return std::tolower(c); });
    return "included/character_" + character;
}

}  // namespace

void LoadOnboardingConfigCommand::OnSuccess(const std::shared_ptr<TextAsset>& asset) {
    if (!asset) {
        throw std::runtime_error("the tutorial's configuration is missing");
    }
    const auto config = TarnwickJsonAdapter().JsonDecode<std::optional<OnboardingConfig>>(asset->Text());
    if (!config) {
        throw std::runtime_error("the tutorial's configuration is not a tutorial configuration");
    }
    _onboardingModel->Build(*config);
}

void PreloadOnboardingAssetCommand::Execute() {
    Retain();
    // Gathered first because `OnLoaded` writes to `Characters`. A name that yields no bundle
    // throws here, before any load has begun.
    std::vector<std::pair<std::string, std::string>> requests;
    for (const auto& [name, sprite] : _onboardingModel->Characters) {
        requests.emplace_back(name, PortraitBundle(name));
    }
    _pending = static_cast<int>(requests.size());
    for (const auto& [name, bundle] : requests) {
        _assetProvider->LoadAsset<Sprite>(name, bundle)
            .Then(this, &PreloadOnboardingAssetCommand::OnLoaded)
            .Fail(this, &Command::FailWith);
    }
    if (_pending == 0) {
        Release();
    }
}

void PreloadOnboardingAssetCommand::OnLoaded(const std::shared_ptr<Sprite>& sprite) {
    if (sprite) {
        _onboardingModel->Characters.insert_or_assign(sprite->Name(), sprite);
    }
    // An empty result counts as well; otherwise the command would stay retained.
    if (--_pending == 0) {
        Release();
    }
}

void LaunchOnboardingCommand::Execute() {
    const CaseVOs& cases = _casesDatabase->GetCases();
    if (cases.empty() || !cases.front()) {
        return;
    }
    // The last step is taught on the map, where the second case waits.
    if (_playerModel->Properties().LastCompletedTutorialStep == TutorialSteps::UnlockNewCase) {
        _goToSagaMapFromLandingMenuSignal->Dispatch();
    } else {
        _startCaseOnboardingSignal->Dispatch(cases.front()->Id);
    }
}

void OnboardingToMainMenuCommand::Execute() {
    // The tutorial begins only when it is enabled and no step is completed; a player partway
    // through gets the main menu.
    if (!_applicationModel->EnabledOnboarding ||
        _playerModel->Properties().LastCompletedTutorialStep != TutorialSteps::None) {
        _startMainMenuSignal->Dispatch();
    } else {
        _onboardingBeginSignal->Dispatch();
    }
}

}  // namespace tarnwick
