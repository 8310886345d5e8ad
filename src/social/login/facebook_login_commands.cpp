/*
 * Runs the sign-in to the social network, the sign-out and the loading of the account's profile
 * from the settings. A sign-in checks the connection, asks the network, stores the token and the
 * user id in the player model, and dispatches the signal that the payload names for the outcome. A
 * sign-out asks the player first, and a flag in the logout model tells a logout's save from
 * others. Commands that wait for an answer retain themselves, so their paths must end in a
 * release.
 */
#include "social/login/facebook_login_commands.h"

#include <utility>

#include "backend/network/connection_utility.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/platform/social_login.h"
#include "frame/logging/abstract_logger.h"
#include "frame/observable.h"
#include "localization/localization_manager_interfaces.h"
#include "profile/player_model.h"
#include "profile/profile_signals.h"
#include "profile/saving/save_buffer.h"
#include "ui_kit/flow/flow_signals.h"
#include "ui_kit/input/input_signals.h"
#include "ui_kit/popups/generic_popup_model.h"
#include "ui_kit/popups/popup_manager_interfaces.h"

namespace tarnwick {

// From the landing menu a first sign-in gets its own signal, while a returning player goes
// straight to play, online or offline with a cached token.
void FacebookConfigureLandingLoginCommand::Execute() {
    _facebookLoginSignal->Dispatch({.firstTimeSignal = _succeededSignal.Shared(),
                                    .successOnlineSignal = _landingPlaySignal.Shared(),
                                    .successOfflineSignal = _landingPlaySignal.Shared(),
                                    .failureSignal = _failedSignal.Shared()});
}

// In the settings a sign-in needs a connection. Both offline outcomes therefore share one signal,
// which `OnBadConnection` recognises by comparing the two pointers.
void FacebookConfigureSettingsLoginCommand::Execute() {
    _facebookLoginSignal->Dispatch({.firstTimeSignal = _succeededSignal.Shared(),
                                    .successOnlineSignal = _succeededSignal.Shared(),
                                    .successOfflineSignal = _failedSignal.Shared(),
                                    .failureSignal = _failedSignal.Shared()});
}

void FacebookLoginCommand::Execute() {
    // Keeps the command alive across the connection check and the network's answer, since the
    // callbacks below use `this`. Each outcome releases it.
    Retain();
    _connectionUtility->GoodInternetConnection.Add(this, &FacebookLoginCommand::OnGoodConnection);
    _connectionUtility->BadInternetConnection.Add(this, &FacebookLoginCommand::OnBadConnection);
    // Started after both listeners are in place, so that an answer given at once is not missed.
    _connectionUtility->CheckNetworkConnection(kConnectionTimeout, true);
}

// Takes off both listeners whichever one fired. Otherwise a later connection check made for
// someone else would run this finished command again.
void FacebookLoginCommand::StopListening() {
    _connectionUtility->GoodInternetConnection.RemoveAll(this);
    _connectionUtility->BadInternetConnection.RemoveAll(this);
}

void FacebookLoginCommand::OnGoodConnection() {
    StopListening();
    Engine::Get<SocialLogin>().LogIn([this](const SocialLoginResult& result) { OnLoginAnswered(result); });
}

void FacebookLoginCommand::OnLoginAnswered(const SocialLoginResult& result) {
    if (result.Result == SocialLoginResult::Outcome::Succeeded) {
        SetAccessTokenAndUserId(result.AccessToken, result.UserId);
    } else {
        // Only a failure is worth a warning; a cancelled sign-in takes the same way out without
        // it.
        if (result.Result == SocialLoginResult::Outcome::Failed) {
            _logger->LogWarn("The social network refused the sign-in");
        }
        OnLoggedIn();
    }
}

void FacebookLoginCommand::SetAccessTokenAndUserId(const std::string& accessToken, const std::string& userId) {
    // Must be read before the next line overwrites the cached token, or no sign-in would count as
    // the first.
    const bool isFirstLogin = _playerModel->CachedFacebookAccessToken().empty();
    _playerModel->SetCachedFacebookAccessToken(accessToken);
    _playerModel->FacebookAccessToken = accessToken;
    _playerModel->FacebookUserId = userId;
    // Every sign-in that the social network accepts reports the social achievement, which counts only its first.
    _achievementLoginFacebookSignal->Dispatch();
    // A payload without a first-time signal treats a first sign-in like any other online success.
    if (isFirstLogin && _payload->firstTimeSignal) {
        _payload->firstTimeSignal->Dispatch();
    } else {
        DispatchIfAny(_payload->successOnlineSignal);
    }
    Release();
}

// Despite its name, this runs when the sign-in did not succeed. It lifts the input block and turns
// saving and auto-save on again, and dispatches none of the payload's signals, so the player stays
// where they were.
void FacebookLoginCommand::OnLoggedIn() {
    _logger->LogInfo("The sign-in to the social network was refused or cancelled");
    _disableGlobalInputBlockingSignal->Dispatch(InputBlockerSender::Global);
    _saveBuffer->EnableSave();
    _enableAutoSaveWithBackendSignal->Dispatch();
    Release();
}

void FacebookLoginCommand::OnBadConnection() {
    StopListening();
    const std::string cachedToken = _playerModel->CachedFacebookAccessToken();
    // Where no outcome plays on offline, the player is not signed in: the failure's popup offers another try.
    const bool playsOnOffline =
        _payload->successOfflineSignal && _payload->successOfflineSignal != _payload->failureSignal;
    // With a cached token the landing payload plays on offline. The settings payload fails with
    // the same token, because its two offline signals are one.
    if (!cachedToken.empty() && playsOnOffline) {
        _playerModel->FacebookAccessToken = cachedToken;
        _payload->successOfflineSignal->Dispatch();
    } else {
        DispatchIfAny(_payload->failureSignal);
    }
    Release();
}

// A null signal means that nothing follows this outcome.
void FacebookLoginCommand::DispatchIfAny(const std::shared_ptr<Signal<>>& signal) {
    if (signal) {
        signal->Dispatch();
    }
}

// Marks the save about to run as part of a logout, until `FacebookLogoutCommand` or
// `StopFacebookLogoutCommand` clears the mark.
void BeginFacebookLogoutSaveCommand::Execute() {
    _logoutModel->IsSaving = true;
}

void FacebookLogoutCommand::Execute() {
    _logoutModel->IsSaving = false;
    // The cached token goes as well as the live one, so the next accepted sign-in counts as a
    // first one again.
    _playerModel->SetCachedFacebookAccessToken("");
    _playerModel->FacebookAccessToken.clear();
}

void StopFacebookLogoutCommand::Execute() {
    // Reads and clears the mark in one step: the command succeeds once for a logout's save, and
    // fails when none was under way.
    if (!std::exchange(_logoutModel->IsSaving, false)) {
        Fail();
    }
}

void FacebookPreLogoutCommand::Execute() {
    Retain();
    // These lambdas are added without an owner, so `Ask` takes them off with `Clear` and not by
    // `this`.
    _connectionUtility->GoodInternetConnection.Add(this, [this] { Ask(true); });
    _connectionUtility->BadInternetConnection.Add(this, [this] { Ask(false); });
    _connectionUtility->CheckNetworkConnection(ConnectionUtility::kTimeoutDefault, false);
}

std::string FacebookPreLogoutCommand::Localized(const std::string& key) const {
    return _localizationManager->GetString(key);
}

void FacebookPreLogoutCommand::Ask(bool isConnected) {
    _connectionUtility->GoodInternetConnection.Clear();
    _connectionUtility->BadInternetConnection.Clear();
    PopupButtons buttons;
    std::string title;
    std::string body;
    if (isConnected) {
        const auto confirm = ClosingButton(Localized("ID_OK"));
        // The logout hangs on this button alone. Refusing dispatches no logout, and without a
        // connection the popup offers just a closing button.
        confirm->SignalToDispatch = _facebookLogoutSignal.Shared();
        buttons = {confirm, RefusingButton(Localized("ID_CANCEL"))};
        title = Localized("ID_LOGOUT_CONFIRM_TITLE");
        body = Localized("ID_LOGOUT_CONFIRM_BODY");
    } else {
        buttons = {ClosingButton(Localized("ID_OK"))};
        title = Localized("ID_LOGOUT_CONNECTION_NEEDED_TITLE");
        body = Localized("ID_LOGOUT_CONNECTION_NEEDED_BODY");
    }
    // The question is queued, not awaited: its sequence must give input back for the player to answer it.
    _popupManager->PopupsCount().Register(this, &FacebookPreLogoutCommand::OnPopupsCountChanged);
    // Added only after the registration above, because the first change in the number of popups is
    // what releases this command.
    _popupManager->AddPopup(MakeMessagePopup(title, body, std::move(buttons)));
}

void FacebookPreLogoutCommand::OnPopupsCountChanged(const ObservableChangeset<int>& /*change*/) {
    // Unregistered before the release, so that later changes in the count cannot release the
    // command a second time.
    _popupManager->PopupsCount().Unregister(this, &FacebookPreLogoutCommand::OnPopupsCountChanged);
    Release();
}

void TryInitializeFacebookPlayerProfileFromSettingsCommand::Execute() {
    if (!_playerModel->LoggedInToFacebook()) {
        // Nothing is awaited here, but `FailLogin` ends in a release, which this retain pairs
        // with.
        Retain();
        FailLogin();
        return;
    }
    InitializePlayerProfileCommand::Execute();
}

void TryInitializeFacebookPlayerProfileFromSettingsCommand::OnInitializePlayerProfileSucceeded(
    const InitPlayerProfileResponse& response, bool migration) {
    // The base class handles the response first; then exactly one of the two signals follows, the
    // fresh-account one for a migration and the merged-account one otherwise.
    InitializePlayerProfileCommand::OnInitializePlayerProfileSucceeded(response, migration);
    if (migration) {
        _freshAccountSignal->Dispatch();
    } else {
        _mergedAccountSignal->Dispatch();
    }
}

// A profile that cannot be loaded undoes the sign-in, so the player is not left with a token for
// an account whose profile is missing.
void TryInitializeFacebookPlayerProfileFromSettingsCommand::OnInitializePlayerProfileFailed(const Error& error) {
    _logger->LogWarn("The profile of the social account could not be loaded: {0}", MessageOf(error));
    FailLogin();
}

void TryInitializeFacebookPlayerProfileFromSettingsCommand::OnGuestProgressOnlyOnDevice(
    const InitPlayerProfileResponse& /*response*/) {
    _logger->LogInfo("The guest's progress has not reached the backend, so it cannot move to the social account");
    FailLogin();
}

// Shared end of the failed paths. Both tokens are cleared before the signal goes out, so its
// listeners already find the player signed out of the network.
void TryInitializeFacebookPlayerProfileFromSettingsCommand::FailLogin() {
    _playerModel->FacebookAccessToken.clear();
    _playerModel->SetCachedFacebookAccessToken("");
    _failedSignal->Dispatch();
    Release();
}

void TryInitializeFacebookPlayerProfileFromSettingsCommand::Stop(const Error& error) {
    // Saving and auto-save are turned on again before the base class stops, as
    // `FacebookLoginCommand` does for a sign-in that was refused.
    _saveBuffer->EnableSave();
    _enableAutoSaveWithBackendSignal->Dispatch();
    InitializePlayerProfileCommand::Stop(error);
}

}  // namespace tarnwick
