/*
 * Folds accordion elements, opens lagging gaps in a dragged list and switches off graphics that
 * have faded out. An accordion holds the shared settings, while each element listens to its own
 * toggle and changes its layout height at once or through a tween. For the gaps, pointer handlers
 * just record positions; the late update turns the movement since the last frame into gap sizes,
 * and the end of the drag starts closing them. Separators are placed once at start, so the index
 * arithmetic relies on separators and elements alternating under the content.
 */
#include "ui_kit/widgets/list_effects.h"

#include "core/tween/tween_group.h"
#include "engine/engine.h"
#include "engine/render/canvas_group.h"
#include "engine/render/image.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/toggle.h"

namespace tarnwick {
namespace {

// The comparisons are strict, so an alpha of exactly 0.05 still counts as hidden.
constexpr float kVisibleAlpha = 0.05F;

}  // namespace

void UIAccordion::Describe(Fields& fields) {
    fields.Add("OnlyOneElementOpen", OnlyOneElementOpen);
    fields.Add("TransitionType", TransitionType);
    fields.Add("secondClickCloseElement", _secondClickCloseElement);
}

void UIAccordion::OnStart() {
    _toggleGroup = GetComponent<ToggleGroup>();
    if (_toggleGroup) {
        _toggleGroup->AllowSwitchOff = _secondClickCloseElement;
    }
}

void UIAccordion::SetSecondClickCloseElement(bool value) {
    _secondClickCloseElement = value;
    // Before the start there is no group yet; the stored value is then applied by `OnStart`.
    if (_toggleGroup) {
        _toggleGroup->AllowSwitchOff = value;
    }
}

void UIAccordionElement::Describe(Fields& fields) {
    fields.Add("CollapseTween", CollapseTween).Optional();
    fields.Add("ExpendTween", ExpendTween).Optional();
    fields.Add("toggle", _toggle).Optional();
    fields.Add("MinHeight", _MinHeight);
}

void UIAccordionElement::OnStart() {
    if (!_toggle) {
        _toggle = GetComponent<Toggle>();
    }
    _layoutElement = GetComponent<LayoutElement>();
    if (!_layoutElement) {
        _layoutElement = Object()->AddComponent<LayoutElement>();
    }
    if (_toggle) {
        _toggle->OnValueChanged.Add(this, &UIAccordionElement::OnValueChanged);
        // Seeding the state from the toggle lets `OnValueChanged` recognise a repeat of the
        // initial state.
        _previousState = _toggle->IsOn();
    }
    // The search begins at the parent, so an accordion on this very object is not taken for the
    // one that owns the element.
    const auto parent = Object()->Parent();
    _accordion = parent ? parent->GetComponentInParent<UIAccordion>() : nullptr;
    if (!_accordion || !_toggle) {
        return;
    }
    // A toggle group would close the others, so it is removed when several elements may stay open.
    // Otherwise an authored group is kept and only a toggle without one gets the nearest group
    // above.
    if (!_accordion->OnlyOneElementOpen) {
        _toggle->SetGroup({});
    } else if (!_toggle->Group()) {
        _toggle->SetGroup(parent->GetComponentInParent<ToggleGroup>());
    }
}

void UIAccordionElement::OnValueChanged(bool state) {
    // A repeated state is dropped unless a second click may close elements. Without an accordion
    // the toggle changes nothing here.
    if (!_accordion || (state == _previousState && !_accordion->SecondClickCloseElement())) {
        return;
    }
    _previousState = state;
    if (_accordion->TransitionType == UIAccordion::Transition::Instant) {
        // A preferred height of -1 withdraws the override, so the content's own height counts
        // again.
        _layoutElement->PreferredHeight = state ? -1 : _MinHeight;
        return;
    }
    const Ref<TweenGroup>& tween = state ? ExpendTween : CollapseTween;
    if (!tween) {
        return;
    }
    // The content may have changed since the last play, so the open height is measured each time.
    // It becomes the end of the expanding tween or the start of the collapsing one; the other end
    // stays as authored.
    if (const auto data = tween->MainTweenData()) {
        (state ? data->ToFloat : data->FromFloat) = ExpandedHeight();
    }
    tween->PlayGroup();
}

// Measures by lifting the override for a moment. A strip held at 18 is set to -1, its content is
// measured at, say, 120, and 18 is restored before returning, so the caller sees no change in
// layout values.
float UIAccordionElement::ExpandedHeight() const {
    const float saved = _layoutElement->PreferredHeight;
    _layoutElement->PreferredHeight = -1;
    const float height = PreferredHeight(Node());
    _layoutElement->PreferredHeight = saved;
    return height;
}

Ref<LayoutElement> UIListDynamicSeparator::Layout() {
    if (!_layout) {
        _layout = GetComponent<LayoutElement>();
        if (!_layout) {
            _layout = Object()->AddComponent<LayoutElement>();
        }
    }
    return _layout;
}

// Each separator plays its own copy, because gaps of different sizes close at the same time.
// Without a group `_tween` stays null and `OnDragEnd` closes the gap at once.
void UIListDynamicSeparator::Init(const Ref<TweenGroup>& group) {
    if (group) {
        _tween = Object()->AddComponent<TweenGroup>();
        _tween->CopyGroupValue(*group);
    }
}

// Setting a size also restarts the lag, so a gap that has just been opened begins closing from the
// start of the curve.
void UIListDynamicSeparator::SetHeight(float height) {
    Layout()->MinHeight = height;
    _lagTimer = 0;
}

void UIListDynamicSeparator::SetWidth(float width) {
    Layout()->MinWidth = width;
    _lagTimer = 0;
}

float UIListDynamicSeparator::CurrentHeight() const {
    return _layout ? _layout->MinHeight : 0;
}

float UIListDynamicSeparator::CurrentWidth() const {
    return _layout ? _layout->MinWidth : 0;
}

// The factor grows while the size it applies to shrinks, so closing speeds up. Without a group and
// at 0.1 seconds a frame, a gap of 10 stays 10, then becomes 9, then 7.2. Height is closed before
// width, and the timer is cleared once neither is open.
void UIListDynamicSeparator::LerpBackToZero() {
    LayoutElement& layout = *Layout();
    if (layout.MinHeight > 0) {
        layout.MinHeight = Lerp(layout.MinHeight, 0.F, _lagTimer);
    } else if (layout.MinWidth > 0) {
        layout.MinWidth = Lerp(layout.MinWidth, 0.F, _lagTimer);
    } else {
        _lagTimer = 0;
        return;
    }
    // Without a group of its own a gap closes within a second.
    _lagTimer += Engine::Time().delta * (_tween ? _tween->Duration() : 1.F);
}

void UIListDynamicSeparator::OnDragEnd() {
    // A closing tween that is already running keeps its own start size instead of being restarted.
    if (_tween && _tween->IsPlaying()) {
        return;
    }
    LayoutElement& layout = *Layout();
    if (layout.MinHeight > 0) {
        if (_tween) {
            _tween->PlayGroup<float>({this, &UIListDynamicSeparator::SetHeight}, layout.MinHeight, 0.F);
        } else {
            SetHeight(0);
        }
    } else if (layout.MinWidth > 0) {
        if (_tween) {
            _tween->PlayGroup<float>({this, &UIListDynamicSeparator::SetWidth}, layout.MinWidth, 0.F);
        } else {
            SetWidth(0);
        }
    }
}

void UIDelayElementOnScroll::Describe(Fields& fields) {
    fields.Add("Intensity", Intensity);
    fields.Add("MaxSpace", MaxSpace);
    fields.Add("MinMovementTreshold", MinMovementTreshold);
    fields.Add("OnDragEndTween", OnDragEndTween).Optional();
    fields.Add("OnDragEndTweenOver", OnDragEndTweenOver);
}

void UIDelayElementOnScroll::OnStart() {
    _scroll = GetComponent<ScrollRect>();
    _content = _scroll ? _scroll->Content : nullptr;
    if (!_content) {
        return;
    }
    // Gaps take up room only through a layout group, so a missing one is added. Vertical wins when
    // the list scrolls both ways.
    if (_scroll->Vertical && !_content->GetComponent<VerticalLayoutGroup>()) {
        _content->AddComponent<VerticalLayoutGroup>();
    } else if (!_scroll->Vertical && _scroll->Horizontal && !_content->GetComponent<HorizontalLayoutGroup>()) {
        _content->AddComponent<HorizontalLayoutGroup>();
    }
    // The count is taken before the loop, since every separator becomes a child of the same
    // content.
    const int count = _content->ChildCount();
    for (int j = 0; j < count; ++j) {
        const auto separator = SceneObject::Create("separator", _content);
        // Each separator goes right before its element: A, B, C become s0, A, s1, B, s2, C.
        // Element k therefore sits at sibling index 2k + 1 and its gap at 2k, which `DraggedIndex`
        // users undo by halving.
        separator->SetSiblingIndex(2 * j);
        auto gap = separator->AddComponent<UIListDynamicSeparator>();
        gap->Init(OnDragEndTween);
        gap->SetHeight(0);
        gap->SetWidth(0);
        _separators.push_back(gap);
    }
}

void UIDelayElementOnScroll::OnBeginDrag(PointerEventData& event) {
    _lastPointerPosition = event.Position;
    // Both positions start equal, so the first late update sees no jump from an earlier drag.
    _lastProcessedPointerPosition = event.Position;
    _currentlyDraggedObject = {};
    // The press may hit something deep inside an element, so the walk climbs until it reaches a
    // direct child of the content. If there is none, `DraggedIndex` falls back to 0.
    for (Ref<SceneObject> object = event.PressRaycast.Object; object; object = object->Parent()) {
        if (object->Parent().Get() == _content.Get()) {
            _currentlyDraggedObject = object;
            break;
        }
    }
}

void UIDelayElementOnScroll::OnDrag(PointerEventData& event) {
    _lastPointerPosition = event.Position;
}

void UIDelayElementOnScroll::OnEndDrag(PointerEventData&) {
    for (const auto& separator : _separators) {
        if (separator) {
            separator->OnDragEnd();
        }
    }
    StartRoutine(RaiseAfterTween());
}

Routine UIDelayElementOnScroll::RaiseAfterTween() {
    // The wait uses the authored group's duration, not the state of the separators' copies, so the
    // event is raised even if no gap was open. Without a group the wait is 0 seconds.
    co_await Seconds(OnDragEndTween ? OnDragEndTween->Duration() : 0);
    OnDragEndTweenOver.Dispatch();
}

void UIDelayElementOnScroll::OnLateUpdate() {
    if (!_scroll) {
        return;
    }
    _diffPosition = _lastProcessedPointerPosition - _lastPointerPosition;
    // Marking the position as processed makes a pointer at rest yield zero next frame, which lets
    // the gaps close.
    _lastProcessedPointerPosition = _lastPointerPosition;
    if (_scroll->Vertical) {
        SetSeparatorHeight(_diffPosition.y * Intensity);
    } else if (_scroll->Horizontal) {
        SetSeparatorWidth(_diffPosition.x * Intensity);
    }
}

int UIDelayElementOnScroll::DraggedIndex() const {
    return _currentlyDraggedObject ? _currentlyDraggedObject->SiblingIndex() : 0;
}

// Takes the pointer's movement, where a falling y is positive. Dragging C of A, B, C, D, E gives
// sibling index 5 and element 2. With an intensity of 1, a value of 4 opens gap 2 to 6 and gap 1
// to 5, while -4 opens gap 3 to 4 and gap 4 to 5. Sizes stop at `MaxSpace`.
void UIDelayElementOnScroll::SetSeparatorHeight(float value) {
    const int siblingIndex = DraggedIndex();
    const int element = siblingIndex / 2;
    const int count = static_cast<int>(_separators.size());
    const auto open = [&](int index, float size) {
        // Gaps only grow here, so a slower frame within the same drag doesn't make them jitter.
        if (index < count && _separators[index] && size > _separators[index]->CurrentHeight()) {
            _separators[index]->SetHeight(size);
        }
    };
    if (value > MinMovementTreshold) {
        // Index 0 or 1 means the first element or none, and no gap between elements lies before
        // it. The loop below likewise leaves separator 0 closed.
        if (siblingIndex < 2) {
            return;
        }
        for (int i = element; i >= 1; --i) {
            open(i, std::min((std::abs(value) + static_cast<float>(i)) * Intensity, MaxSpace));
        }
    } else if (value < -MinMovementTreshold) {
        for (int n = 0; element + n + 1 < count; ++n) {
            open(element + n + 1, std::min((std::abs(value) + static_cast<float>(n)) * Intensity, MaxSpace));
        }
    } else {
        // Movement within the threshold counts as rest, and all gaps shrink, also after the drag
        // has ended.
        for (const auto& separator : _separators) {
            if (separator) {
                separator->LerpBackToZero();
            }
        }
    }
}

// Works as `SetSeparatorHeight` does but with the signs swapped: a negative value opens the gaps
// before the dragged element, a positive one those after it.
void UIDelayElementOnScroll::SetSeparatorWidth(float value) {
    const int siblingIndex = DraggedIndex();
    const int element = siblingIndex / 2;
    const int count = static_cast<int>(_separators.size());
    const auto open = [&](int index, float size) {
        if (index < count && _separators[index] && size > _separators[index]->CurrentWidth()) {
            _separators[index]->SetWidth(size);
        }
    };
    if (value < -MinMovementTreshold) {
        if (siblingIndex < 2) {
            return;
        }
        for (int i = element; i >= 1; --i) {
            open(i, std::min((std::abs(value) + static_cast<float>(i)) * Intensity, MaxSpace));
        }
    } else if (value > MinMovementTreshold) {
        for (int n = 0; element + n + 1 < count; ++n) {
            open(element + n + 1, std::min((std::abs(value) + static_cast<float>(n)) * Intensity, MaxSpace));
        }
    } else {
        for (const auto& separator : _separators) {
            if (separator) {
                separator->LerpBackToZero();
            }
        }
    }
}

void UIEnableImageWithAlpha::Describe(Fields& fields) {
    fields.Add("canvasGroup", _canvasGroup).Optional();
    fields.Add("image", _image).Optional();
}

void UIEnableImageWithAlpha::OnCreated() {
    if (!_image) {
        _image = GetComponent<Image>();
    }
    if (!_canvasGroup) {
        _canvasGroup = GetComponent<CanvasGroup>();
    }
}

// Polls each frame, because tweens may change the alpha at any time. The group's two input flags
// are overwritten here, so values set elsewhere last only until the next update.
void UIEnableImageWithAlpha::OnUpdate() {
    if (_image) {
        _image->SetEnabled(_image->GetColor().a > kVisibleAlpha);
    }
    if (_canvasGroup) {
        const bool visible = _canvasGroup->Alpha > kVisibleAlpha;
        _canvasGroup->Interactable = visible;
        _canvasGroup->BlocksRaycasts = visible;
    }
}

}  // namespace tarnwick
