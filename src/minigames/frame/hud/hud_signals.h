/*
 * A trail is started with its full data but stopped by its id alone.
 */
#pragma once

#include "di/signal.h"
#include "minigames/frame/hud/particle_trails.h"

namespace tarnwick {

using GameHudAnimationData = ParticleTrailData;

struct TriggerGameHudAnimationSignal : Signal<GameHudAnimationData> {};
struct StopGameHudAnimationSignal : Signal<std::string> {};  // the trail's id

}  // namespace tarnwick
