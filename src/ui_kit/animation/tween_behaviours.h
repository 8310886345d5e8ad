#pragma once

#include "engine/scene/component.h"

namespace tarnwick {

/// Plays its object's tween group again each time it completes. Something else starts the first play.
class LoopTweenGroup : public Component {
public:
    bool LoopOnStart = true;

    void Describe(Fields& fields) override;
    void StartLooping();
    void StopLooping();

private:
    void OnStart() override;
    void OnTweenCompleted();
};

/// Plays its object's tween group when the object first shows, and cancels it when the object is hidden.
class PlayTweenGroupOnStart : public Component {
public:
    bool ReplayOnEnable = false;

    void Describe(Fields& fields) override;

private:
    void OnStart() override { PlayUnlessPlaying(); }
    void OnEnabled() override;
    void OnDisabled() override;
    void PlayUnlessPlaying();
};

}  // namespace tarnwick
