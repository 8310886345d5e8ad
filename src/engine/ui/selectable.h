#pragma once

#include <memory>
#include <optional>

#include "engine/event/event.h"
#include "engine/math/color.h"
#include "engine/reflect/enum_names.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/press_spring.h"

namespace tarnwick {

class Graphic;
class Sprite;

enum class SelectableTransition { None, ColorTint, SpriteSwap };
TARNWICK_ENUM(SelectableTransition, None, ColorTint, SpriteSwap);

/// A control's tint in each state.
struct ColorBlock {
    Color Normal;
    Color Highlighted{0.96F, 0.96F, 0.96F, 1};
    Color Pressed{0.82F, 0.82F, 0.82F, 1};
    Color Disabled{0.78F, 0.78F, 0.78F, 0.5F};
    float FadeDuration = 0.1F;

    void Describe(Fields& fields);
};

/// A control's sprite in each state. Where one is unset, the image keeps its own.
struct SpriteState {
    std::shared_ptr<Sprite> Highlighted;
    std::shared_ptr<Sprite> Pressed;
    std::shared_ptr<Sprite> Disabled;

    void Describe(Fields& fields);
};

/// The base of the controls: shows whether it is pressed and whether it can be used.
///
/// A control that is not interactable looks disabled and swallows presses. One whose component is not enabled looks
/// normal and leaves presses to its ancestors.
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    /// Raised by every button and toggle that the player clicks and that is not `Silent`, before its own listeners.
    static Event<>& OnClickSound();

    void Describe(Fields& fields) override;

    /// `Interactable`, and allowed by the canvas groups above.
    bool IsInteractable() const;
    /// Pressed, and not released yet.
    bool IsHeld() const { return _isHeld; }

    void OnPointerDown(PointerEventData& event) override;
    void OnPointerUp(PointerEventData& event) override;
    void OnPointerEnter(PointerEventData& event) override;
    void OnPointerExit(PointerEventData& event) override;

    bool Interactable = true;
    SelectableTransition Transition = SelectableTransition::ColorTint;
    /// Shows the state. Unset, it becomes the object's own graphic.
    Ref<Graphic> TargetGraphic;
    ColorBlock Colors;
    SpriteState Sprites;
    /// What the object shrinks to under a finger, unless there is no transition.
    float PressScale = 1;
    bool Silent = false;

protected:
    /// The `PressScale` of buttons and toggles.
    static constexpr float kClickablePressScale = 0.95F;

    void OnEnabled() override;
    void OnLateUpdate() override;
    void OnDisabled() override;

    bool AcceptsInput() const { return IsActiveAndEnabled() && IsInteractable(); }
    /// Whether a click counts; one that does is sounded.
    bool AcceptClick() const;

private:
    enum class State { Normal, Highlighted, Pressed, Disabled };

    State CurrentState() const;
    void Show(State state, float fadeSeconds);

    bool _isHeld = false;
    bool _isUnderPointer = false;
    Color _shownTint;
    std::shared_ptr<Sprite> _shownSprite;
    PressSpring _spring;
};

}  // namespace tarnwick
