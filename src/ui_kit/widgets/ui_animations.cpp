/*
 * Animates transforms frame by frame: a scale pulse run as routines, a steady spin, and a window
 * that follows a screen point inside an area. Play picks one of two routines, and both build on
 * Pulse, which runs ScaleBetween out and back.
 */
#include "ui_kit/widgets/ui_animations.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/platform/input.h"
#include "engine/reflect/fields.h"
#include "engine/render/camera.h"

namespace tarnwick {

void UIScale::Describe(Fields& fields) {
    fields.Add("easeType", easeType);
    fields.Add("type", type);
    fields.Add("playOnStart", playOnStart);
    fields.Add("pulseNumber", pulseNumber);
    fields.Add("pulseDuration", pulseDuration);
    fields.Add("From", From);
    fields.Add("To", To);
    fields.Add("destroy", destroy);
    fields.Method("Play", this, &UIScale::Play);
}

void UIScale::Play() {
    // Without this, a second Play would leave two routines writing the same scale.
    StopAllRoutines();
    StartRoutine(type == Type::Loop ? Loop() : PulseInPlace());
}

void UIScale::OnStart() {
    if (playOnStart) {
        Play();
    }
}

Routine UIScale::PulseInPlace() {
    const Vec2 pivot = GetTransform().pivot;
    const Vec2 position = GetTransform().LocalPosition();
    if (type == Type::Once) {
        co_await Pulse();
    }
    for (int pulse = 0; type == Type::MultipleTimes && pulse < pulseNumber; ++pulse) {
        // Stop is read only between pulses, so a pulse under way finishes; leaving here also skips
        // the restoring and the destroy step below.
        if (Stop) {
            co_return;
        }
        co_await Pulse();
    }
    GetTransform().pivot = pivot;
    GetTransform().SetLocalPosition(position);
    if (destroy) {
        Destroy();
    }
}

Routine UIScale::Loop() {
    do {
        while (Stop) {
            co_await NextFrame();
        }
        co_await Pulse();
        // Gives up a frame even when pulseDuration is 0; Pulse then never waits, and the loop
        // would spin without end.
        co_await NextFrame();
    } while (!destroy);
    Destroy();
}

Routine UIScale::Pulse() {
    co_await ScaleBetween(From, To);
    co_await ScaleBetween(To, From);
}

Routine UIScale::ScaleBetween(Vec2 start, Vec2 end) {
    // Each direction gets half the time: a pulseDuration of 1 grows for 0.5 seconds and shrinks
    // for 0.5.
    const float duration = pulseDuration / 2;
    float time = 0;
    while (time < duration) {
        time += Engine::Time().delta;
        GetTransform().scale = Lerp(start, end, Ease(easeType, time / duration));
        co_await NextFrame();
    }
}

void UITwirlRotation::Describe(Fields& fields) {
    fields.Add("rotationSpeed", rotationSpeed);
}

void UITwirlRotation::OnUpdate() {
    float& rotation = GetTransform().rotation;
    // Keeps the angle within one turn, so 350 plus 20 becomes 10; a negative speed gives angles
    // down to just above -360.
    rotation = std::fmod(rotation + rotationSpeed * Engine::Time().delta, 360.0F);
}

void UIMask::Describe(Fields& fields) {
    fields.Add("ParentRT", ParentRT);
    fields.Add("MyChild", MyChild);
}

bool UIMask::MoveTo(Vec2 screenPoint, float t, float offset) {
    const Vec2 target = ToArea(screenPoint);
    // How far the window may go from the area's origin on either side: an area 400 wide and a
    // window 100 wide give 150.
    const Vec2 limit = (ParentRT->transform.Size() - Size()) / 2;
    Vec2 position = Lerp(GetTransform().LocalPosition(), target, Clamp01(t));
    for (const int axis : {0, 1}) {
        position[axis] = std::copysign(std::min(std::abs(position[axis]), std::abs(limit[axis])), position[axis]);
    }
    GetTransform().SetLocalPosition(position);
    // Must follow the move, so that the content ends at the world position recorded at start.
    MyChild->transform.SetPosition(_childPosition);
    // Measured to the unclamped target: with a limit of 150 and a target at 200, the distance
    // stays at least 50.
    return (position - target).Length() < offset;
}

float UIMask::Distance() const {
    return (ToArea(Engine::Get<Input>().MousePosition()) - GetTransform().LocalPosition()).Length();
}

Vec2 UIMask::ToArea(Vec2 screenPoint) const {
    return ScreenToLocal(ParentRT->transform, screenPoint, Camera::Main()).value_or(Vec2());
}

}  // namespace tarnwick
