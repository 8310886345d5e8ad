/*
 * Declares the signals around a crime scene and its pre-game screen; only the start signal carries
 * data, a shared pointer to a model that is merely forward-declared here.
 */
#pragma once

#include <memory>

#include "di/signal.h"

namespace tarnwick {

class ICrimeSceneModel;

struct StartHOGSignal : Signal<std::shared_ptr<ICrimeSceneModel>> {};
struct HOGAccessGrantedSignal : Signal<> {};
struct HOGAccessDeniedSignal : Signal<> {};
struct LaunchCrimeSceneSignal : Signal<> {};
struct LaunchCrimeSceneWithoutPartnerSelectorSignal : Signal<> {};  // the tutorial skips the pre-game screen
struct EnterPreGameSignal : Signal<> {};
struct ExitPreGameSignal : Signal<> {};

}  // namespace tarnwick
