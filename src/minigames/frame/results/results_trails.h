#pragma once

#include "di/mediator.h"
#include "minigames/frame/hud/particle_trails.h"

namespace tarnwick {

using ResultsTrailParticleAnimationData = ParticleTrailData;

struct TriggerResultsTrailParticleAnimationSignal : Signal<ResultsTrailParticleAnimationData> {};
// These two carry the trail's id.
struct StopResultsTrailParticleAnimationSignal : Signal<std::string> {};
struct ResultsTrailParticleAnimationCompleted : Signal<std::string> {};  // for each particle

/// The trails that run from the final score into the stars.
class ResultsTrailParticleAnimationView : public ParticleTrailsView {
public:
    void Describe(Fields& fields) override;
};

/// Starts and stops the trails on request.
class ResultsTrailParticleAnimationMediator : public Mediator {
    void OnRegister() override;

    InjectView<ResultsTrailParticleAnimationView> _view{this};
    Inject<TriggerResultsTrailParticleAnimationSignal> _triggerTrailParticleAnimationSignal{this};
    Inject<StopResultsTrailParticleAnimationSignal> _stopTrailParticleAnimationSignal{this};
};

/// One of those trails.
class ResultsTrailParticleAnimationContainerView : public ParticleTrailContainerView {};

/// Has the particles made, and reports their arrivals.
class ResultsTrailParticleAnimationContainerMediator : public Mediator {
    void OnRegister() override;

    InjectView<ResultsTrailParticleAnimationContainerView> _view{this};
    Inject<ResultsTrailParticleAnimationCompleted> _resultsTrailParticleAnimationCompleted{this};
};

}  // namespace tarnwick
