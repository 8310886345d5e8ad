/*
 * Shows whether a control is normal, highlighted, pressed or disabled, by tint, sprite and a
 * springy scale. Pointer events only set two flags; OnLateUpdate derives the state from them in
 * each frame and passes it to Show and the spring. A change of Interactable or of a canvas group
 * therefore becomes visible without any notification.
 */
#include "engine/ui/selectable.h"

#include <array>

#include "engine/engine.h"
#include "engine/reflect/fields.h"
#include "engine/render/canvas_group.h"
#include "engine/render/image.h"

namespace tarnwick {
namespace {

// A type of its own, by which Engine::Get finds this event.
struct ClickSound {
    Event<> Requested;
};

}  // namespace

void ColorBlock::Describe(Fields& fields) {
    fields.Add("Normal", Normal);
    fields.Add("Highlighted", Highlighted);
    fields.Add("Pressed", Pressed);
    fields.Add("Disabled", Disabled);
    fields.Add("FadeDuration", FadeDuration);
}

void SpriteState::Describe(Fields& fields) {
    fields.Add("Highlighted", Highlighted);
    fields.Add("Pressed", Pressed);
    fields.Add("Disabled", Disabled);
}

Event<>& Selectable::OnClickSound() {
    return Engine::Get<ClickSound>().Requested;
}

void Selectable::Describe(Fields& fields) {
    fields.Add("Interactable", Interactable);
    fields.Add("Transition", Transition);
    fields.Add("TargetGraphic", TargetGraphic).Optional();
    fields.Add("Colors", Colors);
    fields.Add("Sprites", Sprites);
    fields.Add("PressScale", PressScale);
    fields.Add("Silent", Silent);
}

bool Selectable::IsInteractable() const {
    return Interactable && CanvasGroup::AllowsInteraction(Node());
}

void Selectable::OnPointerDown(PointerEventData&) {
    _isHeld = true;
}
void Selectable::OnPointerUp(PointerEventData&) {
    _isHeld = false;
}
void Selectable::OnPointerEnter(PointerEventData&) {
    _isUnderPointer = true;
}
void Selectable::OnPointerExit(PointerEventData&) {
    _isUnderPointer = false;
}

void Selectable::OnEnabled() {
    if (!TargetGraphic) {
        TargetGraphic = GetComponent<Graphic>();
    }
    // No fade, so the control appears in its proper state at once.
    Show(CurrentState(), 0);
}

void Selectable::OnLateUpdate() {
    const State state = CurrentState();
    Show(state, Colors.FadeDuration);
    // The spring is stepped even when nothing shrinks, as it still has to bring the scale back to
    // 1 after a release.
    const bool shrinks = state == State::Pressed && Transition != SelectableTransition::None;
    _spring.Step(GetTransform().scale, shrinks ? PressScale : 1, Engine::Time().unscaledDelta);
}

void Selectable::OnDisabled() {
    // Exit and up events may not reach a disabled control, and stale flags would show it as
    // pressed when it is enabled again. The spring gets no more steps either, so its scale is
    // restored at once.
    _isHeld = false;
    _isUnderPointer = false;
    Show(State::Normal, 0);
    _spring.Reset(GetTransform().scale);
}

bool Selectable::AcceptClick() const {
    // The sound is requested only for a click that is accepted, and the result tells the caller
    // whether to act on it.
    if (!AcceptsInput()) {
        return false;
    }
    if (!Silent) {
        OnClickSound().Dispatch();
    }
    return true;
}

Selectable::State Selectable::CurrentState() const {
    if (!IsInteractable()) {
        return State::Disabled;
    }
    // A held finger that slides off shows Normal, and Pressed again when it returns, because
    // _isHeld outlasts the exit.
    if (!_isUnderPointer) {
        return State::Normal;
    }
    return _isHeld ? State::Pressed : State::Highlighted;
}

void Selectable::Show(State state, float fadeSeconds) {
    if (!TargetGraphic) {
        return;
    }
    const auto index = static_cast<std::size_t>(state);

    // Indexed by State, so this array and the sprites below must keep the order of its values.
    const std::array tints{Colors.Normal, Colors.Highlighted, Colors.Pressed, Colors.Disabled};
    const Color tint = Transition == SelectableTransition::ColorTint ? tints.at(index) : Color::White();
    // Show runs in each frame, so a fade may start only when the tint changes; otherwise it would
    // start over each time. White takes the tint off when Transition is not ColorTint.
    if (std::exchange(_shownTint, tint) != tint) {
        TargetGraphic->CrossFadeColor(tint, fadeSeconds);
    }

    // The normal state has no override, so its entry is null.
    const std::array sprites{std::shared_ptr<Sprite>(), Sprites.Highlighted, Sprites.Pressed, Sprites.Disabled};
    const auto sprite = Transition == SelectableTransition::SpriteSwap ? sprites.at(index) : nullptr;
    if (std::exchange(_shownSprite, sprite) != sprite) {
        if (const Ref<Image> image = TargetGraphic.As<Image>()) {
            image->SetOverrideSprite(sprite);
        }
    }
}

}  // namespace tarnwick
