/*
 * Moves float values over game time, one step per frame. Each start function ends up in
 * Tweens::Value, which puts a shared RunningTween into the engine's TweenList, while the returned
 * handle keeps only a weak pointer. In the Tweens phase the list advances what is running and then
 * erases what is over, which is also what makes the handles expire. Vectors, colours and paths
 * travel as a fraction from 0 to 1 that the setter turns into a value.
 */
#include "engine/animation/tweens.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/render/canvas_group.h"
#include "engine/render/graphic.h"

namespace tarnwick {

/// One float on its way from a start to an end.
struct RunningTween {
    Ref<SceneObject> object;
    float from = 0;
    float to = 1;
    float seconds = 0;
    Delegate<float> set;

    // Used only while there is no curve.
    EaseType ease = EaseType::linear;
    std::shared_ptr<const Curve> curve;
    // Counted from the start of the tween, as elapsed includes it.
    float delay = 0;
    bool pingPongs = false;
    Action onUpdate;
    Action onComplete;

    float elapsed = 0;
    bool isStopped = false;

    // A destroyed object or an empty setter ends the tween just as a stop does, so the list drops
    // it without completing it.
    bool IsRunning() const { return !isStopped && object && set; }

    // Until the delay is over nothing is shown, so neither the setter nor onUpdate runs.
    void Advance(float delta) {
        elapsed += delta;
        const float played = elapsed - delay;
        if (played < 0) {
            return;
        }
        // A triangle wave: with seconds = 2, played = 2 shows 1, played = 3 shows 0.5 and played =
        // 4 shows 0 again. Without a duration there is nothing to divide by, so such a tween
        // finishes below instead.
        if (pingPongs && seconds > 0) {
            Show(1 - std::abs(std::fmod(played / seconds, 2.0F) - 1));
        } else if (played >= seconds || Approximately(played, seconds)) {
            Finish();
        } else {
            Show(played / seconds);
        }
    }

    // Also reached from the handle, where it skips the rest of the delay. The setter and onUpdate
    // run inside Show and may cancel the tween or destroy its object, so completion needs a second
    // look at IsRunning. The tween is marked stopped before onComplete, so to that callback it is
    // already over.
    void Finish() {
        Show(1);
        if (IsRunning()) {
            isStopped = true;
            onComplete();
        }
    }

    // The ease or curve may leave the range from 0 to 1, and the value then overshoots: from 10 to
    // 20, a curve result of 1.1 sets 21.
    void Show(float progress) {
        set(std::lerp(from, to, curve ? curve->Evaluate(progress) : Ease(ease, progress)));
        // The setter may have stopped the tween or destroyed its object.
        if (IsRunning()) {
            onUpdate();
        }
    }
};

namespace {

/// The run's tweens, advanced in the order of their start.
class TweenList : public Tracked {
public:
    // Engine::Step updates the time before it dispatches the phases, so Advance sees this frame's
    // delta.
    TweenList() { Engine::On(FramePhase::Tweens).Add(this, &TweenList::Advance); }

