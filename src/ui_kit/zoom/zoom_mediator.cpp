/*
 * Registers the view with the zoom service and animates its zoom to either limit, in a routine
 * that resolves the returned promise on arrival.
 */
#include "ui_kit/zoom/zoom_mediator.h"

#include <cmath>

#include "ui_kit/zoom/zoom_service_interface.h"
#include "ui_kit/zoom/zoomable_scroll_rect.h"

namespace tarnwick {

void ZoomMediator::OnRegister() {
    _zoomService->Register({this, *this});
}

void ZoomMediator::OnRemove() {
    _zoomService->Unregister({this, *this});
}

void ZoomMediator::SetZoomEnabled(bool enabled) {
    Scroll().SetEnabled(enabled);
}

Promise<> ZoomMediator::ResetZoom() {
    return StartZoom(Scroll().LastZoomPivot(), Scroll().MinZoom);
}

Promise<> ZoomMediator::ZoomAt(Vec2 position) {
    return StartZoom(position, Scroll().MaxZoom);
}

Promise<> ZoomMediator::StartZoom(Vec2 pivot, float limit) {
    const Promise<> done;
    StartRoutine(ZoomOverTime(pivot, limit, done));
    return done;
}

Routine ZoomMediator::ZoomOverTime(Vec2 pivot, float limit, Promise<> done) {
    while (!Approximately(Scroll().Zoom(), limit)) {
        // One step a frame towards the limit. From 2 down to 1 at speed 0.4 the scale goes 1.6,
        // 1.2, 1: ZoomBy's clamping cuts the last step short.
        Scroll().ZoomBy(pivot, std::copysign(Scroll().ZoomSpeed, limit - Scroll().Zoom()));
        co_await EndOfFrame();
    }
    done.Resolve();
}

}  // namespace tarnwick
