/*
 * Lets an element be lifted by a long press, carried under the pointer and dropped, with drop
 * zones and reorderable rows reacting on the way. OnPointerDown starts the hold, OnUpdate times it
 * and calls Lift, then HoverUnder on each frame of the drag, and Drop once the press ends. Rows do
 * not move the element themselves: through their list they rewrite its saved sibling index and
 * shift a separator there. Drop uses that index to return the element to its saved parent. Zones
 * notice that a drag has left by the lack of a hover call.
 */
#include "ui_kit/widgets/hold_and_drag.h"

#include "core/tween/tween_group.h"
#include "engine/engine.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/scene/template.h"
#include "engine/ui/event_system.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/scroll_rect.h"
#include "ui_kit/widgets/selection_list.h"

namespace tarnwick {
namespace {

Vec2 PointerPosition() {
    const Input& input = Engine::Get<Input>();
    return input.TouchCount() > 0 ? input.GetTouch(0).Position : input.MousePosition();
}

void PlayIfIdle(const Ref<TweenGroup>& tween) {
    // Hover calls repeat each frame, so a running tween is left to finish instead of starting
    // over.
    if (tween && !tween->IsPlaying()) {
        tween->PlayGroup();
    }
}

/// The first component of this type on a hit object or above it, leaving out the dragged element itself.
template <class T>
Ref<T> FirstHit(const std::vector<RaycastResult>& hits, const SceneObject& dragged) {
    for (const RaycastResult& hit : hits) {
        // The carried element lies under the pointer itself and would otherwise hide what it is
        // held over.
        if (hit.Object && hit.Object.Get() != &dragged && !hit.Object->IsUnder(dragged)) {
            if (auto found = hit.Object->GetComponentInParent<T>()) {
                if (found->Object().Get() != &dragged) {
                    return found;
                }
            }
        }
    }
    return {};
}

}  // namespace

void UIDragFollowInput::MoveToEventPosition(Vec2 screenPosition, const Ref<Camera>& camera) {
    // The camera is remembered because OnUpdate passes none; without a remembered one the main
    // camera serves.
    if (camera) {
        _camera = camera;
        _hasCamera = true;
    }
    const Ref<Camera> used = _hasCamera && _camera ? _camera : Camera::Main();
    const auto parent = Object()->Parent();
    if (!parent) {
        return;
    }
    // A point that does not fall on the parent's plane leaves the element where it is.
    if (ScreenToLocal(parent->transform, screenPosition, used)) {
        GetTransform().SetPosition(ScreenToWorld(screenPosition, used));
    }
}

void UIDragFollowInput::OnUpdate() {
    MoveToEventPosition(Engine::Get<Input>().MousePosition(), {});
}

void UIHoldAndDrag::Describe(Fields& fields) {
    fields.Add("ParentOnDrag", ParentOnDrag).Optional();
    fields.Add("delayBeforeDrag", _delayBeforeDrag);
    fields.Add("maxDelta", _maxDelta);
    fields.Add("onReorderDropEvent", _onReorderDropEvent);
    fields.Add("onStartHoldEvent", _onStartHoldEvent);
    fields.Add("onDragHoldEvent", _onDragHoldEvent);
    fields.Add("onCancelEvent", _onCancelEvent);
    fields.Add("CopyDraggedObject", CopyDraggedObject);
    fields.Method("Drop", this, &UIHoldAndDrag::Drop);
    fields.Method("Cancel", this, &UIHoldAndDrag::Cancel);
}

void UIHoldAndDrag::SetCanDrag(bool canDrag) {
    _canDrag = canDrag;
    if (!canDrag) {
        _isHolding = false;
    }
}

void UIHoldAndDrag::OnPointerDown(PointerEventData& event) {
    if (!_canDrag) {
        return;
    }
    _isHolding = true;
    _eventData = event;
    _downPosition = PointerPosition();
    if (!ParentOnDrag) {
        if (const auto canvas = GetComponentInParent<Canvas>()) {
            ParentOnDrag = canvas->Object();
        }
    }
    // Searched from the parent up, so a scroll rect on the element itself is not the one that gets
    // disabled.
    _parentScroll = Object()->Parent() ? Object()->Parent()->GetComponentInParent<ScrollRectBase>() : nullptr;
}

void UIHoldAndDrag::OnUpdate() {
    const Input& input = Engine::Get<Input>();
    // The frame of the release lifts nothing.
    const bool pressed = _isHolding && input.IsAnyFingerDown();
    if (pressed && _canDrag) {
        _holdingTimer += Engine::Time().delta;
        const Vec2 pointer = PointerPosition();
        const bool near = Distance(pointer, _downPosition) <= _maxDelta;
        // The distance counts at the moment of lifting, and moving away does not reset the timer.
        // With a delay of 0.5 and a limit of 10, a pointer 14 away at 0.6 s lifts nothing, but
        // coming back to 8 does. Once lifted, the distance no longer matters.
        if (_holdingTimer > _delayBeforeDrag && near && !_allowDrag) {
            Lift(pointer);
        }
        if (_allowDrag) {
            _onDragHoldEvent.Dispatch();
            HoverUnder(pointer);
        }
    }
    // Drop sets the timer to 0, so this calls it once per press. A press too short to lift goes
    // through it as well and skips the placing.
    if (!pressed && _holdingTimer > 0) {
        Drop();
    }
}

void UIHoldAndDrag::Lift(Vec2 pointer) {
    const auto parent = Object()->Parent();
    reorderList = parent ? parent->GetComponentInParent<UIReorderableListWithSeparator>() : nullptr;
    // The old place has to be saved, and StartHold called, while the element is still in its list,
    // since SetParent below changes parent and index. Holding B in A, B, C, separator saves 1 and
    // gives A, separator, B, C; taking B out leaves the separator in its slot.
    _saveLocalPosition = GetTransform().anchoredPosition;
    _saveParent = parent;
    _saveSiblingIndex = Object()->SiblingIndex();
    if (reorderList) {
        reorderList->StartHold(Object());
    }
    if (CopyDraggedObject) {
        _temporaryCopy = Instantiate(Object(), _saveParent);
        const auto item = GetComponent<UISelectionListItem>();
        const auto copiedItem = _temporaryCopy->GetComponent<UISelectionListItem>();
        if (item && copiedItem) {
            copiedItem->Data = item->Data;
        }
        _temporaryCopy->SetSiblingIndex(_saveSiblingIndex);
    }
    if (_parentScroll) {
        _parentScroll->SetEnabled(false);
    }
    Object()->SetParent(ParentOnDrag, Keep::LocalPlacement);
    _followComponent = GetComponent<UIDragFollowInput>();
    if (!_followComponent) {
        _followComponent = Object()->AddComponent<UIDragFollowInput>();
    }
    // Placed at once instead of on the next update, and given the press camera for its later
    // updates.
    _followComponent->MoveToEventPosition(pointer, PressCamera());
    _allowDrag = true;
    _onStartHoldEvent.Dispatch();
}

void UIHoldAndDrag::HoverUnder(Vec2 pointer) {
    const auto hits = EventSystem::RaycastAll(pointer);
    if (const auto swap = FirstHit<UISwapPositionOnDragHover>(hits, Node())) {
        swap->OnItemHover(Ref<UIHoldAndDrag>(this, *this), pointer, PressCamera());
    }
    if (const auto zone = FirstHit<UIDropZone>(hits, Node())) {
        zone->OnItemHover(Object());
    }
}

void UIHoldAndDrag::Drop() {
    _isHolding = false;
    _holdingTimer = 0;
    _canDrag = true;
    if (_temporaryCopy) {
        _temporaryCopy->Destroy();
        _temporaryCopy = {};
    }
    if (_allowDrag) {
        _allowDrag = false;
        if (_followComponent) {
            _followComponent->Destroy();
            _followComponent = {};
        }
        const auto hits = EventSystem::RaycastAll(PointerPosition());
        if (reorderList) {
            // Closing moves the separator to the end first, because the saved index counts rows
            // without it. In A, separator, C the index 1 then gives A, B, C, separator.
            reorderList->Close();
            PutBack(_saveSiblingIndex);
            _onReorderDropEvent.Dispatch(_saveSiblingIndex);
        }
        if (const auto zone = FirstHit<UIDropZone>(hits, Node())) {
            zone->OnItemDrop(Object());
        }
        // Runs after a successful drop too, so the cancel event also follows the drop events.
        // Without a list this is the call that puts the element back.
        Cancel(_saveSiblingIndex);
    }
    if (_parentScroll) {
        _parentScroll->SetEnabled(true);
    }
}

void UIHoldAndDrag::Cancel(int index) {
    PutBack(index);
    _onCancelEvent.Dispatch(index);
}

void UIHoldAndDrag::PutBack(int index) {
    if (_saveParent) {
        // The index refers to the saved parent's children and the position to its frame, so both
        // are set after the parent.
        Object()->SetParent(_saveParent, Keep::LocalPlacement);
        Object()->SetSiblingIndex(index);
        GetTransform().anchoredPosition = _saveLocalPosition;
    }
}

Ref<Camera> UIHoldAndDrag::PressCamera() const {
    return _eventData.PressEventCamera();
}

void UIDropZone::Describe(Fields& fields) {
    fields.Add("ignoreChild", _ignoreChild);
    fields.Add("OnItemHoverEnterTween", OnItemHoverEnterTween).Optional();
    fields.Add("OnItemHoverExitTween", OnItemHoverExitTween).Optional();
    fields.Add("OnItemHoverTween", OnItemHoverTween).Optional();
    fields.Add("OnItemDropTween", OnItemDropTween).Optional();
    fields.Add("OnItemDropEvent", OnItemDropEvent);
    fields.Add("OnItemHoverEvent", OnItemHoverEvent);
    fields.Add("OnItemHoverEnterEvent", OnItemHoverEnterEvent);
    fields.Add("OnItemHoverExitEvent", OnItemHoverExitEvent);
}

void UIDropZone::OnItemHover(const Ref<SceneObject>& item) {
    if (!item) {
        return;
    }
    if (_ignoreChild) {
        const auto dragged = item->GetComponent<UIHoldAndDrag>();
        // While carried, the element hangs under ParentOnDrag, so its home is read from
        // SaveParent. An item from this zone or below, or one with no known home, is ignored.
        const Ref<SceneObject> saveParent = dragged ? dragged->SaveParent() : Ref<SceneObject>();
        if (!saveParent || saveParent.Get() == Object().Get() || saveParent->IsUnder(Node())) {
            return;
        }
    }
    // Each hover renews this flag and OnLateUpdate lowers it, so a frame without a hover counts as
    // leaving. Hovered in frames 1 to 3, the zone sends enter in 1, hover in 2 and 3, and exit in
    // 4.
    _isHovering = true;
    _exitPlayed = false;
    Ref<TweenGroup> tween;
    if (!_enteredPlayed) {
        _enteredPlayed = true;
        OnItemHoverEnterEvent.Dispatch(item);
        tween = OnItemHoverEnterTween;
    } else {
        OnItemHoverEvent.Dispatch(item);
        // The enter tween gets to finish before the hover tween starts; the hover event has gone
        // out regardless.
        if (OnItemHoverEnterTween && OnItemHoverEnterTween->IsPlaying()) {
            return;
        }
        tween = OnItemHoverTween;
    }
    PlayIfIdle(tween);
}

void UIDropZone::OnItemDrop(const Ref<SceneObject>& item) {
    OnItemDropEvent.Dispatch(item);
    PlayIfIdle(OnItemDropTween);
}

void UIDropZone::OnLateUpdate() {
    if (!_isHovering && !_exitPlayed) {
        _exitPlayed = true;
        _enteredPlayed = false;
        OnItemHoverExitEvent.Dispatch();
        PlayIfIdle(OnItemHoverExitTween);
    }
    _isHovering = false;
}

void UIReorderableListWithSeparator::Describe(Fields& fields) {
    fields.Add("separator", _separator).Required();
    fields.Method("Open", this, &UIReorderableListWithSeparator::Open);
    fields.Method("Close", this, &UIReorderableListWithSeparator::Close);
}

void UIReorderableListWithSeparator::OnStart() {
    // Set to open so that Close passes its own guard; the size is read before it because Close
    // zeroes it.
    _isOpen = true;
    _separatorSize = _separator->GetTransform().sizeDelta;
    Close();
}

void UIReorderableListWithSeparator::StartHold(const Ref<SceneObject>& item) {
    Open();
    MoveSeparatorToIndex(item->SiblingIndex());
}

void UIReorderableListWithSeparator::Open() {
    if (!_isOpen && _separator) {
        _isOpen = true;
        _separator->IgnoreLayout = false;
        _separator->GetTransform().sizeDelta = _separatorSize;
    }
}

void UIReorderableListWithSeparator::Close() {
    if (_isOpen && _separator) {
        _isOpen = false;
        _separator->IgnoreLayout = true;
        _separator->GetTransform().sizeDelta = {};
        _separator->Object()->SetAsLastSibling();
    }
}

void UIReorderableListWithSeparator::MoveSeparatorToIndex(int index) {
    if (_separator && _separator->Object()->SiblingIndex() != index) {
        _separator->Object()->SetSiblingIndex(index);
    }
}

int UIReorderableListWithSeparator::GetItemIndex(const Ref<SceneObject>& zoneItem) const {
    int index = 0;
    for (const Ref<SceneObject>& child : Object()->Children()) {
        if (child.Get() == zoneItem.Get()) {
            break;
        }
        // Counts just the children with a swap component, so a separator without one does not
        // shift the result. In A, separator, C, D the row D gets 2, which HoverItem keeps for a
        // pointer above its middle and raises to 3 below it.
        index += child->GetComponent<UISwapPositionOnDragHover>() ? 1 : 0;
    }
    return index;
}

void UIReorderableListWithSeparator::HoverItem(const Ref<UIHoldAndDrag>& draggedItem, const Ref<SceneObject>& zoneItem,
                                               bool isAbove) {
    Open();
    const int index = GetItemIndex(zoneItem) + (isAbove ? 0 : 1);
    draggedItem->SetSaveSiblingIndex(index);
    MoveSeparatorToIndex(index);
}

void UISwapPositionOnDragHover::Describe(Fields& fields) {
    fields.Add("vertical", _vertical);
}

void UISwapPositionOnDragHover::OnStart() {
    const auto parent = Object()->Parent();
    _reorderList = parent ? parent->GetComponentInParent<UIReorderableListWithSeparator>() : nullptr;
}

void UISwapPositionOnDragHover::OnItemHover(const Ref<UIHoldAndDrag>& item, Vec2 screenPosition,
                                            const Ref<Camera>& camera) {
    // Rows react to items whose home is the same parent, so an item from another list is not
    // sorted in here.
    if (!IsActiveAndEnabled() || !item || item->SaveParent().Get() != Object()->Parent().Get()) {
        return;
    }
    const auto local = ScreenToLocal(GetTransform(), screenPosition, camera);
    const float screenY = WorldToScreen(GetTransform().Position(), camera).y;
    if (!_vertical || !local || !_reorderList) {
        return;
    }
    // Rows are pivoted at their top, so the pointer is below the pivot and the row's middle splits above from below.
    const float height = GetTransform().Size().y;
    // With a height of 80 and a pointer 20 below the pivot, -20 + 40 is 20, so above; 60 below
    // gives -20, so below. A pointer above the pivot shifts the other way, which suits a row
    // pivoted at its bottom.
    const bool isAbove = local->y + height * (screenPosition.y > screenY ? -0.5F : 0.5F) > 0;
    _reorderList->HoverItem(item, Object(), isAbove);
}

void UIScrollOnHover::Describe(Fields& fields) {
    fields.Add("dropZone", _dropZone).Required();
    fields.Add("scrollRect", _scrollRect).Required();
    fields.Add("scrollUp", _scrollUp);
    fields.Add("scrollSpeed", _scrollSpeed);
}

// The listener goes with this component.
void UIScrollOnHover::OnStart() {
    if (_dropZone) {
        _dropZone->OnItemHoverEvent.Add(this, &UIScrollOnHover::Scroll);
    }
}

void UIScrollOnHover::Scroll(const Ref<SceneObject>&) {
    if (!_scrollRect) {
        return;
    }
    // One step per hover event with no frame time in it, kept within 0 to 1: from 0.95 with a
    // speed of 0.1, scrolling up stops at 1.
    const float position = _scrollRect->VerticalNormalizedPosition();
    _scrollRect->SetVerticalNormalizedPosition(_scrollUp ? std::min(position + _scrollSpeed, 1.F)
                                                         : std::max(position - _scrollSpeed, 0.F));
}

}  // namespace tarnwick
