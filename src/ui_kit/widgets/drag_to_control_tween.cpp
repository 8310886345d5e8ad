/*
 * Maps pointer movement to a time between 0 and 1 on a tween group and, on release, plays that
 * group on to a resting time. A drag starts with a begin, moves through Drag into UpdateTweenTime,
 * and ends by picking a stop time for CompleteTween. CompletionWait then waits out the play,
 * dispatches the result and clears the flag that blocks a new begin. An optional inner scroll list
 * can claim an ordinary drag, which holds the panel still. The second component chooses between
 * two such controls by swipe direction and passes the drag on.
 */
#include "ui_kit/widgets/drag_to_control_tween.h"

#include "core/tween/tween_group.h"
#include "engine/engine.h"
#include "engine/ui/scroll_rect.h"
#include "ui_kit/widgets/snap_scroll_list.h"

namespace tarnwick {
namespace {

constexpr float kEndTolerance = 0.01F;

bool IsAboutZero(float value) {
    return Approximately(value, 0);
}

}  // namespace

void UIDragToControlTween::Describe(Fields& fields) {
    fields.Add("TweenToDrag", TweenToDrag).Required();
    fields.Add("Vertical", Vertical);
    fields.Add("Inverse", Inverse);
    fields.Add("AutoComplete", AutoComplete);
    fields.Add("AutoCompleteTreshold", AutoCompleteTreshold);
    fields.Add("AutoCompleteSpeed", AutoCompleteSpeed);
    fields.Add("DragSensitivity", DragSensitivity);
    fields.Add("DelayBeforeDraggingAgain", DelayBeforeDraggingAgain);
    fields.Add("startingTweenTime", _startingTweenTime);
    fields.Add("OnAutoCompleteStart", OnAutoCompleteStart).Optional();
    fields.Add("OnAutoCompleteOver", OnAutoCompleteOver).Optional();
    fields.Add("ReverseOnComplete", ReverseOnComplete);
    fields.Add("TweenIsPlayingReverse", TweenIsPlayingReverse);
    fields.Add("scrollAndDrag", _scrollAndDrag).Optional();
    fields.Add("listChildren", _listChildren).Optional();
    fields.Add("elasticThreshold", _elasticThreshold);
    fields.Add("onDragBegin", _onDragBegin);
    fields.Add("onBackToOriginalPosition", _onBackToOriginalPosition);
    fields.Add("onCompleted", _onCompleted);
    fields.Method("OnBeginDragForwarded", this, &UIDragToControlTween::OnBeginDragForwarded);
    fields.Method("OnDragForwarded", this, &UIDragToControlTween::OnDragForwarded);
    fields.Method("OnEndDragForwarded", this, &UIDragToControlTween::OnEndDragForwarded);
    fields.Method("OnForceDragForwarded", this, &UIDragToControlTween::OnForceDragForwarded);
    fields.Method("CompleteTween", this, &UIDragToControlTween::CompleteTween);
    fields.Method("FinishTween", this, &UIDragToControlTween::FinishTween);
    fields.Method("RevertTween", this, &UIDragToControlTween::RevertTween);
    fields.Method("ToggleTween", this, &UIDragToControlTween::ToggleTween);
    fields.Method("ResetTweenTime", this, &UIDragToControlTween::ResetTweenTime);
    fields.Method("ResetParentAndPosition", this, &UIDragToControlTween::ResetParentAndPosition);
    fields.Method("CheckReverse", this, &UIDragToControlTween::CheckReverse);
}

void UIDragToControlTween::OnCreated() {
    _currentTween = TweenToDrag;
    _isDragging = false;
}

void UIDragToControlTween::OnStart() {
    _isDragging = false;
    // Kept as the authored direction: CheckReverse flips Inverse relative to this copy, and Drag
    // takes its sign from it. Whoever sets Inverse from outside has to do so before this point.
    _originInverseFlag = Inverse;
    _currentTweenTime = _startingTweenTime;
}

bool UIDragToControlTween::CanPlay(const Ref<TweenGroup>& group) {
    return group && group->Object()->IsActiveInHierarchy();
}

void UIDragToControlTween::OnBeginDragged(const PointerEventData& event) {
    // A second begin is ignored until CompletionWait has lowered the flag, which includes the
    // delay after the play.
    if (!IsActiveAndEnabled() || _isDragging) {
        return;
    }
    CheckReverse();
    if (!IsATweenPlaying()) {
        CheckInnerList(event);
    }
    _onDragBegin.Dispatch();
    _isDragging = true;
}

void UIDragToControlTween::OnDragged(const PointerEventData& event) {
    Drag(event, false);
}

void UIDragToControlTween::OnForceDragged(const PointerEventData& event) {
    Drag(event, true);
}

void UIDragToControlTween::Drag(const PointerEventData& event, bool force) {
    if (IsATweenPlaying() || !IsActiveAndEnabled()) {
        return;
    }
    CheckInnerList(event);
    if (_pauseDrag && !force) {
        return;
    }
    const Vec2 size = GetTransform().Size();
    // Movement is measured against the element's own size, so a drag across its full width or
    // height covers the whole time range at sensitivity 1. A zero size yields no movement instead
    // of a division by zero.
    const Vec2 normalized{size.x != 0 ? event.Delta.x / size.x : 0, size.y != 0 ? event.Delta.y / size.y : 0};
    float delta = Vertical ? normalized.y : normalized.x;
    // Without the flag a negative movement advances the time: a width of 400, Delta.x of -100 and
    // sensitivity 1 give -0.25, flipped to 0.25, so the time goes from 0.2 to 0.45.
    if (!_originInverseFlag) {
        delta = -delta;
    }
    UpdateTweenTime(_currentTweenTime + delta * DragSensitivity);
}

void UIDragToControlTween::OnEndDragged(const PointerEventData& event) {
    if (!IsActiveAndEnabled()) {
        return;
    }
    CheckInnerList(event);
    // The list had this drag, so nothing is played; the wait still dispatches its end event and
    // lets a new drag begin.
    if (_pauseDrag) {
        StartRoutine(CompletionWait(_currentTweenTime));
        return;
    }
    if (!AutoComplete) {
        return;
    }
    const float t = _currentTweenTime;
    const float s = _startingTweenTime;
    // The threshold picks an end, then the start time s wins if it lies nearer to t than that end.
    // With a threshold of 0.5 and s = 0, t = 0.3 goes to 0 and t = 0.7 to 1. With s = 0.5, t = 0.3
    // is 0.2 from s and 0.3 from 0, so it goes back to 0.5, while t = 0.2 goes to 0.
    const float stopTime = t < AutoCompleteTreshold ? (std::abs(s - t) < t ? s : 0) : (std::abs(t - s) < 1 - t ? s : 1);
    CompleteTween(stopTime);
}

void UIDragToControlTween::OnBeginDragForwarded(const Json& event) {
    if (const auto pointer = PointerEventFromJson(event)) {
        OnBeginDragged(*pointer);
    }
}

void UIDragToControlTween::OnDragForwarded(const Json& event) {
    if (const auto pointer = PointerEventFromJson(event)) {
        OnDragged(*pointer);
    }
}

void UIDragToControlTween::OnEndDragForwarded(const Json& event) {
    if (const auto pointer = PointerEventFromJson(event)) {
        OnEndDragged(*pointer);
    }
}

void UIDragToControlTween::OnForceDragForwarded(const Json& event) {
    if (const auto pointer = PointerEventFromJson(event)) {
        OnForceDragged(*pointer);
    }
}

void UIDragToControlTween::CompleteTween(float stopTime) {
    if (IsATweenPlaying() || !CanPlay(_currentTween)) {
        return;
    }
    if (stopTime == 1 && CanPlay(OnAutoCompleteStart)) {
        OnAutoCompleteStart->PlayGroup();
    }
    // The group has to be playing before the wait begins, since CompletionWait takes a group that
    // is not playing as finished.
    _currentTween->PlayGroup(_currentTweenTime, stopTime, AutoCompleteSpeed);
    StartRoutine(CompletionWait(stopTime));
}

void UIDragToControlTween::FinishTween() {
    CompleteTween(1);
}

void UIDragToControlTween::RevertTween() {
    if (IsATweenPlaying() || !CanPlay(_currentTween)) {
        return;
    }
    _currentTween->PlayGroup(_currentTweenTime, 0, AutoCompleteSpeed);
    StartRoutine(CompletionWait(0));
}

void UIDragToControlTween::ToggleTween() {
    // Exact comparison works because Clamp01 and CompletionWait store the ends as exactly 0 and 1.
    // During a play the time already reads as the target, and CompleteTween turns the call away.
    if (_currentTweenTime == 0) {
        CompleteTween(1);
    } else if (_currentTweenTime == 1) {
        CompleteTween(0);
    }
}

void UIDragToControlTween::UpdateTweenTime(float time) {
    // Overshoot is not stored, so dragging back takes effect at once: 0.9 plus 0.3 becomes 1, not
    // 1.2.
    _currentTweenTime = Clamp01(time);
    if (_currentTween) {
        _currentTween->UpdateTime(_currentTweenTime);
    }
}

void UIDragToControlTween::ResetTweenTime() {
    _currentTweenTime = _startingTweenTime;
    if (TweenToDrag) {
        TweenToDrag->UpdateTime(_startingTweenTime);
    }
}

void UIDragToControlTween::ResetParentAndPosition() {
    _currentTweenTime = _startingTweenTime;
    _currentTween = TweenToDrag;
    Inverse = _originInverseFlag;
}

void UIDragToControlTween::CheckReverse() {
    if (!ReverseOnComplete) {
        return;
    }
    if (_currentTweenTime < kEndTolerance) {
        Inverse = _originInverseFlag;
    } else if (_currentTweenTime > 1 - kEndTolerance) {
        Inverse = !_originInverseFlag;
    }
}

bool UIDragToControlTween::IsATweenPlaying() const {
    return TweenToDrag && TweenToDrag->IsPlaying();
}

void UIDragToControlTween::CheckInnerList(const PointerEventData& event) {
    if (!_scrollAndDrag) {
        _pauseDrag = false;
        return;
    }
    // No vertical movement says nothing about direction, so the last decision stands, for instance
    // on a release without motion.
    if (event.Delta.y == 0) {
        return;
    }
    bool listTakesDrag = false;
    const Transform& view =
        _scrollAndDrag->Viewport ? _scrollAndDrag->Viewport->transform : _scrollAndDrag->GetTransform();
    const bool listIsLong = _scrollAndDrag->Content && _scrollAndDrag->Content->transform.Size().y >= view.Size().y;
    // The list may scroll at one end of the tween: at 1 when TweenIsPlayingReverse is set,
    // otherwise at 0. Anywhere in between, the panel keeps the drag.
    const bool atRest =
        (_currentTweenTime <= 0 && !TweenIsPlayingReverse) || (_currentTweenTime >= 1 && TweenIsPlayingReverse);
    if (Vertical && listIsLong && atRest) {
        const float position = _scrollAndDrag->VerticalNormalizedPosition();
        // The list keeps the drag until it reaches the end it is heading for, 0 for a positive
        // Delta.y and 1 for a negative one. At position 0 a Delta.y of 5 moves the panel, while -5
        // still scrolls the list.
        listTakesDrag = event.Delta.y > 0 ? !IsAboutZero(position) : !Approximately(position, 1);
    }
    _scrollAndDrag->SetEnabled(listTakesDrag);
    _pauseDrag = listTakesDrag;
    if (Vertical && _listChildren) {
        // Keeps the children from sinking below a share of the view height: with a height of 600
        // and a threshold of 0.1, a y of 20 is lifted to 60.
        const float floor = view.Size().y * _elasticThreshold;
        if (_listChildren->transform.LocalPosition().y < floor) {
            _listChildren->transform.SetLocalPosition({_listChildren->transform.LocalPosition().x, floor});
        }
    }
}

Routine UIDragToControlTween::CompletionWait(float stopTime) {
    // Set before the play has got there, so reads of the time meanwhile give the target.
    _currentTweenTime = stopTime;
    while (_currentTween && _currentTween->IsPlaying()) {
        co_await NextFrame();
    }
    CheckReverse();
    if (CanPlay(OnAutoCompleteOver)) {
        OnAutoCompleteOver->PlayGroup();
    }
    // Exact comparison holds because OnEndDragged passes the start time itself. With a start of
    // 0.5, a stop at 0 counts as completed just like a stop at 1.
    if (stopTime != _startingTweenTime) {
        _onCompleted.Dispatch();
    } else {
        _onBackToOriginalPosition.Dispatch();
    }
    co_await Seconds(DelayBeforeDraggingAgain);
    _isDragging = false;
}

void UIDragToControlTweenSwitch::Describe(Fields& fields) {
    fields.Add("vertical", _vertical);
    fields.Add("dragToControlTween", _dragToControlTween).Required();
    fields.Add("invertedDragToControlTween", _invertedDragToControlTween).Required();
    fields.Add("target", _target).Required();
    fields.Add("timeTolerance", _timeTolerance);
    fields.Method("OnBeginDragForwarded", this, &UIDragToControlTweenSwitch::OnBeginDragForwarded);
    fields.Method("OnDragForwarded", this, &UIDragToControlTweenSwitch::OnDragForwarded);
    fields.Method("OnEndDragForwarded", this, &UIDragToControlTweenSwitch::OnEndDragForwarded);
    fields.Method("ForceToNormalTween", this, &UIDragToControlTweenSwitch::ForceToNormalTween);
    fields.Method("ForceToInverseTween", this, &UIDragToControlTweenSwitch::ForceToInverseTween);
    fields.Method("ForceToMiddle", this, &UIDragToControlTweenSwitch::ForceToMiddle);
}

void UIDragToControlTweenSwitch::OnCreated() {
    for (const auto& [control, inverse] :
         {std::pair{_dragToControlTween, false}, {_invertedDragToControlTween, true}}) {
        if (control) {
            control->Vertical = _vertical;
            control->AutoComplete = true;
            // Drag advances on a leftward movement without the flag and on a rightward one with
            // it, which matches the choice in Refresh. The control copies the flag in its OnStart,
            // so it has to be set before that runs.
            control->Inverse = inverse;
        }
    }
    _currentControl = {};
    _origin = _target ? _target->transform.LocalPosition() : Vec2{};
}

void UIDragToControlTweenSwitch::OnUpdate() {
    _toleranceTimer += Engine::Time().delta;
}

void UIDragToControlTweenSwitch::Refresh(const PointerEventData& event) {
    const float away = !_vertical && _target ? std::abs(_origin.x - _target->transform.LocalPosition().x) : 0;
    // A choice is kept until the tolerance has passed and the target is back at its origin, so a
    // wobble in direction does not swap controls in mid-swipe. Without a target the timer alone
    // decides.
    if (_currentControl && _toleranceTimer > _timeTolerance && IsAboutZero(away)) {
        _currentControl = {};
    }
    if (!_currentControl && !_vertical) {
        if (event.Delta.x < 0) {
            Pick(_dragToControlTween);
        } else if (event.Delta.x > 0) {
            Pick(_invertedDragToControlTween);
        }
    }
}

void UIDragToControlTweenSwitch::Pick(const Ref<UIDragToControlTween>& control) {
    _currentControl = control;
    _toleranceTimer = 0;
    if (control) {
        // The newly picked control begins at its start time, not where its last drag ended.
        control->ResetParentAndPosition();
    }
}

void UIDragToControlTweenSwitch::OnBeginDrag(PointerEventData& event) {
    if (IsActiveAndEnabled()) {
        Refresh(event);
        if (_currentControl) {
            _currentControl->OnBeginDragged(event);
        }
    }
}

void UIDragToControlTweenSwitch::OnDrag(PointerEventData& event) {
    if (IsActiveAndEnabled()) {
        Refresh(event);
        if (_currentControl) {
            _currentControl->OnDragged(event);
        }
    }
}

void UIDragToControlTweenSwitch::OnEndDrag(PointerEventData& event) {
    // There is no active check here, so a release gets through even after this component was
    // disabled during the drag; the control does its own check.
    Refresh(event);
    if (_currentControl) {
        _currentControl->OnEndDragged(event);
    }
}

void UIDragToControlTweenSwitch::OnBeginDragForwarded(const Json& event) {
    if (auto pointer = PointerEventFromJson(event); pointer && IsActiveAndEnabled()) {
        OnBeginDrag(*pointer);
    }
}

void UIDragToControlTweenSwitch::OnDragForwarded(const Json& event) {
    if (auto pointer = PointerEventFromJson(event); pointer && IsActiveAndEnabled()) {
        OnDrag(*pointer);
    }
}

void UIDragToControlTweenSwitch::OnEndDragForwarded(const Json& event) {
    if (auto pointer = PointerEventFromJson(event); pointer && IsActiveAndEnabled()) {
        OnEndDrag(*pointer);
    }
}

void UIDragToControlTweenSwitch::ForceToNormalTween() {
    Pick(_dragToControlTween);
    _currentControl->CompleteTween(1);
}

void UIDragToControlTweenSwitch::ForceToInverseTween() {
    Pick(_invertedDragToControlTween);
    _currentControl->CompleteTween(1);
}

void UIDragToControlTweenSwitch::ForceToMiddle() {
    // At the origin there is nothing to play back, and dropping the choice leaves the next drag
    // free to pick a side.
    if (_target && IsAboutZero(Distance(_target->transform.LocalPosition(), _origin))) {
        _currentControl = {};
    }
    if (_currentControl && !_currentControl->IsATweenPlaying()) {
        _currentControl->CompleteTween(0);
    }
}

}  // namespace tarnwick
