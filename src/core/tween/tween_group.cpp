#include "core/tween/tween_group.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/reflect/fields.h"

namespace tarnwick {
namespace {

Routine ScrubEntry(Ref<SceneObject> target, Tween::Data data, float delay, float time, float stopTime, float speed) {
    co_await Seconds(delay);
    while (time != stopTime) {
        const float step = speed * Engine::Time().delta;
        time = time < stopTime ? std::min(time + step, stopTime) : std::max(time - step, stopTime);
        Tween::UpdateTime(target, *data, time);
        co_await NextFrame();
    }
}

Vec3 LocalPositionOf(const SceneObject& object) {
    const Vec2 position = object.transform.LocalPosition();
    return {position.x, position.y};
}

}  // namespace

void TweenGroup::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("Name", Name);
    fields.Add("tweenParameter", tweenParameter).Alias("tweens");
    fields.Add("OnTweenComplete", OnTweenComplete);
    fields.Method<TweenGroup, TweenGroup, void>("PlayGroup", this, &TweenGroup::PlayGroup);
}

TweenParameter& TweenGroup::Add(std::shared_ptr<TweenData> data) {
    TweenParameter& entry = *tweenParameter.emplace_back(std::make_shared<TweenParameter>());
    entry.data = std::move(data);
    return entry;
}

std::shared_ptr<TweenData> TweenGroup::MainTweenData() const {
    return tweenParameter.empty() ? nullptr : tweenParameter.front()->data;
}

float TweenGroup::Duration() {
    Init();
    return _duration;
}

void TweenGroup::PlayGroup() {
    if (BeginPlay()) {
        Init();
        StartRoutine(PlaySequences());
    }
}

void TweenGroup::PlayGroup(float startTime, float stopTime, float speed) {
    if (!BeginPlay()) {
        return;
    }
    StartRoutine(CompleteAfter(std::abs(stopTime - startTime) / speed));
    for (const auto& entry : tweenParameter) {
        StartRoutine(ScrubEntry(TargetOf(*entry), ResolvedData(*entry), entry->delay, startTime, stopTime, speed));
    }
}

Routine TweenGroup::PlayAndWait() {
    PlayGroup();
    co_await WaitWhilePlaying();
}

Routine TweenGroup::PlayAndWait(float startTime, float stopTime, float speed) {
    PlayGroup(startTime, stopTime, speed);
    co_await WaitWhilePlaying();
}

Routine TweenGroup::PlayGroupForceUpdate() {
    _isPlaying = true;
    UpdateTime(0);
    co_await NextFrame();
    for (float elapsed = 0; elapsed < _duration;) {
        elapsed += Engine::Time().delta;
        UpdateTime(elapsed / _duration);
        co_await NextFrame();
    }
    UpdateTime(1);
    _isPlaying = false;
}

void TweenGroup::UpdateTime(float time) {
    Init();
    const float seconds = time * _duration;
    for (const auto& entry : tweenParameter) {
        const float length = entry->data->duration;
        // Most eases act only at exactly 1, which rounding must not miss.
        const bool isAtEnd = Approximately(seconds, entry->delay + length);
        if (isAtEnd || seconds >= entry->delay) {
            const float localTime = isAtEnd || length <= 0 ? 1 : (seconds - entry->delay) / length;
            Tween::UpdateTime(TargetOf(*entry), *ResolvedData(*entry), localTime);
        }
    }
}

void TweenGroup::EndTween() {
    for (const auto& entry : tweenParameter) {
        if (entry->startTarget) {
            entry->data->FromVector3 = LocalPositionOf(*entry->startTarget);
        }
        if (entry->destinationTarget) {
            entry->data->ToVector3 = LocalPositionOf(*entry->destinationTarget);
        }
        Tween::UpdateTime(TargetOf(*entry), *entry->data, 1);
    }
    Complete();
}

void TweenGroup::CancelAll(bool callOnComplete) {
    _isPlaying = false;
    StopAllRoutines();
    Tween::Cancel(Object());
    CancelTargets();
    if (callOnComplete) {
        OnTweenComplete.Dispatch();
    }
}

