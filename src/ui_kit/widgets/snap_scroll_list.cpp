/*
 * Brings a scroll view to rest on one of its elements. While nobody drags, each late update either
 * eases towards the current target or, when there is none or it has shifted, picks the element
 * nearest to where the view is heading. Choosing an element notifies it at once, and that selects
 * its item in a selection list. Drags arrive directly or through a forwarding component and just
 * pause the snapping. Pointer events for nested elements travel as messages with a JSON argument,
 * so the two conversion functions must agree on their keys.
 */
#include "ui_kit/widgets/snap_scroll_list.h"

#include "core/tween/tween_group.h"
#include "engine/engine.h"
#include "engine/ui/scroll_rect.h"
#include "ui_kit/widgets/selection_list.h"

namespace tarnwick {
namespace {

// Multiplies the normalized velocity when the nearest element is sought, so a flick favours
// elements in its direction.
constexpr float kLookAhead = 0.25F;
// Compared with a difference of squared lengths, not with a distance. For one axis, a target at 1
// is reached from 0.995 on, a target at 0 already from 0.1.
constexpr float kTargetTolerance = 0.01F;

Vec2 Clamped(Vec2 position) {
    return {Clamp01(position.x), Clamp01(position.y)};
}

}  // namespace

void UISnapScrollList::Describe(Fields& fields) {
    fields.Add("AutoSnap", AutoSnap);
    fields.Add("OnSnapTween", OnSnapTween).Optional();
    fields.Add("CenteredElementTween", CenteredElementTween).Optional();
    fields.Add("tweenDistance", tweenDistance);
    fields.Add("velocityMin", velocityMin);
    fields.Add("centerSpeed", centerSpeed);
    fields.Method("RebuildChildren", this, &UISnapScrollList::RebuildChildren);
    fields.Method("CenterOnNearestElement", this, &UISnapScrollList::CenterOnNearestElement);
}

void UISnapScrollList::OnCreated() {
    _scroll = GetComponent<ScrollRectBase>();
}

void UISnapScrollList::OnBeginDrag(PointerEventData&) {
    SetDragging(true);
}

void UISnapScrollList::OnEndDrag(PointerEventData&) {
    SetDragging(false);
}

void UISnapScrollList::SetDragging(bool dragging) {
    _dragging = dragging;
    // Letting go discards the old target, so the next late update chooses by where the user left
    // the view.
    if (!dragging) {
        _target = {};
    }
}

void UISnapScrollList::RebuildChildren() {
    _childrenTransforms.clear();
    if (!_scroll || !_scroll->Content) {
        return;
    }
    // The elements of a list nested inside belong to that list.
    for (const auto& snapable : _scroll->Content->GetComponentsInChildren<UISnapableComponent>(Inactive::Include)) {
        if (snapable->GetComponentInParent<UISnapScrollList>().Get() == this) {
            // An element that can't be snapped to leaves an empty slot, which keeps slot numbers
            // in step with the elements. Loops over the slots must skip null.
            _childrenTransforms.push_back(snapable->Snapable ? snapable->Object() : Ref<SceneObject>());
        }
    }
}

void UISnapScrollList::OnLateUpdate() {
    if (!_dragging && _scroll) {
        // The stored position must match exactly. A target that has shifted, for example because
        // the layout changed, counts as lost and is sought anew.
        const bool targetLost = !_target || GetChildNormalizedPosition(_target) != _normalizedTargetPosition;
        if (targetLost) {
            const int count = CountElements();
            const bool countChanged = count != _previousChildrenCount;
            // A flick runs on until it is slower than `velocityMin`; a minimum of 0 or less
            // doesn't wait. A changed number of elements snaps at once.
            if (AutoSnap && (_scroll->Velocity.Length() < velocityMin || velocityMin <= 0 || countChanged)) {
                _previousChildrenCount = count;
                RebuildChildren();
                if (!_childrenTransforms.empty()) {
                    CenterOnNearestElement();
                }
                if (countChanged) {
                    // When the count goes from 4 to 5, this frame centres on the nearest element
                    // and drops it again. The next frame, if slow enough, searches once more and
                    // keeps its target, and movement starts the frame after. The element may thus
                    // be notified twice.
                    _target = {};
                }
            }
        } else {
            MoveTowardsTarget();
        }
    }
    // Runs during drags too, so the effect follows the finger.
    ScrubCenteredElements();
}

// Counts afresh rather than reading the collected slots, which may be out of date; that difference
// is what reveals added or removed elements. Inactive and unsnapable ones count as well.
int UISnapScrollList::CountElements() const {
    int count = 0;
    if (_scroll && _scroll->Content) {
        for (const auto& snapable : _scroll->Content->GetComponentsInChildren<UISnapableComponent>(Inactive::Include)) {
            count += snapable->GetComponentInParent<UISnapScrollList>().Get() == this ? 1 : 0;
        }
    }
    return count;
}

void UISnapScrollList::MoveTowardsTarget() {
    const Vec2 current = _scroll->NormalizedPosition();
    if (std::abs(_normalizedTargetPosition.SquaredLength() - current.SquaredLength()) > kTargetTolerance) {
        const float delta = Engine::Time().delta;
        // Each frame covers a share of the remaining way, so the view slows as it nears the
        // target. The tolerance above ends the approach.
        const Vec2 next = Lerp(current, _normalizedTargetPosition, centerSpeed * delta);
        _scroll->SetNormalizedPosition(next);
        _velocity = _velocity - _velocity * ((1 - _scroll->DecelerationRate) * delta);
        const float span = (_normalizedOrigin - _normalizedTargetPosition).SquaredLength();
        // Compares squared distances from the origin, so the speed fades late: halfway there k is
        // 0.25 and three quarters of `_velocity` remain. Without any distance to cover, k is 1 and
        // the speed is 0.
        const float k = span > 0 ? Clamp01((_normalizedOrigin - next).SquaredLength() / span) : 1;
        _scroll->Velocity = _velocity * (1 - k);
    } else {
        // The target is kept after arrival, so this branch holds the view in place each frame
        // until a drag or a shift of the target.
        _scroll->SetNormalizedPosition(_normalizedTargetPosition);
        _scroll->Velocity = {};
        _velocity = {};
    }
}

void UISnapScrollList::ScrubCenteredElements() {
    if (!CenteredElementTween) {
        return;
    }
    const Vec2 centre = GetTransform().Position();
    for (const Ref<SceneObject>& child : _childrenTransforms) {
        if (child) {
            const float distance = Distance(centre, child->transform.Position());
            // One group serves all children, so it must be pointed at a child before its time is
            // set. With a `tweenDistance` of 200, a child 50 away gets time 0.75, and from 200 on
            // it gets 0.
            CenteredElementTween->OverrideAllTargets(child);
            CenteredElementTween->UpdateTime(Clamp01(1 - distance / tweenDistance));
        }
    }
}

void UISnapScrollList::CenterOnNearestElement() {
    Ref<SceneObject> nearest;
    GetNearestElement(nearest);
    CenterOnElement(nearest);
}

void UISnapScrollList::CenterOnElement(const Ref<SceneObject>& target) {
    if (!target || !_scroll) {
        return;
    }
    _target = target;
    // The start, goal and speed are recorded here for `MoveTowardsTarget` to blend between.
    _normalizedOrigin = _scroll->NormalizedPosition();
    _normalizedTargetPosition = GetChildNormalizedPosition(target);
    _velocity = _scroll->Velocity;
    // The element hears this when it is chosen, before the view has moved. It comes last so that
    // listeners find the new target complete.
    if (const auto snapable = target->GetComponent<UISnapableComponent>()) {
        snapable->CallOnElementCentered();
    }
}

// Finds the scroll position at which the child's centre would lie on the viewport's pivot. With
// content 1000 and viewport 200 long, a centre 80 past the pivot gives an offset of -80 and a
// share of -0.1, so a view at 0.3 must go to 0.4. Needs a scroll rect and a child.
Vec2 UISnapScrollList::GetChildNormalizedPosition(const Ref<SceneObject>& child) {
    const Transform& view = _scroll->Viewport ? _scroll->Viewport->transform : GetTransform();
    const auto centre = view.ToLocal(GetWidgetWorldPoint(child, {0.5F, 0.5F}));
    const auto pivot = view.ToLocal(view.Position());
    if (!centre || !pivot || !_scroll->Content) {
        // If a point can't be converted, the current position is returned, which asks for no
        // movement.
        return _scroll->NormalizedPosition();
    }
    const Vec2 offset = *pivot - *centre;
    const Vec2 contentSize = _scroll->Content->transform.Size();
    const Vec2 viewSize = view.Size();
    const auto share = [](bool scrolls, float length, float content, float shown) {
        // Content exactly as long as the viewport has nothing to scroll and would divide by zero.
        return scrolls && content != shown ? length / (content - shown) : 0.F;
    };
    const Vec2 position =
        _scroll->NormalizedPosition() - Vec2{share(_scroll->Horizontal, offset.x, contentSize.x, viewSize.x),
                                             share(_scroll->Vertical, offset.y, contentSize.y, viewSize.y)};
    // Elements near the ends often can't reach the middle. Clamping turns a goal of 1.07 into 1,
    // which the view can reach.
    return _scroll->MovementType == ScrollMovement::Unrestricted ? position : Clamped(position);
}

// Gives null and a zero position when no slot can be snapped to.
Vec2 UISnapScrollList::GetNearestElement(Ref<SceneObject>& child) {
    child = {};
    Vec2 nearestPosition;
    float nearestDistance = std::numeric_limits<float>::max();
    const Vec2 current = _scroll ? _scroll->NormalizedPosition() : Vec2{};
    const Vec2 velocity = GetNormalizedVelocity();
    for (const Ref<SceneObject>& slot : _childrenTransforms) {
        if (!slot) {
            continue;
        }
        const Vec2 position = GetChildNormalizedPosition(slot);
        // Content moves against the normalized position. At 0.5 with a velocity of -0.4, elements
        // at 0.4 and 0.6 are compared as 0.3 and 0.5, so 0.6 wins. On a tie the earlier slot is
        // kept.
        const float distance = (current - (position + velocity * kLookAhead)).SquaredLength();
        if (distance < nearestDistance) {
            nearestDistance = distance;
            nearestPosition = position;
            child = slot;
        }
    }
    return nearestPosition;
}

Vec2 UISnapScrollList::GetNormalizedVelocity() {
    if (!_scroll || !_scroll->Content) {
        return {};
    }
    const Vec2 size = _scroll->Content->transform.Size();
    return {size.x != 0 ? _scroll->Velocity.x / size.x : 0, size.y != 0 ? _scroll->Velocity.y / size.y : 0};
}

Vec2 UISnapScrollList::GetWidgetWorldPoint(const Ref<SceneObject>& target, Vec2 pivot) {
    const Transform& transform = target->transform;
    const Vec2 size = transform.Size();
    // The local position is that of the widget's own pivot, so the wanted point is offset by the
    // difference. In a widget 100 wide with pivot 0, asking for 0.5 adds 50.
    const Vec2 local = transform.LocalPosition() +
                       Vec2{(pivot.x - transform.pivot.x) * size.x, (pivot.y - transform.pivot.y) * size.y};
    const auto parent = target->Parent();
    return parent ? parent->transform.ToWorld(local) : local;
}

Vec2 UISnapScrollList::GetWorldPointInWidget(const Ref<SceneObject>& target, Vec2 worldPoint) {
    // A failed conversion gives the origin, which callers can't tell from a real zero.
    return target->transform.ToLocal(worldPoint).value_or(Vec2{});
}

void UISnapableComponent::Describe(Fields& fields) {
    fields.Add("Snapable", Snapable);
    fields.Add("AutoSnapOnClick", AutoSnapOnClick);
    fields.Add("OnElementCentered", OnElementCentered);
    fields.Method("OnPointerClickForwarded", this, &UISnapableComponent::OnPointerClickForwarded);
    fields.Method("CenterViewOnElement", this, &UISnapableComponent::CenterViewOnElement);
}

Ref<UISnapScrollList> UISnapableComponent::SnapScrollList() {
    // Once found, the list is kept even if the element later moves elsewhere; until then each call
    // searches again.
    if (!_snapScrollList) {
        _snapScrollList = GetComponentInParent<UISnapScrollList>();
    }
    return _snapScrollList;
}

void UISnapableComponent::OnPointerClickForwarded(const Json& event) {
    const auto pointer = PointerEventFromJson(event);
    // A press that turned into a drag must not also snap to the element under it.
    if (pointer && !pointer->Dragging && AutoSnapOnClick) {
        CenterViewOnElement();
    }
}

void UISnapableComponent::CenterViewOnElement() {
    if (const auto list = SnapScrollList()) {
        list->CenterOnElement(Object());
    }
}

void UISnapableComponent::CallOnElementCentered() {
    OnElementCentered.Dispatch();
    if (!_selectionListItem) {
        _selectionListItem = GetComponent<UISelectionListItem>();
    }
    if (_selectionListItem) {
        // Passes the choice on to the selection list through the item's event. Centring again on a
        // selected item that isn't reselectable raises only `OnElementCentered`.
        _selectionListItem->SetSelected(true);
    }
}

void UIOnElementCentered::Describe(Fields& fields) {
    fields.Add("OnElementCentered", OnElementCentered);
    fields.Method("CallOnElementCentered", this, &UIOnElementCentered::CallOnElementCentered);
}

void UIForwardScrollRectDrag::Describe(Fields& fields) {
    fields.Add("scrollRect", _scrollRect).Optional();
    fields.Add("snapList", _snapList).Optional();
}

// Lets a drag that begins on this object move another scroll view. The snap list must be told as
// well, or it would keep pulling towards its target during the drag.
void UIForwardScrollRectDrag::OnBeginDrag(PointerEventData& event) {
    if (_scrollRect) {
        _scrollRect->OnBeginDrag(event);
    }
    if (_snapList) {
        _snapList->SetDragging(true);
    }
}

void UIForwardScrollRectDrag::OnDrag(PointerEventData& event) {
    if (_scrollRect) {
        _scrollRect->OnDrag(event);
    }
}

void UIForwardScrollRectDrag::OnEndDrag(PointerEventData& event) {
    if (_scrollRect) {
        _scrollRect->OnEndDrag(event);
    }
    if (_snapList) {
        _snapList->SetDragging(false);
    }
}

void UIListForwardDragEventToElements::Forward(const PointerEventData& event, std::string_view message) {
    const Json argument = PointerEventToJson(event);
    // The message goes to the pressed object and every ancestor up to the root, so receivers on
    // several levels each handle it. If nothing was pressed, nothing is sent.
    for (Ref<SceneObject> object = event.PressRaycast.Object; object; object = object->Parent()) {
        SendMessage(object, message, argument);
    }
}

Json PointerEventToJson(const PointerEventData& event) {
    // The first key marks the value as a pointer event for `PointerEventFromJson`. The raycast is
    // not carried over, so receivers can't learn the pressed object from it.
    return Json::Object{{"PointerEvent", true},
                        {"Position", Json::Array{event.Position.x, event.Position.y}},
                        {"Delta", Json::Array{event.Delta.x, event.Delta.y}},
                        {"PressPosition", Json::Array{event.PressPosition.x, event.PressPosition.y}},
                        {"Dragging", event.Dragging},
                        {"EligibleForClick", event.EligibleForClick}};
}

std::optional<PointerEventData> PointerEventFromJson(const Json& json) {
    // Only the marker's presence is checked, not its value; anything else is refused.
    if (!json.IsObject() || !json.Find("PointerEvent")) {
        return std::nullopt;
    }
    // A vector that is missing or doesn't have two items becomes zero, and the missing flags below
    // become false, so a partial event is still accepted.
    const auto vector = [&](const char* key) {
        const Json* value = json.Find(key);
        return value && value->Size() == 2 ? Vec2{value->Items()[0].AsFloat(), value->Items()[1].AsFloat()} : Vec2{};
    };
    PointerEventData event;
    event.Position = vector("Position");
    event.Delta = vector("Delta");
    event.PressPosition = vector("PressPosition");
    event.Dragging = json.Find("Dragging") && json.Find("Dragging")->AsBool();
    event.EligibleForClick = json.Find("EligibleForClick") && json.Find("EligibleForClick")->AsBool();
    return event;
}

}  // namespace tarnwick
