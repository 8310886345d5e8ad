#pragma once

#include "di/signal.h"

namespace tarnwick {

class Pickup;
class SceneObject;

// The way from the ready prompt into play, in this order. Every context sees them.
struct ReadyPromptAnimationCompletedSignal : Signal<> {};
struct StartSceneReadyAnimationSignal : Signal<> {};
struct SceneReadyAnimationCompletedSignal : Signal<> {};
struct SceneReadySignal : Signal<> {};

// The rest are bound by the game's scene, and go with it.
struct EndSignal : Signal<> {};
/// The results of a won game are in the player's progress, and their screen comes up.
struct ShowGameResultsSignal : Signal<> {};

struct PickupTouchSucceededSignal : Signal<Ref<Pickup>> {};
struct PickupTouchFailedSignal : Signal<> {};
struct CollectPickupSignal : Signal<Ref<Pickup>> {};
struct HOGCollectAnimationCompleteSignal : Signal<Ref<Pickup>> {};
struct NewCluePopupDismissedSignal : Signal<Ref<Pickup>> {};  // before the clue has reached the tray
struct PickupCollectedSignal : Signal<Ref<Pickup>> {};

struct IncreaseScoreSignal : Signal<> {};
struct IncreaseScoreMultiplierSignal : Signal<> {};
struct DecreaseScoreMultiplierSignal : Signal<> {};
struct ReleasePooledInputFeedbackSignal : Signal<Ref<SceneObject>> {};

struct SetGameHudVisibilitySignal : Signal<bool> {};
struct HideGameTraySignal : Signal<> {};

}  // namespace tarnwick
