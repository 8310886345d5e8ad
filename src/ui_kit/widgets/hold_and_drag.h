#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer_events.h"
#include "ui_kit/widgets/widget_events.h"

namespace tarnwick {

class Camera;
class LayoutElement;
class ScrollRect;
class ScrollRectBase;
class TweenGroup;
class UIReorderableListWithSeparator;

/// Keeps a lifted element under the pointer.
class UIDragFollowInput : public Component {
public:
    /// Uses the given camera, else the one given before, else the main camera.
    void MoveToEventPosition(Vec2 screenPosition, const Ref<Camera>& camera);

private:
    void OnUpdate() override;

    Ref<Camera> _camera;
    bool _hasCamera = false;
};

/// Lifts its element after a press and hold, lets it follow the pointer, and hands it to a reorderable list and to
/// drop zones when it is let go.
class UIHoldAndDrag : public Component, public IPointerDownHandler {
public:
    void Describe(Fields& fields) override;
    void OnPointerDown(PointerEventData& event) override;

    void Drop();
    /// Puts the element back where it came from, at `index` among its siblings.
    void Cancel(int index);

    const Ref<SceneObject>& SaveParent() const { return _saveParent; }
    int SaveSiblingIndex() const { return _saveSiblingIndex; }
    void SetSaveSiblingIndex(int index) { _saveSiblingIndex = index; }
    bool CanDrag() const { return _canDrag; }
    void SetCanDrag(bool canDrag);
    bool IsLifted() const { return _allowDrag; }

    /// The element's parent while it is lifted; the canvas's own object when not set.
    Ref<SceneObject> ParentOnDrag;
    bool CopyDraggedObject = false;

private:
    void OnUpdate() override;
    void Lift(Vec2 pointer);
    void HoverUnder(Vec2 pointer);
    void PutBack(int index);
    Ref<Camera> PressCamera() const;

    float _delayBeforeDrag = 0.25F;
    float _maxDelta = 1;
    DropEvent _onReorderDropEvent;
    AuthoredEvent _onStartHoldEvent;
    AuthoredEvent _onDragHoldEvent;
    DropEvent _onCancelEvent;

    Vec2 _downPosition;
    bool _isHolding = false;
    bool _allowDrag = false;
    bool _canDrag = true;
    float _holdingTimer = 0;
    Ref<UIDragFollowInput> _followComponent;
    PointerEventData _eventData;
    Vec2 _saveLocalPosition;
    Ref<SceneObject> _saveParent;
    int _saveSiblingIndex = 0;
    Ref<ScrollRectBase> _parentScroll;
    Ref<SceneObject> _temporaryCopy;
    Ref<UIReorderableListWithSeparator> reorderList;
};

/// Reacts to lifted elements that hover over it or are dropped on it.
class UIDropZone : public Component {
public:
    void Describe(Fields& fields) override;

    void OnItemHover(const Ref<SceneObject>& item);
    void OnItemDrop(const Ref<SceneObject>& item);

    Ref<TweenGroup> OnItemHoverEnterTween;
    Ref<TweenGroup> OnItemHoverExitTween;
    Ref<TweenGroup> OnItemHoverTween;
    Ref<TweenGroup> OnItemDropTween;
    tarnwick::OnItemDropEvent OnItemDropEvent;
    tarnwick::OnItemHoverEvent OnItemHoverEvent;
    tarnwick::OnItemHoverEnterEvent OnItemHoverEnterEvent;
    tarnwick::OnItemHoverExitEvent OnItemHoverExitEvent;

private:
    void OnLateUpdate() override;

    bool _ignoreChild = false;
    bool _isHovering = false;
    bool _exitPlayed = true;
    bool _enteredPlayed = false;
};

/// Opens a gap in a vertical list where the element that is let go will land.
class UIReorderableListWithSeparator : public Component {
public:
    void Describe(Fields& fields) override;

    void StartHold(const Ref<SceneObject>& item);
    void Open();
    void Close();
    void MoveSeparatorToIndex(int index);
    /// How many of the list's elements that can be swapped come before this one.
    int GetItemIndex(const Ref<SceneObject>& zoneItem) const;
    void HoverItem(const Ref<UIHoldAndDrag>& draggedItem, const Ref<SceneObject>& zoneItem, bool isAbove);

    bool IsOpen() const { return _isOpen; }

private:
    void OnStart() override;

    Ref<LayoutElement> _separator;
    Vec2 _separatorSize;
    bool _isOpen = false;
};

/// Marks an element of a reorderable list: a lifted element over it opens the gap above or below it.
class UISwapPositionOnDragHover : public Component {
public:
    void Describe(Fields& fields) override;

    void OnItemHover(const Ref<UIHoldAndDrag>& item, Vec2 screenPosition, const Ref<Camera>& camera);

private:
    void OnStart() override;

    bool _vertical = true;
    Ref<UIReorderableListWithSeparator> _reorderList;
};

/// Scrolls a list while a lifted element hovers over a drop zone, such as a strip at the list's edge.
class UIScrollOnHover : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnStart() override;
    void Scroll(const Ref<SceneObject>& item);

    Ref<UIDropZone> _dropZone;
    Ref<ScrollRectBase> _scrollRect;
    bool _scrollUp = false;
    float _scrollSpeed = 0.05F;
};

}  // namespace tarnwick