void TweenGroup::ReverseAll() {
    for (const auto& entry : tweenParameter) {
        entry->Reversed = !entry->Reversed;
    }
}

void TweenGroup::OverrideAllTargets(const Ref<SceneObject>& target) {
    for (const auto& entry : tweenParameter) {
        entry->target = target;
    }
}

void TweenGroup::CopyGroupValue(const TweenGroup& groupToCopy) {
    tweenParameter = groupToCopy.tweenParameter;
    Init();
}

void TweenGroup::Init() {
    if (std::exchange(_isInit, true)) {
        return;
    }
    for (const auto& entry : tweenParameter) {
        const int id = entry->sequenceId;
        if (std::ranges::count(_uniqueSequenceIDs, id) == 0) {
            // Not a sort: an id goes either to the very front or to the very end.
            const bool goesFirst = !_uniqueSequenceIDs.empty() && id < _uniqueSequenceIDs.front();
            _uniqueSequenceIDs.insert(goesFirst ? _uniqueSequenceIDs.begin() : _uniqueSequenceIDs.end(), id);
            _duration += SequenceDuration(id);
        }
    }
}

float TweenGroup::SequenceDuration(int sequenceId) const {
    float duration = 0;
    for (const auto& entry : tweenParameter) {
        if (entry->sequenceId == sequenceId) {
            duration = std::max(duration, entry->delay + entry->data->duration);
        }
    }
    return duration;
}

Tween::Data TweenGroup::ResolvedData(const TweenParameter& entry) const {
    Tween::Data data = entry.data;
    if (const auto start = entry.startFromCurrentValue ? TargetOf(entry) : entry.startTarget) {
        data = Tween::SetStartValue(start, *data);
    }
    return entry.destinationTarget ? Tween::SetToValue(entry.destinationTarget, *data) : data;
}

bool TweenGroup::BeginPlay() {
    const bool isActive = Node().IsActiveInHierarchy();
    _isPlaying = _isPlaying || isActive;
    return isActive;
}

void TweenGroup::Complete() {
    _isPlaying = false;
    OnTweenComplete.Dispatch();
}

void TweenGroup::CancelTargets() const {
    for (const auto& entry : tweenParameter) {
        Tween::Cancel(TargetOf(*entry));
    }
}

void TweenGroup::Drive(FunctionRef<void(const TweenData&)> driveValue) {
    if (!BeginPlay()) {
        return;
    }
    StartRoutine(CompleteAfter(_duration));
    for (const auto& entry : tweenParameter) {
        if (entry->target) {
            Tween::PlayTween(entry->target, entry->data);
        } else {
            driveValue(*entry->data);
        }
    }
}

Routine TweenGroup::PlaySequences() {
    for (const int id : _uniqueSequenceIDs) {
        const Handles started = StartSequence(id);
        co_await Seconds(SequenceDuration(id));
        // A tween can trail the wait by a frame. Its last write must not come after whatever follows.
        std::ranges::for_each(*started, &TweenHandle::Finish);
    }
    Complete();
}

TweenGroup::Handles TweenGroup::StartSequence(int sequenceId) {
    auto started = std::make_shared<std::vector<TweenHandle>>();
    for (const auto& entry : tweenParameter) {
        if (entry->sequenceId != sequenceId) {
            continue;
        }
        Tween::Data data = ResolvedData(*entry);
        if (entry->Reversed) {
            const auto reversed = std::make_shared<TweenData>();
            reversed->CopyValue(*data, true);
            data = reversed;
        }
        StartRoutine(PlayEntry(TargetOf(*entry), data, entry->delay, started));
    }
    return started;
}

Routine TweenGroup::PlayEntry(Ref<SceneObject> target, Tween::Data data, float delay, Handles started) {
    if (delay > 0) {
        co_await Seconds(delay);
    }
    started->push_back(Tween::PlayTween(target, data));
}

Routine TweenGroup::CompleteAfter(float seconds) {
    co_await Seconds(seconds);
    Complete();
}

Routine TweenGroup::WaitWhilePlaying() const {
    while (_isPlaying) {
        co_await NextFrame();
    }
}

}  // namespace tarnwick
