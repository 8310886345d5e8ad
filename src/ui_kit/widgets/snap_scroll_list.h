#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/messages.h"
#include "engine/ui/pointer_events.h"

namespace tarnwick {

class ScrollRectBase;
class TweenGroup;
class UISelectionListItem;
class UISnapScrollList;

/// Centres the nearest element of a list once a fling slows down.
class UISnapScrollList : public Component, public IBeginDragHandler, public IEndDragHandler {
public:
    void Describe(Fields& fields) override;
    void OnBeginDrag(PointerEventData& event) override;
    void OnEndDrag(PointerEventData& event) override;

    void RebuildChildren();
    void CenterOnNearestElement();
    void CenterOnElement(const Ref<SceneObject>& target);
    /// The list's normalised position that centres the element.
    Vec2 GetChildNormalizedPosition(const Ref<SceneObject>& child);
    /// The position of the element that the list is heading for, with a look-ahead along its velocity.
    Vec2 GetNearestElement(Ref<SceneObject>& child);
    Vec2 GetNormalizedVelocity();
    static Vec2 GetWidgetWorldPoint(const Ref<SceneObject>& target, Vec2 pivot);
    static Vec2 GetWorldPointInWidget(const Ref<SceneObject>& target, Vec2 worldPoint);

    bool IsDragging() const { return _dragging; }
    /// Also drops the element being centred.
    void SetDragging(bool dragging);
    Vec2 NormalizedTargetPosition() const { return _normalizedTargetPosition; }
    const std::vector<Ref<SceneObject>>& ChildrenTransforms() const { return _childrenTransforms; }
    float TweenDistance() const { return tweenDistance; }

    bool AutoSnap = false;
    Ref<TweenGroup> OnSnapTween;
    Ref<TweenGroup> CenteredElementTween;
    float tweenDistance = 10;
    float velocityMin = 10;
    float centerSpeed = 1;

private:
    void OnCreated() override;
    void OnEnabled() override { RebuildChildren(); }
    void OnStart() override { RebuildChildren(); }
    void OnLateUpdate() override;
    int CountElements() const;
    void MoveTowardsTarget();
    void ScrubCenteredElements();

    Ref<ScrollRectBase> _scroll;
    std::vector<Ref<SceneObject>> _childrenTransforms;
    int _previousChildrenCount = 0;
    bool _dragging = false;
    Ref<SceneObject> _target;
    Vec2 _normalizedTargetPosition;
    Vec2 _normalizedOrigin;
    Vec2 _velocity;
};

/// An element that a snap list may centre.
class UISnapableComponent : public Component {
public:
    void Describe(Fields& fields) override;

    /// Heard from `UIListForwardDragEventToElements`.
    void OnPointerClickForwarded(const Json& event);
    void CenterViewOnElement();
    /// Raises `OnElementCentered` and selects the element's selection item.
    void CallOnElementCentered();

    bool Snapable = true;
    bool AutoSnapOnClick = false;
    AuthoredEvent OnElementCentered;

private:
    Ref<UISnapScrollList> SnapScrollList();

    Ref<UISnapScrollList> _snapScrollList;
    Ref<UISelectionListItem> _selectionListItem;
};

/// Raises its event when its element is centred.
class UIOnElementCentered : public Component {
public:
    void Describe(Fields& fields) override;
    void CallOnElementCentered() { OnElementCentered.Dispatch(); }

    AuthoredEvent OnElementCentered;
};

/// Passes an element's drags to its scroll view and tells the snap list that a drag is on.
class UIForwardScrollRectDrag : public Component,
                                public IBeginDragHandler,
                                public IDragHandler,
                                public IEndDragHandler {
public:
    void Describe(Fields& fields) override;
    void OnBeginDrag(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;
    void OnEndDrag(PointerEventData& event) override;

    void SetScrollRect(const Ref<ScrollRectBase>& scrollRect) { _scrollRect = scrollRect; }
    void SetSnapList(const Ref<UISnapScrollList>& snapList) { _snapList = snapList; }

private:
    Ref<ScrollRectBase> _scrollRect;
    Ref<UISnapScrollList> _snapList;
};

/// Passes a list's drags and clicks on to the element under the press, and that element's parents, by message.
class UIListForwardDragEventToElements : public Component,
                                         public IBeginDragHandler,
                                         public IDragHandler,
                                         public IEndDragHandler,
                                         public IPointerClickHandler,
                                         public IPointerExitHandler {
public:
    void OnBeginDrag(PointerEventData& event) override { Forward(event, "OnBeginDragForwarded"); }
    void OnDrag(PointerEventData& event) override { Forward(event, "OnDragForwarded"); }
    void OnEndDrag(PointerEventData& event) override { Forward(event, "OnEndDragForwarded"); }
    void OnPointerClick(PointerEventData& event) override { Forward(event, "OnPointerClickForwarded"); }
    void OnPointerExit(PointerEventData& event) override { Forward(event, "OnPointerExitForwarded"); }

private:
    static void Forward(const PointerEventData& event, std::string_view message);
};

/// The pointer event that forwarded messages carry, and back.
Json PointerEventToJson(const PointerEventData& event);
/// Empty when the argument is no pointer event.
std::optional<PointerEventData> PointerEventFromJson(const Json& json);

}  // namespace tarnwick
