/*
 * Connects the results' trail signals to the views: requests to start or stop reach the view that
 * holds the trails, and each trail's arrivals go out again as a signal with its id.
 */
#include "minigames/frame/results/results_trails.h"

#include "engine/reflect/fields.h"

namespace tarnwick {

void ResultsTrailParticleAnimationView::Describe(Fields& fields) {
    ParticleTrailsView::Describe(fields);
    fields.Add("AnimationContainerEvents", _events);
    fields.Add("AnimationContainerOrigins", _origins);
}

void ResultsTrailParticleAnimationMediator::OnRegister() {
    _triggerTrailParticleAnimationSignal->Add(this, [this](const ParticleTrailData& data) { _view->PlayTrail(data); });
    _stopTrailParticleAnimationSignal->Add(this, [this](const std::string& id) { _view->StopTrail(id); });
}

void ResultsTrailParticleAnimationContainerMediator::OnRegister() {
    // The container is initialized here, by its mediator, when it is registered.
    _view->Init();
    _view->AnimationCompletedSignal.Add(
        this, [this](const std::string& id) { _resultsTrailParticleAnimationCompleted->Dispatch(id); });
}

}  // namespace tarnwick
