/*
 * Moves an animator through its states frame by frame. `OnFrame` gathers time and hands it to
 * `Update`, which takes a waiting trigger first, then moves on with `AdvanceTo` and closes a
 * finished round with `EndRound`. Events, `Exited` and pose changes can run code that calls back
 * into the animator. `_playCount` therefore rises with every new state or controller, and the
 * steps compare it before they go on.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/reflect/fields.h"
#include "engine/scene/messages.h"

namespace tarnwick {

void Animator::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Property("States", this, &Animator::Controller, &Animator::SetController);
}

void Animator::SetController(std::shared_ptr<AnimatorController> controller) {
    if (controller != _controller) {
        _controller = std::move(controller);
        // The pointer leads into the states of the old controller, so it must not outlive the
        // change.
        _state = nullptr;
        ++_playCount;
    }
}

bool Animator::HasState(std::string_view name) const {
    return _controller && _controller->Find(name) != nullptr;
}

void Animator::Play(const std::string& name) {
    if (!_state || _state->Name != name) {
        Play(name, 0);
    }
}

void Animator::Play(const std::string& name, float normalizedTime) {
    if (HasState(name)) {
        Enter(*_controller->Find(name), Clamp01(normalizedTime));
    } else {
        Log::Error("The animator of {} has no state \"{}\"", Node().Path(), name);
    }
}

void Animator::SkipToEnd() {
    if (_state) {
        // Events up to the end are passed over; the next `Update` then finds no time left and ends
        // the round.
        Enter(*_state, 1);
    }
}

void Animator::Update(float seconds) {
    // Keeps the state in memory should a callback replace the controller.
    const auto controller = _controller;
    if (!_trigger.empty()) {
        // The trigger is emptied before the call, so a callback can set a new one. The explicit 0
        // restarts a state that is already playing.
        Play(std::exchange(_trigger, ""), 0);
    }
    if (!_state) {
        return;
    }
    const float time = _time + seconds;
    const float length = _state->Length;
    // Being nearly at the end counts as the end, so `time` may lie just below `length` and the
    // overshoot is held at 0 or more.
    if (time < length && !Approximately(time, length)) {
        AdvanceTo(time);
    } else if (AdvanceTo(length)) {
        EndRound(std::max(time - length, 0.0F));
    }
}

void Animator::ResetTrigger(const std::string& name) {
    if (_trigger == name) {
        _trigger.clear();
    }
}

void Animator::SetBool(const std::string& name, bool value) {
    if (value) {
        _trueBools.insert(name);
    } else {
        _trueBools.erase(name);
    }
}

void Animator::OnCreated() {
    Engine::On(FramePhase::Animation).Add(this, &Animator::OnFrame);
}

void Animator::OnStart() {
    if (_controller && !_state) {
        const auto start = std::ranges::find(_controller->States(), true, &AnimatorState::IsStart);
        if (start != _controller->States().end()) {
            Enter(*start, 0);
        }
    }
}

void Animator::OnFrame() {
    if (!IsActiveAndEnabled()) {
        return;
    }
    _unshownTime += Engine::Time().delta;
    // At 10 poses and 60 frames a second, about six frames gather into one `Update` of 0.1 s.
    // `ShowsPoseNow` comes last because asking it also records the step.
    if (!_state || _state->Rate <= 0 || !_trigger.empty() || ShowsPoseNow(_state->Rate)) {
        Update(std::exchange(_unshownTime, 0.0F));
    }
}

bool Animator::ShowsPoseNow(float rate) {
    const std::int64_t step = Engine::Time().StepAt(rate);
    return std::exchange(_shownStep, step) != step;
}

void Animator::Enter(const AnimatorState& state, float normalizedTime) {
    _state = &state;
    ++_playCount;
    _time = normalizedTime * state.Length;
    _unshownTime = 0;
    const auto next = std::ranges::upper_bound(state.Events, _time, {}, &AnimationEvent::Time);
    // A start from 0 leaves events at time 0 for the next advance. The fraction is tested rather
    // than `_time`, so that `SkipToEnd` passes over such events even in a state of length 0.
    _nextEvent = normalizedTime > 0 ? static_cast<std::size_t>(next - state.Events.begin()) : 0;
    _targets.clear();
    for (const Track& track : state.Tracks) {
        // A target that is not found still takes its place, since `ShowPose` pairs targets and
        // tracks by index.
        _targets.push_back(track.Path().empty() ? Object() : Node().Find(track.Path()));
        if (!_targets.back()) {
            Log::Error("The state \"{}\" of {} finds no \"{}\"", state.Name, Node().Path(), track.Path());
        }
    }
    ShowPose();
}

bool Animator::AdvanceTo(float time) {
    // Compares with whether it ran before, not with true, because `Update` can also be called on a
    // disabled animator.
    const auto isUndisturbed = [this, playCount = _playCount, wasRunning = IsActiveAndEnabled()] {
        return IsAlive() && _playCount == playCount && IsActiveAndEnabled() == wasRunning;
    };
    const std::vector<AnimationEvent>& events = _state->Events;
    // The index moves on before the event is raised, so an advance that stops here does not raise
    // it twice. The time left over is dropped.
    while (_nextEvent < events.size() && events[_nextEvent].Time <= time) {
        // The method may pause the animator, which must then rest exactly at the event.
        const AnimationEvent& event = events[_nextEvent++];
        _time = event.Time;
        ShowPose();
        Raise(event);
        if (!isUndisturbed()) {
            return false;
        }
    }
    _time = time;
    const int playCount = _playCount;
    ShowPose();
    return _playCount == playCount;
}

void Animator::EndRound(float overshoot) {
    // `Until` is looked at only here, so setting the bool does not cut a round short.
    if (_state->Loops && !_trueBools.contains(_state->Until)) {
        _nextEvent = 0;
        // With a length of 1 and an overshoot of 2.3 the new round goes to 0.3, and the whole
        // rounds in between raise no events. A length of 0 is kept from `fmod`, which would give
        // NaN.
        AdvanceTo(_state->Length > 0 ? std::fmod(overshoot, _state->Length) : 0);
        return;
    }
    // Cleared before `Exited`, so that a listener can `Play` this same state again; what it plays
    // then takes the place of `Next`. `ended` stays valid through the controller that `Update`
    // holds.
    const AnimatorState& ended = *std::exchange(_state, nullptr);
    const int playCount = _playCount;
    Exited.Dispatch();
    if (!ended.Next.empty() && IsAlive() && _playCount == playCount) {
        Play(ended.Next);
    }
}

void Animator::ShowPose() {
    // Activating an object runs its hooks, which may ask for another state.
    const int playCount = _playCount;
    // Entering another state refills `_targets`, so the loop must stop once the count has moved.
    for (std::size_t index = 0; index < _targets.size() && _playCount == playCount; ++index) {
        if (SceneObject* target = _targets[index].Get()) {
            // The last values are kept by track name across states, so a relative track continues
            // from what an earlier state left.
            const Track& track = _state->Tracks[index];
            // A track that does not fit its object is dropped, so that the state still reaches its exit.
            if (!Guarded(track.Name(), [&] { track.Apply(*target, _time, _shownByTrack[track.Name()]); })) {
                _targets.at(index) = nullptr;
            }
        }
    }
}

void Animator::Raise(const AnimationEvent& event) {
    // The nearest object that takes the message ends the search; those above it are not asked.
    for (Ref<SceneObject> object = Object(); object; object = object->Parent()) {
        if (SendMessage(object, event.Method, event.Argument)) {
            return;
        }
    }
    Log::Error("Nothing at or above {} has the method \"{}\"", Node().Path(), event.Method);
}

}  // namespace tarnwick
