#pragma once

#include "engine/scene/component.h"
#include "engine/scene/messages.h"
#include "engine/scene/routine.h"
#include "engine/ui/pointer_events.h"

namespace tarnwick {

class ScrollRect;
class TweenGroup;

/// Turns a drag into the time of a tween group: a panel follows the finger, completes on its own past a threshold and
/// springs back otherwise. Other components hand it their drags.
class UIDragToControlTween : public Component {
public:
    void Describe(Fields& fields) override;

    void OnBeginDragged(const PointerEventData& event);
    void OnDragged(const PointerEventData& event);
    void OnEndDragged(const PointerEventData& event);
    /// A drag that the inner list never takes.
    void OnForceDragged(const PointerEventData& event);
    // The same, by message; anything other than a pointer event is ignored.
    void OnBeginDragForwarded(const Json& event);
    void OnDragForwarded(const Json& event);
    void OnEndDragForwarded(const Json& event);
    void OnForceDragForwarded(const Json& event);

    void CompleteTween(float stopTime);
    void FinishTween();
    void RevertTween();
    /// From one end to the other; nothing between them.
    void ToggleTween();
    void UpdateTweenTime(float time);
    void ResetTweenTime();
    /// Back to the rest time and the authored group and direction, without moving anything.
    void ResetParentAndPosition();
    void CheckReverse();
    bool IsATweenPlaying() const;

    Ref<ScrollRect> ScrollAndDrag() const { return _scrollAndDrag; }
    void SetScrollAndDrag(const Ref<ScrollRect>& scroll) { _scrollAndDrag = scroll; }
    Ref<SceneObject> ListChildren() const { return _listChildren; }
    void SetListChildren(const Ref<SceneObject>& children) { _listChildren = children; }
    const Ref<TweenGroup>& CurrentTween() const { return _currentTween; }
    float CurrentTweenTime() const { return _currentTweenTime; }
    bool IsDragging() const { return _isDragging; }

    Ref<TweenGroup> TweenToDrag;
    bool Vertical = false;
    bool Inverse = false;
    bool AutoComplete = true;
    float AutoCompleteTreshold = 0.5F;
    float AutoCompleteSpeed = 10;
    float DragSensitivity = 1;
    float DelayBeforeDraggingAgain = 0;
    Ref<TweenGroup> OnAutoCompleteStart;
    Ref<TweenGroup> OnAutoCompleteOver;
    bool ReverseOnComplete = false;
    bool TweenIsPlayingReverse = true;

private:
    void OnCreated() override;
    void OnStart() override;
    void Drag(const PointerEventData& event, bool force);
    void CheckInnerList(const PointerEventData& event);
    Routine CompletionWait(float stopTime);
    static bool CanPlay(const Ref<TweenGroup>& group);

    float _startingTweenTime = 0;
    Ref<ScrollRect> _scrollAndDrag;
    Ref<SceneObject> _listChildren;
    float _elasticThreshold = 0;
    AuthoredEvent _onDragBegin;
    AuthoredEvent _onBackToOriginalPosition;
    AuthoredEvent _onCompleted;
    bool _originInverseFlag = false;
    float _currentTweenTime = 0;
    Ref<TweenGroup> _currentTween;
    bool _pauseDrag = false;
    bool _isDragging = false;
};

/// Picks one of two drag-to-tween controls by the horizontal direction of a drag, such as a card that is swiped
/// either way.
class UIDragToControlTweenSwitch : public Component,
                                   public IBeginDragHandler,
                                   public IDragHandler,
                                   public IEndDragHandler {
public:
    void Describe(Fields& fields) override;
    void OnBeginDrag(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;
    void OnEndDrag(PointerEventData& event) override;
    void OnBeginDragForwarded(const Json& event);
    void OnDragForwarded(const Json& event);
    void OnEndDragForwarded(const Json& event);

    void ForceToNormalTween();
    void ForceToInverseTween();
    void ForceToMiddle();
    const Ref<UIDragToControlTween>& CurrentControl() const { return _currentControl; }

private:
    void OnCreated() override;
    void OnUpdate() override;
    void Refresh(const PointerEventData& event);
    void Pick(const Ref<UIDragToControlTween>& control);

    bool _vertical = false;
    Ref<UIDragToControlTween> _dragToControlTween;
    Ref<UIDragToControlTween> _invertedDragToControlTween;
    Ref<SceneObject> _target;
    float _timeTolerance = 0;
    Ref<UIDragToControlTween> _currentControl;
    Vec2 _origin;
    float _toleranceTimer = 0;
};

}  // namespace tarnwick
