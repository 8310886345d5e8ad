/*
 * Builds the zoomable view of a scene at run time and ties it to the game. The mediator turns the
 * scroll view off and on with pause and resume, switches pickup touches with its zoom and drag
 * events, and passes its window changes on as a signal.
 */
#include "ui_kit/zoom/hidden_object_zoom.h"

#include "config/game/common_configs.h"
#include "config/game/play_configs.h"
#include "config/game_config_database_interface.h"
#include "engine/render/canvas.h"
#include "frame/helpers/rect_transform_extensions.h"
#include "ui_kit/input/touch_dispatcher_interface.h"
#include "ui_kit/pause_signals.h"
#include "ui_kit/zoom/zoom_service_interface.h"
#include "ui_kit/zoom/zoom_signals.h"
#include "ui_kit/zoom/zoomable_scroll_rect.h"

namespace tarnwick {

void HiddenObjectZoomView::AddTo(const SceneObject& sceneRoot, const IGameConfigDatabase& config) {
    const Ref<SceneObject> canvas = sceneRoot.GetComponentInChildren<Canvas>()->Object();

    auto scroll = std::make_unique<tarnwick::ZoomableScrollRect>();
    scroll->Content = canvas->Child(0);
    scroll->Viewport = SceneObject::Create("Viewport", canvas);
    scroll->Viewport->transform.Stretch();
    // The viewport starts where the content lies, so that the two line up before any zoom.
    scroll->Viewport->transform.SetLocalPosition(scroll->Content->transform.LocalPosition());
    scroll->MovementType = ScrollMovement::Clamped;
    scroll->ScrollSensitivity = 0;
    scroll->Configure(config.CommonConfig->MinZoom, config.CommonConfig->MaxZoom, config.CommonConfig->ZoomSpeed);

    auto view = std::make_unique<HiddenObjectZoomView>();
    // Taken while the pointer still owns the scroll view; after the move into Attach it would be
    // null.
    view->ZoomableScrollRect = scroll.get();
    view->HitZone = SceneObject::Create("HitZone", canvas);
    const HiddenObjectGameVO& game = *config.HiddenObjectGameConfig;
    SetStretched(view->HitZone->transform, game.ZoomHitZoneLeft, game.ZoomHitZoneRight, game.ZoomHitZoneTop,
                 game.ZoomHitZoneBottom);

    // Attached only once it is filled in, since its OnEnabled clamps the content's scale to the
    // limits set above.
    canvas->Attach(std::move(scroll));
    canvas->Attach(std::move(view));
}

void HiddenObjectZoomMediator::OnRegister() {
    // First, so that the service's listeners hear of a zoom before the touches are switched.
    ZoomMediator::OnRegister();

    _pauseGameSignal->Add(this, [this] { Scroll().SetEnabled(false); });
    // Asks the service instead of passing true, so a zoom that was switched off before or during
    // the pause stays off after it.
    _resumeGameSignal->Add(this, [this] { Scroll().SetEnabled(_zoomService->ZoomEnabled()); });
    for (Event<>* event : {&Scroll().ZoomStart, &Scroll().ZoomEnd, &Scroll().DragStart, &Scroll().DragEnd}) {
        event->Add(this, &HiddenObjectZoomMediator::UpdateInputBlocking);
    }
    Scroll().WindowToContentChanged.Add(this, [this] { _zoomViewWindowChangedSignal->Dispatch(); });
}

bool HiddenObjectZoomMediator::IsInHitzone(const Ref<SceneObject>& object) const {
    return Overlaps(_view->HitZone, object);
}

void HiddenObjectZoomMediator::UpdateInputBlocking() {
    // Both states are read on every event, so the end of a zoom does not free the touches while a
    // drag goes on. This relies on the scroll view changing its state before it raises the event.
    _pickupTouchDispatcher->SetTouchesEnabled(!Scroll().IsZooming() && !Scroll().IsDragging());
}

}  // namespace tarnwick
