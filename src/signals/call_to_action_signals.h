#pragma once

#include "di/signal.h"
#include "engine/scene/scene_object.h"

namespace tarnwick {

struct CallToActionStartSignal : Signal<Ref<SceneObject>> {};  // the button to draw the eye to

}  // namespace tarnwick
