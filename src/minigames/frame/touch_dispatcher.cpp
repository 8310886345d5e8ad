/*
 * Turns finger movements into taps, and taps into hits or misses on pickups. On each update
 * GetClicks follows the fingers by id and returns those that lifted without a swipe or zoom, and
 * ProcessClick then looks up what each one hit and dispatches the matching signal. This happens
 * only while touches are enabled and the game is Ready; otherwise lifted fingers are just
 * forgotten. ZoomablePickupDispatcher adds a wait during drags and pinches, and at their end edits
 * the shared _currentTouches so that the fingers involved make no taps.
 */
#include "minigames/frame/touch_dispatcher.h"

#include "engine/engine.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "engine/ui/box_collider.h"
#include "minigames/frame/play_model.h"
#include "minigames/frame/play_signals.h"
#include "ui_kit/pause_signals.h"
#include "ui_kit/zoom/zoom_service_interface.h"

namespace tarnwick {

namespace {

/// How far a hasty tap may slide, as a share of the screen's height.
constexpr float kTapSlack = 0.06F;

std::vector<Ref<BoxCollider>> HitsAt(Vec2 screenPosition, Layer layer) {
    return CollidersAt(ScreenToWorld(screenPosition, Camera::Main()), layer);
}

/// A hit picture is centred on its object, with one texel to a unit. An enlarged zone continues its edges.
bool IsSolidAt(const BoxCollider& zone, Vec2 screenPosition) {
    const auto image = zone.GetComponent<Image>();
    if (!image || !image->GetSprite()) {
        // A zone without a picture is solid all over.
        return true;
    }
    const Sprite& sprite = *image->GetSprite();
    // Local coordinates start at the centre and texels at a corner, hence the added half size: in
    // a 64 by 64 sprite the point (10, -12) becomes texel (42, 20). A position that can't be
    // converted is tested at the centre.
    const Vec2 texel =
        ScreenToLocal(zone.GetTransform(), screenPosition, Camera::Main()).value_or(Vec2{}) + sprite.TexelSize() / 2;
    // The texel must be fully opaque. Half-transparent rims do not count.
    return Approximately(sprite.GetTexture()->GetPixel(static_cast<int>(texel.x), static_cast<int>(texel.y)).a, 1);
}

}  // namespace

Ref<Pickup> PickupAt(Vec2 screenPosition) {
    for (const Ref<BoxCollider>& zone : HitsAt(screenPosition, Layer::Hit)) {
        // A see-through spot does not end the search, so a pickup in a later overlapping zone can
        // still be hit.
        if (const auto pickup = zone->GetComponentInParent<Pickup>(); pickup && IsSolidAt(*zone, screenPosition)) {
            return pickup;
        }
    }
    return nullptr;
}

void PickupTouchDispatcher::PostConstruct() {
    _pauseGameSignal->Add(this, [this] { _isPaused = true; });
    _resumeGameSignal->Add(this, [this] {
        _isPaused = false;
        // Resuming also turns touches on if they had been switched off before or during the pause.
        SetTouchesEnabled(true);
    });
}

void PickupTouchDispatcher::OnUpdate() {
    if (TouchesEnabled() && _playModel->State.GetValue() == PlayState::Ready) {
        // The clicks are gathered before any is processed, so one that changes the play state does
        // not stop the others. Receivers must check the state themselves, as
        // HOGProcessValidTouchCommand does.
        for (const Click& click : GetClicks()) {
            ProcessClick(click);
        }
    } else {
        // A later finger may get the id of one that lifts unseen.
        for (const Touch& touch : Engine::Get<Input>().Touches()) {
            if (!touch.IsDown()) {
                _currentTouches.erase(touch.FingerId);
            }
        }
    }
}

std::vector<PickupTouchDispatcher::Click> PickupTouchDispatcher::GetClicks() {
    std::vector<Click> clicks;
    for (const Touch& touch : Engine::Get<Input>().Touches()) {
        if (touch.Phase == TouchPhase::Began) {
            // Keeps an entry that already exists: OnZoomEnd may have marked this finger in the
            // same frame, and overwriting the entry would lose the mark.
            _currentTouches.try_emplace(
                touch.FingerId, TouchInfo{.StartPosition = touch.Position, .PressedPickup = PickupAt(touch.Position)});
        }
        const auto entry = _currentTouches.find(touch.FingerId);
        // Only a finger seen coming down is tracked, so one that was pressed while touches were
        // off makes no tap when it lifts.
        if (entry == _currentTouches.end()) {
            continue;
        }
        TouchInfo& info = entry->second;
        // Once set, the mark stays, even if the finger slides back to its start. On a display 1000
        // high the limit is 60, so a slide of 50 is still a tap and one of 70 is not.
        info.HasSwiped |= Distance(info.StartPosition, touch.Position) > kTapSlack * Engine::Display().size.y;
        if (touch.Phase == TouchPhase::Ended && !info.HasSwiped && !info.HasBeenUsedForZoom) {
            clicks.push_back({touch.Position, info.PressedPickup});
        }
        if (!touch.IsDown()) {
            _currentTouches.erase(entry);
        }
    }
    return clicks;
}

void PickupTouchDispatcher::ProcessClick(const Click& click) {
    LastTouchPosition = click.Position;
    Ref<Pickup> pickup = PickupAt(click.Position);
    // The pressed pickup counts only if nothing is hit at the lift position and it is still
    // active, so one that went out of play in the meantime is not reported.
    if (!pickup && click.PressedPickup && click.PressedPickup->IsActive) {
        pickup = click.PressedPickup;
    }
    if (pickup) {
        _pickupTouchSucceededSignal->Dispatch(pickup);
        return;
    }
    // Any hit zone here, even one that is see-through at this point, makes an empty tap a miss
    // although it also lies on the UI.
    const bool isOnInterface = HitsAt(click.Position, Layer::Hit).empty() && !HitsAt(click.Position, Layer::UI).empty();
    if (FailEnabled && !isOnInterface) {
        _pickupTouchFailedSignal->Dispatch();
    }
}

void ZoomablePickupDispatcher::PostConstruct() {
    PickupTouchDispatcher::PostConstruct();
    _zoomService->DragStart.Add(this, &ZoomablePickupDispatcher::OnGestureStart);
    _zoomService->ZoomStart.Add(this, &ZoomablePickupDispatcher::OnGestureStart);
    _zoomService->DragEnd.Add(this, &ZoomablePickupDispatcher::OnDragEnd);
    _zoomService->ZoomEnd.Add(this, &ZoomablePickupDispatcher::OnZoomEnd);
}

// Forgetting every finger is enough here: without an entry, a later lift is no tap.
void ZoomablePickupDispatcher::OnDragEnd() {
    if (EndGesture()) {
        _currentTouches.clear();
    }
}

void ZoomablePickupDispatcher::OnZoomEnd() {
    if (EndGesture()) {
        // Also the fingers that came down in this frame, or while the gesture kept them from being tracked.
        for (const Touch& touch : Engine::Get<Input>().Touches()) {
            if (touch.IsDown() || _currentTouches.contains(touch.FingerId)) {
                _currentTouches[touch.FingerId].HasBeenUsedForZoom = true;
            }
        }
    }
}

// The wait lasts until the service reports neither a zoom nor a drag. If a pinch ends while a drag
// goes on, this returns false, and the later DragEnd finishes the wait. An end event without a
// wait returns false too, so it leaves the tracked fingers alone.
bool ZoomablePickupDispatcher::EndGesture() {
    const bool wasWaiting = _waitingForZoomEvent;
    _waitingForZoomEvent = wasWaiting && (_zoomService->IsZooming() || _zoomService->IsDragging());
    return wasWaiting && !_waitingForZoomEvent;
}

}  // namespace tarnwick
