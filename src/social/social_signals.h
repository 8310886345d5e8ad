/*
 * Three signals without arguments, each its own type so that subscribers can tell them apart.
 */
#pragma once

#include "di/signal.h"

namespace tarnwick {

struct FacebookConfigureLandingLoginSignal : Signal<> {};
struct FacebookConfigureSettingsLoginSignal : Signal<> {};
struct FacebookPreLogoutSignal : Signal<> {};

}  // namespace tarnwick
