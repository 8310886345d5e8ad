#pragma once

#include <map>

#include "di/inject.h"
#include "engine/scene/component.h"
#include "ui_kit/input/touch_dispatcher_interface.h"

namespace tarnwick {

class IPlayModel;
class IZoomService;
class Pickup;
struct PauseGameSignal;
struct PickupTouchFailedSignal;
struct PickupTouchSucceededSignal;
struct ResumeGameSignal;

/// The active pickup that a finger would hit at a screen position, if any.
Ref<Pickup> PickupAt(Vec2 screenPosition);

/// Judges each tap when its finger lifts, on what lies there or else on what it came down on. A swipe is neither a hit
/// nor a miss, nor is a tap on the layer "UI".
class PickupTouchDispatcher : public Component, public InjectionTarget, public IPickupTouchDispatcher {
public:
    void PostConstruct() override;
    bool TouchesEnabled() const override { return _enabled && !_isPaused; }
    void SetTouchesEnabled(bool enabled) override { _enabled = enabled; }

protected:
    struct TouchInfo {
        Vec2 StartPosition;
        /// What the finger came down on, since the room may move under it before it lifts.
        Ref<Pickup> PressedPickup;
        bool HasSwiped = false;
        bool HasBeenUsedForZoom = false;
    };

    struct Click {
        Vec2 Position;
        Ref<Pickup> PressedPickup;
    };

    /// The fingers that are down, by id.
    std::map<int, TouchInfo> _currentTouches;

private:
    void OnUpdate() override;
    std::vector<Click> GetClicks();
    void ProcessClick(const Click& click);

    Inject<PickupTouchSucceededSignal> _pickupTouchSucceededSignal{this};
    Inject<PickupTouchFailedSignal> _pickupTouchFailedSignal{this};
    Inject<IPlayModel> _playModel{this};
    Inject<PauseGameSignal> _pauseGameSignal{this};
    Inject<ResumeGameSignal> _resumeGameSignal{this};
    bool _enabled = false;
    /// Kept apart, since the end of a drag or of a penalty switches touches on even during a pause.
    bool _isPaused = false;
};

/// Keeps the fingers of a drag or a pinch from counting as taps.
class ZoomablePickupDispatcher : public PickupTouchDispatcher {
public:
    void PostConstruct() override;
    bool TouchesEnabled() const override { return PickupTouchDispatcher::TouchesEnabled() && !_waitingForZoomEvent; }

private:
    void OnGestureStart() { _waitingForZoomEvent = true; }
    void OnDragEnd();
    void OnZoomEnd();
    /// True if this ends the wait.
    bool EndGesture();

    Inject<IZoomService> _zoomService{this};
    bool _waitingForZoomEvent = false;
};

}  // namespace tarnwick
