/*
 * Adds zooming to a scroll view. Each update turns the wheel or two touches into ZoomBy, which
 * scales the content about a pivot, resizes the viewport to match and then moves the content back
 * into view. A pinch also pans, by playing a whole drag through the same handlers that real drags
 * use. The zoom and drag flags change only through their setters, which raise the start and end
 * events.
 */
#include "ui_kit/zoom/zoomable_scroll_rect.h"

#include <cmath>
#include <utility>

#include "engine/engine.h"
#include "engine/platform/input.h"
#include "engine/reflect/fields.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/ui/box_collider.h"
#include "frame/helpers/rect_transform_extensions.h"

namespace tarnwick {
namespace {

constexpr float kNotchesPerStep = 10;
constexpr float kPinchPixelsPerStep = 100;

}  // namespace

void ZoomableScrollRect::Describe(Fields& fields) {
    CustomScrollRect::Describe(fields);
    fields.Add("HitLayerName", HitLayerName);
    fields.Add("UILayerName", UILayerName);
    fields.Add("ZoomSpeed", ZoomSpeed);
    fields.Add("MinZoom", MinZoom);
    fields.Add("MaxZoom", MaxZoom);
}

void ZoomableScrollRect::Configure(float minZoom, float maxZoom, float zoomSpeed) {
    MinZoom = minZoom;
    MaxZoom = maxZoom;
    ZoomSpeed = zoomSpeed;
    HitLayerName = "Hit";
    UILayerName = "UI";
}

void ZoomableScrollRect::OnBeginDrag(PointerEventData& event) {
    // A second finger means a pinch, so no ordinary drag begins then. The drag that a pinch
    // simulates passes regardless.
    if (_simulatingDrag || (Engine::Get<Input>().TouchCount() <= 1 && CanDrag())) {
        SetDragging(true);
        CustomScrollRect::OnBeginDrag(event);
    }
}

void ZoomableScrollRect::OnDrag(PointerEventData& event) {
    if (_isDragging) {
        CustomScrollRect::OnDrag(event);
        WindowToContentChanged.Dispatch();
    }
}

void ZoomableScrollRect::OnEndDrag(PointerEventData& event) {
    if (_isDragging) {
        SetDragging(false);
        CustomScrollRect::OnEndDrag(event);
    }
}

void ZoomableScrollRect::ZoomBy(Vec2 pivot, float delta) {
    // A disabled view zooms without announcing it, because the flag is cleared again by OnUpdate
    // or OnDisabled.
    if (Enabled()) {
        SetZooming(true);
    }
    _lastZoomPivot = pivot;

    const auto canvas = Content->GetComponentInParent<Canvas>();
    const Vec2 oldScale = Content->transform.scale;
    tarnwick::ZoomAroundPivot(Content->transform, canvas ? canvas->EventCamera() : nullptr, pivot, delta, MinZoom,
                              MaxZoom, /*autoTranslate=*/true);
    // At a limit the scale stays as it was, and listeners are not told of a change.
    if (Content->transform.scale != oldScale) {
        // Must come before the content is clamped, because ClampPosition measures against the
        // viewport's scale and bounds.
        UpdateViewport();
        KeepContentInView();
        WindowToContentChanged.Dispatch();
    }
}

Vec2 ZoomableScrollRect::ClampPosition(Vec2 position) {
    if (MovementType != ScrollMovement::Clamped) {
        return position;
    }
    UpdateBounds();
    const Vec2 unit = Viewport ? Viewport->transform.scale : Vec2{1, 1};
    // The range of positions that leave no gap at either edge. On one axis, with unit 1, the
    // content at 0 and spanning -100 to 100, and a view of -50 to 50, it runs from -50 to 50, so
    // 80 becomes 50.
    const Vec2 lowest = Content->transform.anchoredPosition + (ViewBounds().max - ContentBounds().max) * unit;
    const Vec2 highest = Content->transform.anchoredPosition + (ViewBounds().min - ContentBounds().min) * unit;
    // Content smaller than the view makes lowest exceed highest; lowest then wins, which lines up
    // the maximum edges.
    return {std::max(lowest.x, std::min(position.x, highest.x)), std::max(lowest.y, std::min(position.y, highest.y))};
}

void ZoomableScrollRect::OnEnabled() {
    CustomScrollRect::OnEnabled();
    if (Content) {
        Content->transform.scale = ClampAllComponents(Content->transform.scale, MinZoom, MaxZoom);
        UpdateViewport();
    }
}

void ZoomableScrollRect::OnUpdate() {
    const Input& input = Engine::Get<Input>();
    if (!IsActive()) {
        SetDragging(false);
    } else if (input.MouseScrollDelta() != Vec2{} && AcceptsZoomAt(input.MousePosition())) {
        // Just the direction of the wheel counts, not how far it turned: at ZoomSpeed 1 each such
        // frame changes the scale by 0.1.
        ZoomBy(input.MousePosition(), input.MouseScrollDelta().y > 0 ? ScrollWheelSpeed() : -ScrollWheelSpeed());
    } else if (input.TouchCount() >= 2 && AcceptsZoomAt(input.GetTouch(0).Position) &&
               AcceptsZoomAt(input.GetTouch(1).Position)) {
        Pinch(input.GetTouch(0), input.GetTouch(1));
    }
    // Ends whatever zoom ZoomBy began since the last update, so a zoom that lasts several frames
    // starts and ends in each.
    SetZooming(false);
}

void ZoomableScrollRect::OnDisabled() {
    CustomScrollRect::OnDisabled();
    // Listeners get their end events even when the view is disabled in the middle of a gesture.
    SetDragging(false);
    SetZooming(false);
}

void ZoomableScrollRect::OnDimensionsChanged() {
    UpdateViewport();
    KeepContentInView();
}

void ZoomableScrollRect::SetZooming(bool isZooming) {
    // The flag changes before the event goes out, so listeners that read IsZooming see the new
    // state. Setting the same state again raises nothing.
    if (std::exchange(_isZooming, isZooming) != isZooming) {
        StopMovement();
        (isZooming ? ZoomStart : ZoomEnd).Dispatch();
    }
}

void ZoomableScrollRect::SetDragging(bool isDragging) {
    if (std::exchange(_isDragging, isDragging) != isDragging) {
        (isDragging ? DragStart : DragEnd).Dispatch();
    }
}

bool ZoomableScrollRect::CanDrag() {
    // Bounds that went through a matrix are equal only to within rounding.
    constexpr float kSlack = 0.01F;
    UpdateBounds();
    // Content of the same size as the view has nowhere to move, so it cannot be dragged.
    return Distance(ContentBounds().Size(), ViewBounds().Size()) > kSlack;
}

float ZoomableScrollRect::ScrollWheelSpeed() const {
    return ZoomSpeed / kNotchesPerStep;
}

float ZoomableScrollRect::PinchDivisor() const {
    const auto scaler = GetComponentInParent<CanvasScaler>();
    return std::pow(kPinchPixelsPerStep, scaler ? scaler->ScaleFactor : 1);
}

bool ZoomableScrollRect::AcceptsZoomAt(Vec2 screenPoint) const {
    const auto hitLayer = ParseEnum<Layer>(HitLayerName);
    const auto uiLayer = ParseEnum<Layer>(UILayerName);
    const Ref<Camera> camera = Camera::Main();
    // Without a camera or with a name that is no layer, the colliders cannot be checked and
    // zooming is accepted everywhere.
    if (!hitLayer || !uiLayer || !camera) {
        return true;
    }
    const Vec2 point = camera->ScreenToWorldPoint(screenPoint);
    return !CollidersAt(point, *hitLayer).empty() || CollidersAt(point, *uiLayer).empty();
}

void ZoomableScrollRect::Pinch(const Touch& a, const Touch& b) {
    // Taking each finger's movement off its position gives the distance in the frame before.
    // Fingers that go from 200 to 300 pixels apart, at ZoomSpeed 1 and a divisor of 100, raise the
    // scale by 1.
    const float distanceBefore = Distance(a.Position - a.DeltaPosition, b.Position - b.DeltaPosition);
    ZoomBy((a.Position + b.Position) / 2, (Distance(a.Position, b.Position) - distanceBefore) * ScaledZoomSpeed());
    // Pans by the fingers' average movement. It follows the zoom, so it uses the new scale.
    SimulateDrag((a.DeltaPosition + b.DeltaPosition) / 2 * Content->transform.scale / PinchDivisor());
}

/// Its end also ends the drag that the first finger may have begun.
void ZoomableScrollRect::SimulateDrag(Vec2 movement) {
    _simulatingDrag = true;
    PointerEventData event;
    OnBeginDrag(event);
    // The drag began at the event's default position, so the movement serves as both the new
    // position and the step.
    event.Position = event.Delta = movement;
    OnDrag(event);
    event.Delta = {};
    OnEndDrag(event);
    _simulatingDrag = false;
}

/// Grows the viewport by what the content overhangs it, so that this margin stays out of reach at every zoom.
void ZoomableScrollRect::UpdateViewport() {
    constexpr Vec2 kOne{1, 1};
    // An empty viewport would make the division below divide by zero.
    if (Viewport && !Viewport->transform.LocalRect().IsEmpty()) {
        const Transform& content = Content->transform;
        // With content 1200 wide and a viewport of 1000, the scale is 1.2 at zoom 1 and 1.4 at
        // zoom 2. At zoom 2 the content is 2400 wide, and the extra 400 is the margin kept out of
        // reach.
        Viewport->transform.scale = kOne + (content.Size() / Viewport->transform.Size() - kOne) * content.scale;
    }
    UpdateBounds();
}

}  // namespace tarnwick
