/*
 * Keeps the current mediator and forwards to it, while listeners stay on the service's own events
 * whichever view is on screen. The enabled flag lives here and outlasts the views.
 */
#include "ui_kit/zoom/zoom_service.h"

#include "ui_kit/zoom/zoom_mediator.h"
#include "ui_kit/zoom/zoomable_scroll_rect.h"

namespace tarnwick {

void ZoomService::Register(const Ref<IZoomMediator>& mediator) {
    _zoomMediator = mediator;
    // A new view takes over the setting made before it appeared.
    mediator->SetZoomEnabled(_zoomEnabled);

    // Replacing the old object drops the listeners tied to it, so an earlier view no longer raises
    // the service's events.
    _forwarding = std::make_unique<Tracked>();
    ZoomableScrollRect& scroll = mediator->Scroll();
    scroll.DragStart.Add(_forwarding.get(), [this] { DragStart.Dispatch(); });
    scroll.DragEnd.Add(_forwarding.get(), [this] { DragEnd.Dispatch(); });
    scroll.ZoomStart.Add(_forwarding.get(), [this] { ZoomStart.Dispatch(); });
    scroll.ZoomEnd.Add(_forwarding.get(), [this] { ZoomEnd.Dispatch(); });
}

void ZoomService::Unregister(const Ref<IZoomMediator>& mediator) {
    // When views change, the old mediator may leave after the new one has registered; it must not
    // take the new one's place away.
    if (mediator == _zoomMediator) {
        _zoomMediator = nullptr;
        _forwarding.reset();
    }
}

bool ZoomService::IsDragging() const {
    return _zoomMediator && _zoomMediator->Scroll().IsDragging();
}

bool ZoomService::IsZooming() const {
    return _zoomMediator && _zoomMediator->Scroll().IsZooming();
}

void ZoomService::SetZoomEnabled(bool enabled) {
    _zoomEnabled = enabled;
    if (_zoomMediator) {
        _zoomMediator->SetZoomEnabled(enabled);
    }
}

float ZoomService::ZoomSpeed() const {
    return _zoomMediator ? _zoomMediator->Scroll().ZoomSpeed : 1;
}

void ZoomService::SetZoomSpeed(float speed) {
    // Unlike the enabled flag, the speed is kept by the view, so it is not carried over to the
    // next one.
    if (_zoomMediator) {
        _zoomMediator->Scroll().ZoomSpeed = speed;
    }
}

Promise<> ZoomService::ResetZoom() {
    // Already resolved, so that a command waiting for the zoom can go on.
    return _zoomMediator ? _zoomMediator->ResetZoom() : Promise<>::Resolved();
}

Promise<> ZoomService::ZoomAt(Vec2 position) {
    return _zoomMediator ? _zoomMediator->ZoomAt(position) : Promise<>::Resolved();
}

void ZoomService::ZoomAroundPivot(Vec2 pivot, Vec2 targetScale) {
    if (_zoomMediator) {
        _zoomMediator->Scroll().ZoomAroundPivot(pivot, targetScale);
    }
}

bool ZoomService::IsInHitZone(const Ref<SceneObject>& object) const {
    return _zoomMediator && _zoomMediator->IsInHitzone(object);
}

}  // namespace tarnwick
