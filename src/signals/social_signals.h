#pragma once

#include <memory>
#include <string>

#include "backend/backend_signals.h"
#include "di/signal.h"

namespace tarnwick {

/// A request to report an achievement, by its name in the catalogue.
struct ReportAchievementPayload {
    std::string id;
    double percentage = 100;
};

struct ReportAchievementSignal : Signal<ReportAchievementPayload> {};
struct StartSocialSignal : Signal<> {};
struct AutoStartSocialSignal : Signal<> {};
/// Sends the reports made while nobody was signed in to the platform.
struct SyncAchievementsSignal : Signal<> {};
struct AchievementLoginFacebookSignal : Signal<> {};
/// Checks the connection on its own, and shows the connection-problem popup with the given texts when it is bad.
struct TestNetworkSignal : Signal<BadInternetConnectionModel> {};

/// What follows one sign-in to the social network: a signal for each outcome, or none.
struct FacebookLoginPayload {
    /// The sign-in succeeded on a device that had no cached token.
    std::shared_ptr<Signal<>> firstTimeSignal;
    std::shared_ptr<Signal<>> successOnlineSignal;
    /// There was no connection, but a cached token.
    std::shared_ptr<Signal<>> successOfflineSignal;
    /// There was no connection, and no cached token.
    std::shared_ptr<Signal<>> failureSignal;
};

struct FacebookConfigureLandingLoginSignal : Signal<> {};
struct FacebookConfigureSettingsLoginSignal : Signal<> {};
struct FacebookLoginSignal : Signal<FacebookLoginPayload> {};
struct GoToSagaMapWithFacebookSucceededSignal : Signal<> {};
struct GoToSagaMapWithFacebookFailedSignal : Signal<> {};
struct FacebookLoginFromSettingsSucceededSignal : Signal<> {};
struct FacebookLoginFromSettingsFailedSignal : Signal<> {};
struct FacebookLoginFromSettingsFreshAccountSignal : Signal<> {};
struct FacebookLoginFromSettingsMergedAccountSignal : Signal<> {};
struct FacebookPreLogoutSignal : Signal<> {};
struct FacebookLogoutSignal : Signal<> {};

}  // namespace tarnwick
