#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animator_controller.h"
#include "engine/event/event.h"
#include "engine/scene/component.h"

namespace tarnwick {

/// Plays keyframed states, one at a time, on its object and the descendants. What a state set stays after it ends.
///
/// It stands still while it is disabled or its object is inactive; what is asked meanwhile plays afterwards.
class Animator : public Component {
public:
    void Describe(Fields& fields) override;

    const std::shared_ptr<AnimatorController>& Controller() const { return _controller; }
    /// Another controller ends the current state, without an exit.
    void SetController(std::shared_ptr<AnimatorController> controller);

    bool HasState(std::string_view name) const;
    /// Empty while none is playing.
    std::string CurrentState() const { return _state ? _state->Name : ""; }

    /// Plays the state from its start, unless it is playing already. An unknown state is a logged error.
    void Play(const std::string& name);
    /// Plays it from a fraction of its length, without the events up to there. The pose shows at once.
    void Play(const std::string& name, float normalizedTime);
    /// Jumps to the end of the current state, if there is one. Its exit follows with the next advance.
    void SkipToEnd();
    /// Advances now, in addition to the advance of each frame.
    void Update(float seconds);

    /// A trigger plays the state of its own name, at the next advance. The latest one holds.
    void SetTrigger(const std::string& name) { _trigger = name; }
    void ResetTrigger(const std::string& name);
    void SetBool(const std::string& name, bool value);

    /// A state has played to its end. Never raised inside `Play`, nor for a state that another replaced.
    Event<> Exited;

protected:
    void OnCreated() override;
    void OnStart() override;

private:
    void OnFrame();
    /// Whether a state of this rate shows its pose in this frame: only where the engine's clock enters another of
    /// its steps, so that all states of one rate change on the same frames.
    bool ShowsPoseNow(float rate);
    void Enter(const AnimatorState& state, float normalizedTime);
    /// False if an event stopped or redirected the animator.
    bool AdvanceTo(float time);
    void EndRound(float overshoot);
    void ShowPose();
    void Raise(const AnimationEvent& event);

    std::shared_ptr<AnimatorController> _controller;
    const AnimatorState* _state = nullptr;
    /// One for each track of the state.
    std::vector<Ref<SceneObject>> _targets;
    float _time = 0;
    /// The time that has passed since the pose was last shown, in a state of a lower rate than the frames'.
    float _unshownTime = 0;
    /// The step of the engine's clock in which the pose was last shown.
    std::int64_t _shownStep = -1;
    std::size_t _nextEvent = 0;
    /// Changes with every entry into a state, which tells that a callback asked for another.
    int _playCount = 0;
    std::string _trigger;
    std::set<std::string> _trueBools;
    std::map<std::string, Vec4> _shownByTrack;
};

}  // namespace tarnwick
