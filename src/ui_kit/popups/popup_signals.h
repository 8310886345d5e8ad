#pragma once

#include <string>

#include "di/signal.h"

namespace tarnwick {

class SceneObject;

struct ClosePopupWithGameObjectSignal : Signal<Ref<SceneObject>> {};  // the popup's root
struct ClosePopupWithAssetIDSignal : Signal<std::string> {};          // its template's asset id
struct QuitApplicationConfirmationSignal : Signal<> {};

}  // namespace tarnwick
