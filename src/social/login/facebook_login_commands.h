#pragma once

#include "di/command.h"
#include "profile/initialize_player_commands.h"
#include "signals/social_signals.h"

namespace tarnwick {

class ConnectionUtility;
class IExtendedLocalizationManager;
class IPopupManager;
class ISaveBuffer;
struct DisableGlobalInputBlockingSignal;
struct EnableAutoSaveWithBackendSignal;
struct LandingPlaySignal;
struct SocialLoginResult;
template <class T>
struct ObservableChangeset;

/// Signs in from the landing menu: play goes on with the social account, or offline with the cached token.
class FacebookConfigureLandingLoginCommand : public Command {
public:
    void Execute() override;

private:
    Inject<FacebookLoginSignal> _facebookLoginSignal{this};
    Inject<LandingPlaySignal> _landingPlaySignal{this};
    Inject<GoToSagaMapWithFacebookSucceededSignal> _succeededSignal{this};
    Inject<GoToSagaMapWithFacebookFailedSignal> _failedSignal{this};
};

/// Signs in from the options screen, which needs the backend: without a connection it fails.
class FacebookConfigureSettingsLoginCommand : public Command {
public:
    void Execute() override;

private:
    Inject<FacebookLoginSignal> _facebookLoginSignal{this};
    Inject<FacebookLoginFromSettingsSucceededSignal> _succeededSignal{this};
    Inject<FacebookLoginFromSettingsFailedSignal> _failedSignal{this};
};

/// One sign-in to the social network. It holds its sequence until an outcome, and dispatches the payload's signal for
/// it; a refused or cancelled sign-in dispatches none and gives input and saving back itself.
class FacebookLoginCommand : public Command {
public:
    static constexpr float kConnectionTimeout = 3;

    void Execute() override;

private:
    void OnGoodConnection();
    void OnBadConnection();
    void OnLoginAnswered(const SocialLoginResult& result);
    void SetAccessTokenAndUserId(const std::string& accessToken, const std::string& userId);
    void OnLoggedIn();
    void StopListening();
    static void DispatchIfAny(const std::shared_ptr<Signal<>>& signal);

    Inject<FacebookLoginPayload> _payload{this};
    Inject<PlayerModel> _playerModel{this};
    Inject<ConnectionUtility> _connectionUtility{this};
    Inject<DisableGlobalInputBlockingSignal> _disableGlobalInputBlockingSignal{this};
    Inject<EnableAutoSaveWithBackendSignal> _enableAutoSaveWithBackendSignal{this};
    Inject<AchievementLoginFacebookSignal> _achievementLoginFacebookSignal{this};
    Inject<ISaveBuffer> _saveBuffer{this};
    Inject<AbstractLogger> _logger{this};
};

/// Whether a sign-out waits for its last save, the one save whose failure stops it.
class FacebookLogoutModel {
public:
    bool IsSaving = false;
};

/// Marks the sign-out as waiting for its last save.
class BeginFacebookLogoutSaveCommand : public Command {
public:
    void Execute() override;

private:
    Inject<FacebookLogoutModel> _logoutModel{this};
};

/// Signs the player out of the social network on this device. The user id stays.
class FacebookLogoutCommand : public Command {
public:
    void Execute() override;

private:
    Inject<PlayerModel> _playerModel{this};
    Inject<FacebookLogoutModel> _logoutModel{this};
};

/// After a failed backend save: goes on only when a sign-out waited for it, which stops there. The failure of any
/// other save, such as a periodic one, ends here.
class StopFacebookLogoutCommand : public Command {
public:
    void Execute() override;

private:
    Inject<FacebookLogoutModel> _logoutModel{this};
};

/// Asks the player to confirm the sign-out, which needs a connection, and ends once that question is queued.
class FacebookPreLogoutCommand : public Command {
public:
    void Execute() override;

private:
    void Ask(bool isConnected);
    void OnPopupsCountChanged(const ObservableChangeset<int>& change);
    std::string Localized(const std::string& key) const;

    Inject<ConnectionUtility> _connectionUtility{this};
    Inject<IPopupManager> _popupManager{this};
    Inject<IExtendedLocalizationManager> _localizationManager{this};
    Inject<FacebookLogoutSignal> _facebookLogoutSignal{this};
};

/// After a sign-in from the options screen: moves a guest's progress into a new social account, or loads the
/// progress of the account that exists.
class TryInitializeFacebookPlayerProfileFromSettingsCommand : public InitializePlayerProfileCommand {
public:
    void Execute() override;

protected:
    void OnInitializePlayerProfileSucceeded(const InitPlayerProfileResponse& response, bool migration) override;
    void OnInitializePlayerProfileFailed(const Error& error) override;
    /// An earlier step failed: its popup is on its way, and the saving that the sign-in suspended comes back.
    void Stop(const Error& error) override;
    /// Binding the progress to the account needs the backend to hold it: the sign-in fails, and nothing moves.
    void OnGuestProgressOnlyOnDevice(const InitPlayerProfileResponse& response) override;

private:
    void FailLogin();

    Inject<FacebookLoginFromSettingsMergedAccountSignal> _mergedAccountSignal{this};
    Inject<FacebookLoginFromSettingsFreshAccountSignal> _freshAccountSignal{this};
    Inject<FacebookLoginFromSettingsFailedSignal> _failedSignal{this};
    Inject<ISaveBuffer> _saveBuffer{this};
    Inject<EnableAutoSaveWithBackendSignal> _enableAutoSaveWithBackendSignal{this};
};

}  // namespace tarnwick
