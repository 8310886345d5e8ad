#pragma once

#include "di/signal.h"

namespace tarnwick {

struct FacebookConfigureLandingLoginSignal : Signal<> {};
struct FacebookConfigureSettingsLoginSignal : Signal<> {};
struct FacebookPreLogoutSignal : Signal<> {};
struct FacebookLoginFromSettingsFailedSignal : Signal<> {};
struct FacebookLoginFromSettingsFreshAccountSignal : Signal<> {};
struct StartSocialSignal : Signal<> {};

}  // namespace tarnwick
