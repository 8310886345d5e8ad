/*
 * Signal types told apart by class alone; only the start signal carries data, a shared crime scene
 * model.
 */
#pragma once

#include <memory>

#include "di/signal.h"

namespace tarnwick {

class ICrimeSceneModel;

struct StartHOGSignal : Signal<std::shared_ptr<ICrimeSceneModel>> {};
struct HOGAccessGrantedSignal : Signal<> {};
struct EnterPreGameSignal : Signal<> {};
struct ExitPreGameSignal : Signal<> {};

}  // namespace tarnwick
