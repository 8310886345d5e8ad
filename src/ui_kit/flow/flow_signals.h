/*
 * Gives each event of the flow its own type, so that injection tells apart signals with equal
 * payloads.
 */
#pragma once

#include "di/signal.h"

namespace tarnwick {

struct SplashScreenCompletedSignal : Signal<> {};
struct LoadAgeGateSceneSignal : Signal<> {};
struct ExitAgeGateSignal : Signal<int> {};  // the age
struct LoadLandingMenuSceneSignal : Signal<> {};
struct LandingPlaySignal : Signal<> {};
struct GoToSagaMapFromLandingMenuSignal : Signal<> {};

}  // namespace tarnwick
