#pragma once

#include <chrono>

#include "case/case_signals.h"
#include "di/command.h"
#include "di/signal.h"

namespace tarnwick {

class SceneObject;

/// Names the path that ends at a case.
struct MapPathPayload {
    std::string CaseId;
    bool Animate = false;
};

/// A request to bring a part of the map to the middle of the screen.
struct SagaMapCenteringPayload {
    /// A tag by which the sender knows the completion of its own request.
    std::string Id;
    /// Anchored to the centre of the map.
    Ref<SceneObject> Target;
    bool Animate = false;
    std::chrono::milliseconds AnimationTime{};
};

// The string that a signal carries is a case's id, unless it says otherwise.

/// Loads the player again, and builds the map anew from that profile.
struct ReloadSagaMapSignal : Signal<> {};
struct SagaMapGoToNextCaseSignal : Signal<CaseUnlockPayload> {};
/// The reveal of the next case is over, and the player has the map back.
struct SagaMapCaseNodeAnimationCompleteSignal : Signal<std::string> {};

struct SagaMapPointerDownSignal : Signal<> {};
struct SagaMapZoomChangedSignal : Signal<float> {};
struct CenterOnSagaMapCaseNodeSignal : Signal<std::string> {};
struct CenterSagaMapSignal : Signal<SagaMapCenteringPayload> {};
struct SagaMapCenteringCompletedSignal : Signal<SagaMapCenteringPayload> {};  // only of an animated one

struct InitSagaMapCaseNodesSignal : Signal<> {};
struct SagaMapCaseNodeSelectedSignal : Signal<std::string> {};
struct RefreshSagaMapCaseNodeViewSignal : Signal<std::string> {};
struct ShowSagaMapCaseNodeSignal : Signal<std::string> {};
/// Shows the node at once, without the animation of `ShowSagaMapCaseNodeSignal`.
struct ShowSagaMapCaseNodeNowSignal : Signal<std::string> {};
struct SagaMapCaseNodeShownSignal : Signal<std::string> {};
struct HideSagaMapCaseNodeSignal : Signal<std::string> {};
struct SagaMapCaseNodeHiddenSignal : Signal<std::string> {};
struct PlayCaseNodeBounceAnimationSignal : Signal<std::string> {};
struct CaseNodeBounceAnimationCompletedSignal : Signal<std::string> {};

struct ShowSagaMapCaseInfoPopupSignal : Signal<std::string> {};
/// Tells the player why a case whose stored progress cannot be read does not open.
struct ShowCaseOpenFailedPopupSignal : Signal<CommandFailure> {};
struct HideSagaMapCaseInfoPopupSignal : Signal<> {};

struct ShowSagaMapCaseNodeIndicatorSignal : Signal<std::string> {};  // empty for the node it was last on
struct SagaMapCaseNodeIndicatorShownSignal : Signal<> {};
struct HideSagaMapCaseNodeIndicatorSignal : Signal<> {};
struct SagaMapCaseNodeIndicatorHiddenSignal : Signal<> {};

struct ShowConnectingMapPathSignal : Signal<MapPathPayload> {};
struct HideConnectingMapPathSignal : Signal<MapPathPayload> {};
struct MapPathShowCompletedSignal : Signal<std::string> {};

struct UnlockSagaMapNeighbourhoodSignal : Signal<std::string> {};  // neighbourhood id
struct SagaMapNeighbourhoodUnlockAnimationsCompletedSignal : Signal<> {};

}  // namespace tarnwick
