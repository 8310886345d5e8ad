#pragma once

#include "di/command.h"
#include "engine/animation/tweens.h"
#include "engine/scene/component.h"

namespace tarnwick {

class Template;

/// An animation that draws the eye to a button.
class ICallToActionView {
public:
    virtual ~ICallToActionView() = default;

    virtual void StartCallToActionAnimation() = 0;
    /// What is running goes on, but does not come back when the button next shows.
    virtual void StopCallToActionAnimation() = 0;
};

/// Pulses its object.
class DefaultCallToActionView : public Component, public ICallToActionView {
public:
    void StartCallToActionAnimation() override;
    void StopCallToActionAnimation() override { _tweenStarted = false; }

protected:
    virtual void PlayTween();

    TweenHandle _tween;

private:
    void OnEnabled() override;

    bool _tweenStarted = false;
};

/// Sweeps a shine across its button at intervals.
class TweenCallToActionView : public DefaultCallToActionView {
public:
    /// From the start of one sweep to the next.
    float callToActionDelay = 5;
    float callToActionTime = 1;
    std::shared_ptr<Template> callToActionTemplate;
    Ref<SceneObject> callToActionContainer;
    bool startAutomatically = false;

    void Describe(Fields& fields) override;

private:
    void OnStart() override;
    void OnDisabled() override { RemoveShine(); }
    void PlayTween() override;
    void RemoveShine();
    Routine Sweep();

    Ref<SceneObject> _schwing;
};

/// Starts the call to action of an object, if it has one.
class CallToActionStartCommand : public Command {
    void Execute() override;

    Inject<SceneObject> _target{this};
};

}  // namespace tarnwick
