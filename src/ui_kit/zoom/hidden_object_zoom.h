#pragma once

#include "frame/views/mediated_view.h"
#include "ui_kit/zoom/zoom_mediator.h"

namespace tarnwick {

class IGameConfigDatabase;
class IPickupTouchDispatcher;
struct PauseGameSignal;
struct ResumeGameSignal;
struct ZoomViewWindowChangedSignal;

/// What makes a crime scene zoomable. It is never authored.
class HiddenObjectZoomView : public MediatedView {
public:
    Ref<tarnwick::ZoomableScrollRect> ZoomableScrollRect;
    /// The part of the screen in which a pickup counts as in view.
    Ref<SceneObject> HitZone;

    /// Builds one on the first canvas at or under `sceneRoot`, to zoom that canvas's first child.
    static void AddTo(const SceneObject& sceneRoot, const IGameConfigDatabase& config);
};

/// Holds the scene still during a pause, and keeps the fingers of a zoom or drag from picking things up.
class HiddenObjectZoomMediator : public ZoomMediator {
public:
    void OnRegister() override;

    ZoomableScrollRect& Scroll() const override { return *_view->ZoomableScrollRect; }
    bool IsInHitzone(const Ref<SceneObject>& object) const override;

private:
    void UpdateInputBlocking();

    InjectView<HiddenObjectZoomView> _view{this};
    Inject<PauseGameSignal> _pauseGameSignal{this};
    Inject<ResumeGameSignal> _resumeGameSignal{this};
    Inject<IPickupTouchDispatcher> _pickupTouchDispatcher{this};
    Inject<ZoomViewWindowChangedSignal> _zoomViewWindowChangedSignal{this};
};

}  // namespace tarnwick
