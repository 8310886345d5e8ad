/*
 * Replays or starts the tween group on the same object by reacting to its completion or to the
 * object's own start, enable and disable.
 */
#include "ui_kit/animation/tween_behaviours.h"

#include "core/tween/tween_group.h"
#include "engine/reflect/fields.h"

namespace tarnwick {

void LoopTweenGroup::Describe(Fields& fields) {
    fields.Add("LoopOnStart", LoopOnStart);
    fields.Method("StartLooping", this, &LoopTweenGroup::StartLooping);
    fields.Method("StopLooping", this, &LoopTweenGroup::StopLooping);
}

// Only subscribes; a group that is not playing stays still until something plays it.
void LoopTweenGroup::StartLooping() {
    if (const auto group = GetComponent<TweenGroup>()) {
        group->OnTweenComplete.Add(this, &LoopTweenGroup::OnTweenCompleted);
    }
}

// A play in progress runs on to its end; it is just not repeated.
void LoopTweenGroup::StopLooping() {
    if (const auto group = GetComponent<TweenGroup>()) {
        group->OnTweenComplete.RemoveAll(this);
    }
}

void LoopTweenGroup::OnStart() {
    if (LoopOnStart) {
        StartLooping();
    }
}

void LoopTweenGroup::OnTweenCompleted() {
    const auto group = GetComponent<TweenGroup>();
    group->CancelAll(false);
    group->PlayGroup();
}

void PlayTweenGroupOnStart::Describe(Fields& fields) {
    fields.Add("ReplayOnEnable", ReplayOnEnable);
}

void PlayTweenGroupOnStart::OnEnabled() {
    if (ReplayOnEnable) {
        PlayUnlessPlaying();
    }
}

void PlayTweenGroupOnStart::OnDisabled() {
    if (const auto group = GetComponent<TweenGroup>()) {
        group->CancelAll(false);
    }
}

void PlayTweenGroupOnStart::PlayUnlessPlaying() {
    // With ReplayOnEnable set, OnStart and OnEnabled can both ask for a play; the later one leaves
    // a group that is still playing alone.
    if (const auto group = GetComponent<TweenGroup>(); !group->IsPlaying()) {
        group->PlayGroup();
    }
}

}  // namespace tarnwick
