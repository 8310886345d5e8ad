/*
 * Gives buttons and toggles their visual feedback: a knob that changes sides, content that sinks
 * under a press, and a glow on one chosen button. The toggle and the offset button work from
 * pointer and value events on their own object. The highlighter's overloads narrow an object to a
 * button, then to a target and a colour, and end in the one that builds the glow.
 */
#include "ui_kit/widgets/button_behaviours.h"

#include <fmt/format.h>

#include "core/tween/tween_group.h"
#include "engine/engine.h"
#include "engine/reflect/fields.h"
#include "engine/render/image.h"
#include "engine/ui/button.h"
#include "engine/ui/layout/layout_group.h"
#include "ui_kit/animation/tween_behaviours.h"

namespace tarnwick {

namespace {

constexpr double kReadyDelay = 0.1;
constexpr float kHighlightDelay = 0.1F;
constexpr Vec2 kCenter{0.5F, 0.5F};

/// A new object that lies where the target does, pivoted at its centre.
Ref<SceneObject> CreateHighlightFor(const Ref<SceneObject>& target) {
    const Ref<SceneObject> parent = target->Parent();
    // A sibling would be given a place of its own in the layout.
    const bool isLaidOut = parent && parent->GetComponent<LayoutGroup>();
    const auto highlight =
        SceneObject::Create(fmt::format("Highlight ({0})", target->name), isLaidOut ? target : parent);
    Transform& transform = highlight->transform;
    if (isLaidOut) {
        transform.Stretch();
    } else {
        // Taking the target's own index slides the highlight in before it, so that it is drawn
        // behind.
        highlight->SetSiblingIndex(target->SiblingIndex());
        transform = target->transform;
    }
    // Moves the position to where the centre lies, so that the new pivot does not shift the
    // rectangle. With pivot (0, 0), size (200, 100) and scale 1, the position grows by (100, 50).
    transform.anchoredPosition -= (transform.pivot - kCenter) * transform.sizeDelta * transform.scale;
    transform.pivot = kCenter;
    return highlight;
}

}  // namespace

void ExtendedToggle::Describe(Fields& fields) {
    Toggle::Describe(fields);
    fields.Add("btnTransform", btnTransform);
}

void ExtendedToggle::OnEnabled() {
    Toggle::OnEnabled();
    OnValueChanged.Add(this, &ExtendedToggle::UpdateKnob);
    UpdateKnob();
}

void ExtendedToggle::OnDisabled() {
    Toggle::OnDisabled();
    OnValueChanged.Remove(this, &ExtendedToggle::UpdateKnob);
}

void ExtendedToggle::UpdateKnob() {
    Transform& knob = btnTransform->transform;
    // The pivot moves with the anchors, which keeps the knob inside its parent: on gives (1, 0.5),
    // so its right edge meets the parent's right edge.
    knob.anchorMin = knob.anchorMax = knob.pivot = {IsOn() ? 1.0F : 0.0F, 0.5F};
    knob.anchoredPosition = {};
}

void ContentOffsetButton::Describe(Fields& fields) {
    fields.Add("transformToOffset", transformToOffset);
    fields.Add("textYOffset", textYOffset);
}

void ContentOffsetButton::OnPointerDown(PointerEventData& /*event*/) {
    // Set before Show, which ignores a button that is not pressed. A press that comes too early
    // therefore has no effect at all.
    _pressed = IsReady();
    Show(true);
}

void ContentOffsetButton::OnPointerUp(PointerEventData& /*event*/) {
    // The content must go back up before the flag is cleared, or Show would do nothing and leave
    // it lowered.
    Show(false);
    _pressed = false;
}

void ContentOffsetButton::OnStart() {
    _defaultPosition = transformToOffset->transform.anchoredPosition;
    _readyTime = Engine::Time().time + kReadyDelay;
}

bool ContentOffsetButton::IsReady() const {
    // Empty until OnStart, which also records the resting position, so no press can move the
    // content before that position is known.
    return _readyTime && Engine::Time().time >= *_readyTime;
}

void ContentOffsetButton::Show(bool lowered) const {
    if (_pressed) {
        // Counts from the resting position and not the current one, so leaving and entering
        // repeatedly never adds up. With an offset of 15, a resting y of 4 becomes -11 and then 4
        // again.
        transformToOffset->transform.anchoredPosition = _defaultPosition - Vec2{0, lowered ? textYOffset : 0};
    }
}

void ButtonHighlighter::Describe(Fields& fields) {
    fields.Add("sprite", _sprite);
    fields.Add("data", _data);
}

void ButtonHighlighter::Highlight(const Ref<SceneObject>& object) {
    // The empty Ref<Button> keeps the call on the button overload, even for no object.
    Highlight(object ? object->GetComponentInChildren<Button>() : Ref<Button>());
}

void ButtonHighlighter::Highlight(const Ref<Button>& button) {
    const auto image = button ? button->GetComponentInChildren<Image>() : nullptr;
    Highlight(button ? button->Object() : nullptr, image ? image->GetColor() : Color::White());
}

void ButtonHighlighter::Highlight(const Ref<SceneObject>& target, Color color) {
    if (_active) {
        _active->DestroyImmediately();
    }
    if (!target) {
        return;
    }
    _active = CreateHighlightFor(target);
    const auto image = _active->AddComponent<Image>();
    image->SetSprite(_sprite);
    // Presses pass through the glow to the button.
    image->RaycastTarget = false;
    // Halfway to white, then half transparent: (0.2, 0.4, 1) becomes (0.6, 0.7, 1) at alpha 0.5.
    image->SetColor(Lerp(color, Color::White(), 0.5F).WithAlpha(0.5F));
    // Without tween data the highlight stays, but does not move.
    if (_data) {
        const auto group = _active->AddComponent<TweenGroup>();
        group->Add(_data).delay = kHighlightDelay;
        _active->AddComponent<LoopTweenGroup>();
        group->PlayGroup();
    }
}

}  // namespace tarnwick