    std::vector<std::shared_ptr<RunningTween>> tweens;

private:
    // Tweens started by a callback are not in the copy and take their first step in the next
    // frame.
    void Advance() {
        // A copy, because callbacks start further tweens.
        for (const auto& tween : std::vector(tweens)) {
            // An earlier callback in this same pass may have stopped the tween. One whose step
            // fails is stopped, so that it does not fail again every frame.
            if (tween->IsRunning() && !Guarded("Tween", [&] { tween->Advance(Engine::Time().delta); })) {
                tween->isStopped = true;
            }
        }
        // Erasing waits until the loop is done, and it releases the callbacks with whatever they
        // captured.
        std::erase_if(tweens, [](const auto& tween) { return !tween->IsRunning(); });
    }
};

}  // namespace

TweenHandle TweenHandle::WithEase(EaseType ease) const {
    return Change([&](RunningTween& tween) { tween.ease = ease; });
}

TweenHandle TweenHandle::WithCurve(std::shared_ptr<const Curve> curve) const {
    return Change([&](RunningTween& tween) { tween.curve = std::move(curve); });
}

TweenHandle TweenHandle::WithDelay(float seconds) const {
    return Change([&](RunningTween& tween) { tween.delay = seconds; });
}

TweenHandle TweenHandle::LoopPingPong() const {
    return Change([](RunningTween& tween) { tween.pingPongs = true; });
}

// Replaces an earlier action, as OnComplete does too.
TweenHandle TweenHandle::OnUpdate(Action action) const {
    return Change([&](RunningTween& tween) { tween.onUpdate = std::move(action); });
}

TweenHandle TweenHandle::OnComplete(Action action) const {
    return Change([&](RunningTween& tween) { tween.onComplete = std::move(action); });
}

bool TweenHandle::IsRunning() const {
    const auto tween = _tween.lock();
    return tween && tween->IsRunning();
}

// Takes effect with the next value shown. Where a tween runs on a fraction, as those from
// FromPresent do, this is the end of the fraction and not the target.
void TweenHandle::SetEndValue(float value) const {
    Change([&](RunningTween& tween) { tween.to = value; });
}

void TweenHandle::Finish() const {
    Change([](RunningTween& tween) { tween.Finish(); });
}

// Only marks the tween; the list erases it in its next pass, and onComplete does not run.
void TweenHandle::Cancel() const {
    Change([](RunningTween& tween) { tween.isStopped = true; });
}

TweenHandle TweenHandle::Change(FunctionRef<void(RunningTween&)> change) const {
    if (IsRunning()) {
        // The locked pointer lives until the end of the statement, so the tween outlasts any
        // callback that Finish runs.
        change(*_tween.lock());
    }
    return *this;
}

// Nothing is set here: the first value comes with the next pass of the list, which leaves the
// caller time to chain an ease or a delay.
TweenHandle Tweens::Value(const Ref<SceneObject>& object, float from, float to, float seconds, Delegate<float> set) {
    const auto tween = std::make_shared<RunningTween>();
    tween->object = object;
    tween->from = from;
    tween->to = to;
    tween->seconds = seconds;
    tween->set = std::move(set);
    Engine::Get<TweenList>().tweens.push_back(tween);
    return TweenHandle(tween);
}

// The start value is read in the first call of the setter, which comes after the delay, and is
// then kept. An object at 0 that is moved to 4 during the delay therefore sets out from 4.
template <class T, class Get, class Set>
TweenHandle Tweens::FromPresent(const Ref<SceneObject>& object, T to, float seconds, Get get, Set set) {
    return Value(object, 0, 1, seconds, [=, from = std::optional<T>()](float fraction) mutable {
        if (!from) {
            from = get();
        }
        set(Between(*from, to, fraction));
    });
}

// The object is used unchecked in these functions because a tween is advanced only while its
// object exists.
TweenHandle Tweens::Move(const Ref<SceneObject>& object, Vec2 to, float seconds) {
    return FromPresent(
        object, to, seconds, [=] { return object->transform.Position(); },
        [=](Vec2 position) { object->transform.SetPosition(position); });
}

TweenHandle Tweens::MoveLocal(const Ref<SceneObject>& object, Vec2 to, float seconds) {
    return FromPresent(
        object, to, seconds, [=] { return object->transform.LocalPosition(); },
        [=](Vec2 position) { object->transform.SetLocalPosition(position); });
}

TweenHandle Tweens::MoveAnchored(const Ref<SceneObject>& object, Vec2 to, float seconds) {
    return FromPresent(
        object, to, seconds, [=] { return object->transform.anchoredPosition; },
        [=](Vec2 position) { object->transform.anchoredPosition = position; });
}

// Starts at the path's own beginning, wherever the object is at that time.
TweenHandle Tweens::MoveAlong(const Ref<SceneObject>& object, Spline path, float seconds) {
    return Value(object, 0, 1, seconds,
                 [object, path = std::move(path)](float way) { object->transform.SetPosition(path.At(way)); });
}

TweenHandle Tweens::MoveLocalAlong(const Ref<SceneObject>& object, Spline path, float seconds) {
    return Value(object, 0, 1, seconds,
                 [object, path = std::move(path)](float way) { object->transform.SetLocalPosition(path.At(way)); });
}

TweenHandle Tweens::Scale(const Ref<SceneObject>& object, Vec2 to, float seconds) {
    return FromPresent(
        object, to, seconds, [=] { return object->transform.scale; },
        [=](Vec2 scale) { object->transform.scale = scale; });
}

TweenHandle Tweens::Tint(const Ref<SceneObject>& object, Color to, float seconds) {
    // Looked up now, unlike the colour, which is read when the tween begins to show.
    const auto graphic = object->GetComponent<Graphic>();
    return FromPresent(
        object, to, seconds, [=] { return graphic->GetColor(); }, [=](Color color) { graphic->SetColor(color); });
}

TweenHandle Tweens::Alpha(const Ref<SceneObject>& object, float to, float seconds) {
    // A canvas group takes precedence, and the object's own graphic then keeps its alpha.
    if (const auto group = object->GetComponent<CanvasGroup>()) {
        return FromPresent(
            object, to, seconds, [=] { return group->Alpha; }, [=](float alpha) { group->Alpha = alpha; });
    }
    const auto graphic = object->GetComponent<Graphic>();
    return FromPresent(
        object, to, seconds, [=] { return graphic->GetColor().a; }, [=](float alpha) { graphic->SetAlpha(alpha); });
}

// Marks the tweens listed at this moment, so one started for the object right afterwards is not
// affected.
void Tweens::Cancel(const Ref<SceneObject>& object) {
    for (const auto& tween : Engine::Get<TweenList>().tweens) {
        if (tween->object == object) {
            tween->isStopped = true;
        }
    }
}

}  // namespace tarnwick
