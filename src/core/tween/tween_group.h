#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/tween/tween.h"
#include "engine/scene/component.h"
#include "engine/scene/messages.h"

namespace tarnwick {

/// Plays a list of tweens: those of one sequence together, each after its delay, and the sequences one after another.
///
/// No play starts on an inactive object, and none cancels another. The order of the sequences and the duration are
/// fixed when the group is first used.
class TweenGroup : public Component {
public:
    void Describe(Fields& fields) override;

    /// Appends an entry for the data and returns it for further settings.
    TweenParameter& Add(std::shared_ptr<TweenData> data);
    /// The first entry's data; null for an empty group.
    std::shared_ptr<TweenData> MainTweenData() const;
    float Duration();
    bool IsPlaying() const { return _isPlaying; }

    /// An empty group completes within the call.
    void PlayGroup();
    /// Scrubs all entries at once from one normalised time to another, at `speed` a second.
    void PlayGroup(float startTime, float stopTime, float speed);
    /// Entries without a target drive `updater` with their duration and ease; the others play as they are.
    template <class T>
    void PlayGroup(std::type_identity_t<Delegate<T>> updater, T from, T to) {
        Drive([&](const TweenData& data) { Tween::TweenValue(Object(), updater, from, to, data); });
    }
    Routine PlayAndWait();
    Routine PlayAndWait(float startTime, float stopTime, float speed);
    /// Scrubs from 0 to 1 over the duration, without raising `OnTweenComplete`.
    Routine PlayGroupForceUpdate();

    /// Sets every entry as at a normalised time of the group. Delays count from its start, whatever the sequence.
    void UpdateTime(float time);
    /// Sets every entry to its end and completes. It stops nothing: call `CancelAll(false)` first.
    void EndTween();
    /// Stops the plays, and every tween on the group's object and targets, whoever started it.
    void CancelAll(bool callOnComplete);

    void ReverseAll();
    void OverrideAllTargets(const Ref<SceneObject>& target);
    /// Shares the other group's entries.
    void CopyGroupValue(const TweenGroup& groupToCopy);

    std::string Name = "Tween Group";
    std::vector<std::shared_ptr<TweenParameter>> tweenParameter;
    AuthoredEvent OnTweenComplete;

protected:
    void OnStart() override { Init(); }
    void OnDestroyed() override { CancelTargets(); }

private:
    using Handles = std::shared_ptr<std::vector<TweenHandle>>;

    void Init();
    float SequenceDuration(int sequenceId) const;
    Ref<SceneObject> TargetOf(const TweenParameter& entry) const { return entry.target ? entry.target : Object(); }
    Tween::Data ResolvedData(const TweenParameter& entry) const;
    bool BeginPlay();
    void Complete();
    void CancelTargets() const;
    void Drive(FunctionRef<void(const TweenData&)> driveValue);
    Routine PlaySequences();
    Handles StartSequence(int sequenceId);
    Routine CompleteAfter(float seconds);
    Routine WaitWhilePlaying() const;

    static Routine PlayEntry(Ref<SceneObject> target, Tween::Data data, float delay, Handles started);

    float _duration = 0;
    bool _isPlaying = false;
    bool _isInit = false;
    std::vector<int> _uniqueSequenceIDs;
};

}  // namespace tarnwick
