#pragma once

#include <memory>

#include "core/scene/singleton_behaviour.h"
#include "engine/math/color.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/toggle.h"

namespace tarnwick {

class Button;
class Sprite;
class TweenData;

/// A toggle whose knob sits at the right while it is on, and at the left while it is off.
class ExtendedToggle : public Toggle {
public:
    Ref<SceneObject> btnTransform;

    void Describe(Fields& fields) override;

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void UpdateKnob();
};

/// Lowers a button's content while the button is pressed.
class ContentOffsetButton : public Component,
                            public IPointerDownHandler,
                            public IPointerUpHandler,
                            public IPointerEnterHandler,
                            public IPointerExitHandler {
public:
    Ref<SceneObject> transformToOffset;
    float textYOffset = 15;

    void Describe(Fields& fields) override;
    void OnPointerDown(PointerEventData& event) override;
    void OnPointerUp(PointerEventData& event) override;
    void OnPointerEnter(PointerEventData& /*event*/) override { Show(_pressed); }
    void OnPointerExit(PointerEventData& /*event*/) override { Show(false); }

private:
    void OnStart() override;
    bool IsReady() const;
    void Show(bool lowered) const;

    Vec2 _defaultPosition;
    std::optional<double> _readyTime;
    bool _pressed = false;
};

/// Puts a looping glow behind one button at a time.
class ButtonHighlighter : public IndestructibleSingletonBehaviour<ButtonHighlighter> {
public:
    void Describe(Fields& fields) override;

    // Each replaces the current highlight; an empty target only removes it.
    /// The first button on or under the object.
    void Highlight(const Ref<SceneObject>& object);
    /// In the colour of the button's first image.
    void Highlight(const Ref<Button>& button);
    void Highlight(const Ref<SceneObject>& target, Color color);

private:
    std::shared_ptr<Sprite> _sprite;
    std::shared_ptr<TweenData> _data;
    Ref<SceneObject> _active;
};

}  // namespace tarnwick
