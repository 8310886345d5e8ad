/*
 * Moves the content by its anchored position, from drags, the wheel, the scrollbars and its own
 * velocity. Input handlers move it at once, and OnLateUpdate then lays out the bars, lets free
 * content coast or spring back, and reports what changed since the last snapshot. Nearly all the
 * arithmetic rests on _viewBounds and _contentBounds, both in the viewport's space, so
 * UpdateBounds has to run after anything moves or resizes and before they are read.
 */
#include "engine/ui/scroll_rect.h"

#include "engine/engine.h"
#include "engine/reflect/fields.h"
#include "engine/render/camera.h"
#include "engine/ui/layout/layout_system.h"
#include "engine/ui/scrollbar.h"

namespace tarnwick {
namespace {

constexpr std::array kAxes{0, 1};
/// Distances below this are rounding. Without it the spring would never come to rest.
constexpr float kDeadBand = 0.01F;
constexpr float kSlowestCoast = 1;
constexpr float kRubberStiffness = 0.55F;
/// How quickly, per second, the measured velocity follows the finger's.
constexpr float kVelocityResponse = 10;

// Gives the visible part of an overstretch, which grows ever more slowly and stays below the
// view's size. In a view of 500, a pull of 100 past the edge shows as (1 - 1 / 1.11) * 500, about
// 49.5.
float RubberDelta(float overstretch, float viewSize) {
    if (viewSize <= 0) {
        return 0;
    }
    return std::copysign((1 - 1 / (std::abs(overstretch) * kRubberStiffness / viewSize + 1)) * viewSize, overstretch);
}

/// One step of a critically damped spring that has `distance` left to go. Returns the movement.
float SmoothDamp(float distance, float& speed, float smoothTime, float seconds) {
    // The floor keeps an elasticity of 0 from dividing by zero.
    const float omega = 2 / std::max(smoothTime, 0.0001F);
    const float x = omega * seconds;
    const float decay = 1 / (1 + x + 0.48F * x * x + 0.235F * x * x * x);
    const float impulse = (speed - omega * distance) * seconds;
    const float left = (distance - impulse) * decay;
    // The sign flips when the step would pass the target. It then lands exactly on it and stops,
    // so the content never swings past the edge.
    if (left * distance < 0) {
        speed = 0;
        return distance;
    }
    speed = (speed - omega * impulse) * decay;
    return distance - left;
}

}  // namespace

void ScrollRectBase::Describe(Fields& fields) {
    fields.Add("Content", Content);
    fields.Add("Viewport", Viewport).Optional();
    fields.Add("Horizontal", Horizontal);
    fields.Add("Vertical", Vertical);
    fields.Add("MovementType", MovementType);
    fields.Add("Elasticity", Elasticity);
    fields.Add("Inertia", Inertia);
    fields.Add("DecelerationRate", DecelerationRate);
    fields.Add("ScrollSensitivity", ScrollSensitivity);
    fields.Add("HorizontalScrollbar", HorizontalScrollbar).Optional();
    fields.Add("VerticalScrollbar", VerticalScrollbar).Optional();
    fields.Add("HorizontalScrollbarVisibility", HorizontalScrollbarVisibility);
    fields.Add("VerticalScrollbarVisibility", VerticalScrollbarVisibility);
    fields.Add("HorizontalScrollbarSpacing", HorizontalScrollbarSpacing);
    fields.Add("VerticalScrollbarSpacing", VerticalScrollbarSpacing);
}

// A finger that touches coasting content stops it, even if no drag follows.
void ScrollRectBase::OnInitializePotentialDrag(PointerEventData&) {
    StopMovement();
}

void ScrollRectBase::OnBeginDrag(PointerEventData& event) {
    if (!IsActive()) {
        return;
    }
    UpdateBounds();
    _pointerStartLocalCursor = ScreenToLocal(ViewRect(), event.Position, event.PressEventCamera()).value_or(Vec2{});
    _contentStartPosition = ContentPosition();
    _dragging = true;
}

void ScrollRectBase::OnDrag(PointerEventData& event) {
    const std::optional<Vec2> cursor = ScreenToLocal(ViewRect(), event.Position, event.PressEventCamera());
    if (!IsActive() || !cursor) {
        return;
    }
    if (!_dragging) {
        // It was switched on, or off and on, under a finger that is already dragging.
        ScrollRectBase::OnBeginDrag(event);
    }
    UpdateBounds();
    // Computed from where the drag began, not from the last frame, so rounding and the rubber
    // effect do not add up.
    Vec2 position = _contentStartPosition + *cursor - _pointerStartLocalCursor;
    const Vec2 offset = CalculateOffset(position - ContentPosition());
    position += offset;
    // The offset has just put the content back at the edge. Pulled 100 too far, the offset is
    // -100, and subtracting its rubber value of about -49.5 in a view of 500 leaves the content
    // 49.5 past the edge.
    if (MovementType == ScrollMovement::Elastic) {
        position -= Vec2{RubberDelta(offset.x, _viewBounds.Width()), RubberDelta(offset.y, _viewBounds.Height())};
    }
    SetContentAnchoredPosition(position);
}

void ScrollRectBase::OnEndDrag(PointerEventData&) {
    _dragging = false;
}

void ScrollRectBase::OnScroll(PointerEventData& event) {
    if (!IsActive()) {
        return;
    }
    EnsureLayoutHasRebuilt();
    UpdateBounds();
    Vec2 delta{event.ScrollDelta.x, -event.ScrollDelta.y};
    // A view with one axis takes whichever wheel direction is stronger: with only Vertical set, a
    // delta of (3, 1) scrolls by 3 vertically.
    if (Horizontal != Vertical) {
        const int axis = Vertical ? 1 : 0;
        delta[axis] = std::abs(delta[1 - axis]) > std::abs(delta[axis]) ? delta[1 - axis] : delta[axis];
        delta[1 - axis] = 0;
    }
    delta *= ScrollSensitivity;
    // Clamped content is held at the edge here. Elastic content may overshoot, and Coast brings it
    // back.
    if (MovementType == ScrollMovement::Clamped) {
        delta += CalculateOffset(delta);
    }
    SetContentAnchoredPosition(ContentPosition() + delta);
}

Vec2 ScrollRectBase::NormalizedPosition() {
    UpdateBounds();
    const Vec2 passed = _viewBounds.min - _contentBounds.min;
    const Vec2 hidden = _contentBounds.Size() - _viewBounds.Size();
    Vec2 position;
    // With a view from 0 to 100 and content from -50 to 250, 50 of 200 hidden units have passed,
    // which gives 0.25. An axis that has nothing to scroll gives 0 or 1, so a hidden size of 0 is
    // not divided by.
    for (const int axis : kAxes) {
        const float end = passed[axis] > 0 ? 1 : 0;
        position[axis] = IsScrollingNeeded(axis) ? passed[axis] / hidden[axis] : end;
    }
    return position;
}

void ScrollRectBase::SetNormalizedPosition(Vec2 position) {
    SetNormalizedPosition(position.x, 0);
    SetNormalizedPosition(position.y, 1);
}

void ScrollRectBase::SetNormalizedPosition(float value, int axis) {
    if (!Content) {
        return;
    }
    EnsureLayoutHasRebuilt();
    UpdateBounds();
    const float hidden = (_contentBounds.Size() - _viewBounds.Size())[axis];
    // The inverse of NormalizedPosition: in its example a value of 0.5 gives 0 - 100 + 50 = -50,
    // so the content then starts at -100.
    const float shift = _viewBounds.min[axis] - value * hidden - _contentBounds.min[axis];
    // UpdateScrollbars sets a bar's value, and the bar reports it back to this method. The dead
    // band swallows that echo, which would otherwise end the coasting by clearing the velocity.
    if (std::abs(shift) > kDeadBand) {
        Content->transform.anchoredPosition[axis] += shift;
        Velocity[axis] = 0;
        UpdateBounds();
    }
}

void ScrollRectBase::OnEnabled() {
    // The layout may have changed while the view was off, so its next use rebuilds it.
    _hasRebuiltLayout = false;
    ListenToScrollbars({HorizontalScrollbar, VerticalScrollbar});
}

void ScrollRectBase::OnDisabled() {
    ListenToScrollbars({});
    StopMovement();
    // A disabled view does not hear its drag end.
    _dragging = false;
}

void ScrollRectBase::OnLateUpdate() {
    if (!Content) {
        return;
    }
    EnsureLayoutHasRebuilt();
    if (const Vec2 size = GetTransform().Size(); std::exchange(_ownSize, size) != size) {
        OnDimensionsChanged();
    }
    LayOutScrollbars();

    const float seconds = Engine::Time().unscaledDelta;
    Vec2 offset = CalculateOffset({});
    if (!_dragging && (offset != Vec2{} || Velocity != Vec2{})) {
        offset = Coast(offset, seconds);
    }
    // Needs _previous to hold the last reported position still, so it must come before
    // ReportChanges. Blending smooths out jitter in the finger: a frame of 0.02 s takes over 20%
    // of the new speed, one of 0.1 s or more all of it.
    if (_dragging && Inertia && seconds > 0) {
        Velocity =
            Lerp(Velocity, (ContentPosition() - _previous.Position) / seconds, Clamp01(seconds * kVelocityResponse));
    }
    ReportChanges(offset);
}

void ScrollRectBase::SetContentAnchoredPosition(Vec2 position) {
    for (const int axis : kAxes) {
        if (Scrolls(axis)) {
            Content->transform.anchoredPosition[axis] = position[axis];
        }
    }
    UpdateBounds();
}

void ScrollRectBase::UpdateBounds() {
    _viewBounds = ViewRect().LocalRect();
    if (!Content) {
        _contentBounds = {};
        return;
    }
    const Transform& content = Content->transform;
    const std::optional<Affine> worldToView = ViewRect().LocalToWorld().Inverse();
    if (!worldToView) {
        // Scaled to nothing, as a popup is before it opens: there is nothing to measure, so nothing may move.
        _contentBounds = _viewBounds;
        return;
    }
    // Uses all the corners, so scaled or rotated content still gets an upright box.
    _contentBounds = Rect::Around((*worldToView * content.LocalToWorld()).MapCorners(content.LocalRect()));
    // Content smaller than the view is widened to the view's size around its pivot. With a view of
    // 100, content of 40 and a pivot of 1, all 60 go below the minimum, so the content rests
    // against the top or right edge.
    for (const int axis : kAxes) {
        const float excess = std::max((_viewBounds.Size() - _contentBounds.Size())[axis], 0.0F);
        _contentBounds.min[axis] -= excess * content.pivot[axis];
        _contentBounds.max[axis] += excess * (1 - content.pivot[axis]);
    }
}

ScrollRectBase::Snapshot ScrollRectBase::TakeSnapshot() const {
    return {ContentPosition(), Content->transform.scale, _contentBounds, _viewBounds};
}

/// The movement that brings the content, once shifted by `delta`, back to the edge of the view.
Vec2 ScrollRectBase::CalculateOffset(Vec2 delta) const {
    Vec2 offset;
    for (const int axis : kAxes) {
        if (MovementType != ScrollMovement::Unrestricted && Scrolls(axis)) {
            // With a view from 0 to 100 and content from -50 to 250, a delta of 70 would open a
            // gap of 20 at the minimum, and toMin is -20. A gap at the maximum makes toMax
            // positive. Content is never smaller than the view, so both gaps cannot open at once.
            const float toMin = (_viewBounds.min - _contentBounds.min - delta)[axis];
            const float toMax = (_viewBounds.max - _contentBounds.max - delta)[axis];
            const float needed = toMin < 0 ? toMin : std::max(toMax, 0.0F);
            offset[axis] = std::abs(needed) > kDeadBand ? needed : 0;
        }
    }
    return offset;
}

/// Lets free content spring back or coast for a frame. Returns the offset that the scrollbars should show.
Vec2 ScrollRectBase::Coast(Vec2 offset, float seconds) {
    Vec2 movement;
    for (const int axis : kAxes) {
        float& speed = Velocity[axis];
        if (MovementType == ScrollMovement::Elastic && offset[axis] != 0) {
            movement[axis] = SmoothDamp(offset[axis], speed, Elasticity, seconds);
        } else {
            // The power makes coasting independent of the frame rate: at a rate of 0.135 a speed
            // of 200 falls to 27 after one second, however many frames that takes.
            speed *= Inertia ? std::pow(DecelerationRate, seconds) : 0;
            speed = std::abs(speed) < kSlowestCoast ? 0 : speed;
            movement[axis] = speed * seconds;
        }
    }
    // Nothing moves any more, and the subclass decides whether content outside its limits is still
    // pulled back.
    if (Velocity == Vec2{} && !CorrectsRestingContent()) {
        return offset;
    }
    if (MovementType == ScrollMovement::Clamped) {
        // Measured anew with the movement included, so a coasting step ends exactly at the edge.
        offset = CalculateOffset(movement);
        movement += offset;
    }
    SetContentAnchoredPosition(ContentPosition() + movement);
    return offset;
}

void ScrollRectBase::ReportChanges(Vec2 offset) {
    if (_viewBounds == _previous.ViewBounds && _contentBounds == _previous.ContentBounds &&
        ContentPosition() == _previous.Position) {
        return;
    }
    UpdateScrollbars(offset);
    // Taken after the scrollbars, which can still move the content through their listeners, and
    // before the dispatch, so content moved by a listener of OnValueChanged counts as a new
    // change.
    _previous = TakeSnapshot();
    OnValueChanged.Dispatch(NormalizedPosition());
}

void ScrollRectBase::EnsureLayoutHasRebuilt() {
    // The flag is set first because the scrollbars updated below can call SetNormalizedPosition,
    // which comes back here. Content must be set, as the snapshot reads it; the callers check
    // that.
    if (std::exchange(_hasRebuiltLayout, true)) {
        return;
    }
    LayoutSystem::Rebuild(Node());
    LayOutScrollbars();
    UpdateScrollbars({});
    _previous = TakeSnapshot();
}

}  // namespace tarnwick
