#pragma once

#include <vector>

#include "engine/reflect/enum_names.h"
#include "engine/scene/component.h"
#include "engine/scene/messages.h"
#include "engine/ui/pointer_events.h"

namespace tarnwick {

class CanvasGroup;
class Image;
class LayoutElement;
class ScrollRect;
class Toggle;
class ToggleGroup;
class TweenGroup;

/// Expands and collapses the toggles below it, one at a time or each on its own.
class UIAccordion : public Component {
public:
    enum class Transition { Instant = 0, Tween = 1 };

    void Describe(Fields& fields) override;

    bool SecondClickCloseElement() const { return _secondClickCloseElement; }
    void SetSecondClickCloseElement(bool value);

    bool OnlyOneElementOpen = false;
    Transition TransitionType = Transition::Instant;

private:
    void OnStart() override;

    bool _secondClickCloseElement = true;
    Ref<ToggleGroup> _toggleGroup;
};
TARNWICK_ENUM(UIAccordion::Transition, Instant, Tween);

/// A toggle of an accordion that expands to its content's height and collapses to a strip.
class UIAccordionElement : public Component {
public:
    void Describe(Fields& fields) override;

    Ref<TweenGroup> CollapseTween;
    Ref<TweenGroup> ExpendTween;

private:
    void OnStart() override;
    void OnValueChanged(bool state);
    float ExpandedHeight() const;

    Ref<Toggle> _toggle;
    float _MinHeight = 18;
    Ref<UIAccordion> _accordion;
    bool _previousState = false;
    Ref<LayoutElement> _layoutElement;
};

/// A gap between two elements of a list that opens while the list is dragged and closes afterwards.
class UIListDynamicSeparator : public Component {
public:
    /// Copies the group that closes the gap, when there is one.
    void Init(const Ref<TweenGroup>& group);
    void SetHeight(float height);
    void SetWidth(float width);
    void LerpBackToZero();
    void OnDragEnd();
    float CurrentHeight() const;
    float CurrentWidth() const;

private:
    Ref<LayoutElement> Layout();

    Ref<TweenGroup> _tween;
    Ref<LayoutElement> _layout;
    float _lagTimer = 0;
};

/// Opens gaps behind the element that a list is dragged by, so that the other elements seem to follow it late.
class UIDelayElementOnScroll : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    void Describe(Fields& fields) override;
    void OnBeginDrag(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;
    void OnEndDrag(PointerEventData& event) override;

    void SetSeparatorHeight(float value);
    void SetSeparatorWidth(float value);
    const std::vector<Ref<UIListDynamicSeparator>>& Separators() const { return _separators; }

    float Intensity = 1;
    float MaxSpace = 10;
    float MinMovementTreshold = 1;
    Ref<TweenGroup> OnDragEndTween;
    AuthoredEvent OnDragEndTweenOver;

private:
    void OnStart() override;
    void OnLateUpdate() override;
    int DraggedIndex() const;
    Routine RaiseAfterTween();

    Ref<ScrollRect> _scroll;
    Ref<SceneObject> _content;
    std::vector<Ref<UIListDynamicSeparator>> _separators;
    Ref<SceneObject> _currentlyDraggedObject;
    Vec2 _lastPointerPosition;
    Vec2 _lastProcessedPointerPosition;
    Vec2 _diffPosition;
};

/// Switches an image, or a group's input, off while it is nearly transparent.
class UIEnableImageWithAlpha : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreated() override;
    void OnUpdate() override;

    Ref<CanvasGroup> _canvasGroup;
    Ref<Image> _image;
};

}  // namespace tarnwick
