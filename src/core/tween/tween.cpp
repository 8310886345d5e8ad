#include "core/tween/tween.h"

#include <vector>

#include "core/tasks/task.h"
#include "core/tween/tween_instance.h"
#include "engine/engine.h"
#include "engine/log.h"

namespace tarnwick {
namespace {

/// What the player keeps for the length of a run.
struct PlayerState {
    struct Motion {
        Ref<SceneObject> target;
        Task task;
    };

    TweenLib tweenLib = TweenLib::TweenEngine;
    std::vector<Motion> motions;
};

PlayerState& State() {
    return Engine::Get<PlayerState>();
}

float CurveAt(const TweenData& data, float time) {
    return data.animationCurve ? data.animationCurve->Evaluate(time) : time;
}

/// The point on the straight way, pushed to the right of it by the motion curve.
Vec3 MotionPoint(const TweenData& data, float progress) {
    const Vec3 way = data.ToVector3 - data.FromVector3;
    const Vec2 right = Vec2{way.y, -way.x}.Normalized();
    const float push = data.motionCurve ? data.motionCurve->Evaluate(data.motionCurve->Length() * progress) : 0;
    return data.FromVector3 + way * progress + Vec3{right.x, right.y} * (push * data.amplitude);
}

Routine MoveAlongCurve(Ref<SceneObject> target, Tween::Data data) {
    const bool hasCurve = data->ease == EaseType::animationCurve;
    if (!hasCurve && (data->ease < EaseType::linear || data->ease > EaseType::easeInOutCirc)) {
        co_return;
    }
    for (float elapsed = 0; elapsed < data->duration && target;) {
        elapsed += Engine::Time().delta;
        const float time = elapsed / data->duration;
        const float progress = hasCurve ? CurveAt(*data, time) : Ease(data->ease, time);
        TweenInstance(target).SetVector(PropertyType::motionCurve, MotionPoint(*data, progress));
        co_await NextFrame();
    }
}

void StartMotion(const Ref<SceneObject>& target, const TweenData& data) {
    std::erase_if(State().motions, [](const auto& motion) { return !motion.target || !motion.task.Running(); });
    // A copy, because callers write the next flight's ends into the same data while this one is under way.
    State().motions.push_back({target, Task(MoveAlongCurve(target, std::make_shared<TweenData>(data)))});
}

Routine EnableLater(Ref<SceneObject> target, bool enabled, float seconds) {
    co_await Seconds(seconds);
    TweenInstance(target).SetEnabled(enabled);
}

TweenHandle PlayVector(const Ref<SceneObject>& target, const TweenData& data) {
    const TweenInstance instance(target);
    const PropertyType property = data.propertyType;
    Vec3 from = data.FromVector3;
    Vec3 to = data.ToVector3;
    if (data.additive && (property == PropertyType::localPosition || property == PropertyType::position)) {
        from = instance.GetVector(property);
        to = from + (data.ToVector3 - data.FromVector3);
    }
    return Tween::TweenValue(
        target, [=](Vec3 value) { instance.SetVector(property, value); }, from, to, data);
}

Tween::Data Capture(const Ref<SceneObject>& target, const TweenData& source, bool asStart) {
    const auto data = std::make_shared<TweenData>();
    data->CopyValue(source, false);
    TweenInstance instance(target);
    const PropertyType property = data->propertyType;
    using enum TweenValueKind;
    switch (ValueKindOf(property)) {
        case Color: (asStart ? data->FromColor : data->ToColor) = instance.GetColor(); break;
        case Float: (asStart ? data->FromFloat : data->ToFloat) = instance.GetFloat(property); break;
        case Vector: (asStart ? data->FromVector3 : data->ToVector3) = instance.GetVector(property); break;
        case Boolean: data->boolean = instance.GetEnabled(); break;
        case None: break;
    }
    return data;
}

}  // namespace

void Tween::UseLibrary(std::string_view libraryId) {
    if (const auto library = ParseEnum<TweenLib>(libraryId)) {
        State().tweenLib = *library;
    } else {
        Log::Error("There is no tween library \"{}\"", libraryId);
    }
}

TweenHandle Tween::PlayTween(const Ref<SceneObject>& target, const Data& tweenData) {
    if (!IsPlayable() || !target) {
        return {};
    }
    const TweenData& data = *tweenData;
    if (data.propertyType == PropertyType::motionCurve) {
        StartMotion(target, data);
        return {};
    }
    TweenInstance instance(target);
    switch (ValueKindOf(data.propertyType)) {
        case TweenValueKind::Color: {
            const auto set = [instance](Color color) mutable { instance.SetColor(color); };
            return TweenValue(target, set, data.FromColor, data.ToColor, data);
        }
        case TweenValueKind::Float: {
            const auto set = [instance, property = data.propertyType, recursive = data.recursive](float value) mutable {
                instance.SetFloat(property, value, recursive);
            };
            return TweenValue(target, set, data.FromFloat, data.ToFloat, data);
        }
        case TweenValueKind::Vector: return PlayVector(target, data);
        case TweenValueKind::Boolean: Task(EnableLater(target, data.boolean, data.duration), true); break;
        case TweenValueKind::None: break;
    }
    return {};
}

void Tween::UpdateTime(const Ref<SceneObject>& target, const TweenData& tweenData, float time) {
    const TweenData& data = tweenData;
    if (data.ease == EaseType::animationCurve) {
        time = CurveAt(data, time);
    } else if (data.ease != EaseType::linear && time != 1) {
        return;
    }
    TweenInstance instance(target);
    const PropertyType property = data.propertyType;
    const TweenValueKind kind = ValueKindOf(property);
    if (property == PropertyType::motionCurve) {
        instance.SetVector(property, MotionPoint(data, time));
    } else if (kind == TweenValueKind::Color) {
        instance.SetColor(Lerp(data.FromColor, data.ToColor, Clamp01(time)));
    } else if (kind == TweenValueKind::Float) {
        instance.SetFloat(property, Lerp(data.FromFloat, data.ToFloat, Clamp01(time)), data.recursive);
    } else if (kind == TweenValueKind::Vector) {
        instance.SetVector(property, Lerp(data.FromVector3, data.ToVector3, Clamp01(time)));
    }
}

void Tween::Cancel(const Ref<SceneObject>& target) {
    for (PlayerState::Motion& motion : State().motions) {
        if (motion.target == target) {
            motion.task.Stop();
        }
    }
    if (IsPlayable()) {
        Tweens::Cancel(target);
    }
}

Tween::Data Tween::SetStartValue(const Ref<SceneObject>& target, const TweenData& tweenData) {
    return Capture(target, tweenData, true);
}

Tween::Data Tween::SetToValue(const Ref<SceneObject>& target, const TweenData& tweenData) {
    return Capture(target, tweenData, false);
}

bool Tween::IsPlayable() {
    return State().tweenLib == TweenLib::TweenEngine;
}

}  // namespace tarnwick
