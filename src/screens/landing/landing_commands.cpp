/*
 * Holds the landing menu's commands: showing the logo, asking about notifications and starting
 * play. The prompt is recorded in the device's preferences, while the tutorial's progress is kept
 * in the player's profile. Both answers to the prompt are reported to analytics before the base
 * command handles them.
 */
#include "screens/landing/landing_commands.h"

#include "content/asset_cache.h"
#include "engine/engine.h"
#include "engine/platform/preferences.h"
#include "frame/lifecycle/application_model.h"
#include "profile/player_model.h"
#include "screens/landing/landing_menu.h"
#include "signals/onboarding_funnel.h"
#include "signals/onboarding_signals.h"
#include "ui_kit/flow/flow_signals.h"

namespace tarnwick {

namespace {

constexpr std::string_view kPlayerPrefsKey = "hasSeenNotifPromptOnLanding";

// Steps of the new player's funnel.
constexpr int kPromptShownStep = 3;
constexpr int kPromptAcceptedStep = 301;
constexpr int kPromptRefusedStep = 302;

}  // namespace

void LoadLandingLogoCommand::Execute() {
    _showLandingLogoSignal->Dispatch(_assetCache->LandingLogoSprite.CachedAsset());
}

// More than a query: a true result also reports the prompt and records it as seen. Call it only
// when the prompt will follow, since the next call returns false.
bool TryNotificationPermissionsLandingMenuCommand::CanShowNotificationPrompt() {
    auto& preferences = Engine::Get<Preferences>();
    if (preferences.HasKey(kPlayerPrefsKey)) {
        return false;
    }
    _analyticsOnboardingSignal->Dispatch(kPromptShownStep, AnalyticsTutorialSteps::notificationpopup);
    // Only the key's presence is tested, not its value. It is stored before the player answers, so
    // quitting during the prompt does not bring it back.
    preferences.SetString(kPlayerPrefsKey, "ok");
    preferences.Save();
    return true;
}

void TryNotificationPermissionsLandingMenuCommand::OnAccept() {
    _analyticsOnboardingSignal->Dispatch(kPromptAcceptedStep, AnalyticsTutorialSteps::notificationpopupaccepted);
    _playerModel->hasAcceptedNotifsFromLanding = true;
    TryNotificationPermissionsCommand::OnAccept();
}

void TryNotificationPermissionsLandingMenuCommand::OnRefuse() {
    _analyticsOnboardingSignal->Dispatch(kPromptRefusedStep, AnalyticsTutorialSteps::notificationpopuprefused);
    TryNotificationPermissionsCommand::OnRefuse();
}

void LandingPlayCommand::Execute() {
    PlayerProfileProperties& profile = _playerModel->Properties();
    // With onboarding switched off, the profile itself is marked as completed, and this must
    // precede the check below.
    if (!_applicationModel->EnabledOnboarding) {
        profile.LastCompletedTutorialStep = TutorialSteps::Completed;
    }
    if (profile.IsTutorialCompleted()) {
        _goToSagaMapFromLandingMenuSignal->Dispatch();
    } else {
        _launchOnboardingSignal->Dispatch();
        _analyticsOnboardingPlayPressedSignal->Dispatch();
    }
}

}  // namespace tarnwick
