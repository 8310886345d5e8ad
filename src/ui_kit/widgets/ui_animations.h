#pragma once

#include "engine/animation/ease.h"
#include "engine/scene/component.h"

namespace tarnwick {

/// Pulses its object's scale from `From` to `To` and back.
class UIScale : public Component {
public:
    enum class Type { Once, Loop, MultipleTimes };

    EaseType easeType = EaseType::linear;
    Type type = Type::Once;
    bool playOnStart = true;
    /// For `MultipleTimes`.
    int pulseNumber = 5;
    float pulseDuration = 1;
    Vec2 From{1, 1};
    Vec2 To{1, 1};
    /// Removes this component when it is done; a loop is done after one pulse.
    bool destroy = false;
    /// Before the next pulse, holds a loop and ends `MultipleTimes`.
    bool Stop = false;

    void Describe(Fields& fields) override;
    void Play();

private:
    void OnStart() override;
    Routine PulseInPlace();
    Routine Loop();
    Routine Pulse();
    Routine ScaleBetween(Vec2 start, Vec2 end);
};
TARNWICK_ENUM(UIScale::Type, Once, Loop, MultipleTimes);

/// Spins its object.
class UITwirlRotation : public Component {
public:
    /// Degrees a second, anticlockwise.
    float rotationSpeed = 1;

    void Describe(Fields& fields) override;

private:
    void OnUpdate() override;
};

/// A window that moves inside an area while the content seen through it stays still.
class UIMask : public Component {
public:
    Ref<SceneObject> ParentRT;
    Ref<SceneObject> MyChild;

    void Describe(Fields& fields) override;
    /// Moves the fraction `t` of the way to a screen point. True if it is then closer to it than `offset`.
    bool MoveTo(Vec2 screenPoint, float t, float offset);
    /// From the pointer, in the area's units.
    float Distance() const;
    Vec2 Size() const { return GetTransform().Size(); }

private:
    void OnStart() override { _childPosition = MyChild->transform.Position(); }
    Vec2 ToArea(Vec2 screenPoint) const;

    Vec2 _childPosition;
};

}  // namespace tarnwick
