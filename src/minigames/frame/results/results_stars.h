#pragma once

#include "minigames/frame/results/game_results_star.h"
#include "minigames/frame/results/results_element.h"

namespace tarnwick {

class ICaseModel;
struct SetEconomyBarCurrencyResultsValue;
struct SetEconomyBarVisibleSignal;
struct StopResultsTrailParticleAnimationSignal;
struct TriggerResultsTrailParticleAnimationSignal;

/// Fills the stars in two passes. Its mediator completes it, after flying the new stars to the economy bar.
class GameResultsElementStars : public GameResultsElementBase {
public:
    using Pass = GameResultsStar::StarAnimationState;

    std::vector<Ref<GameResultsStar>> Stars;
    Vec2 StarGainIntroScale{1.5F, 1.5F};
    float StarGainIntroScaleDuration = 0.3F;
    /// Of one star's flight.
    int ParticlesCount = 1;

    /// With the star's index.
    Signal<Pass, std::size_t> StarFillAnimationStarted;
    Signal<> StarFillAnimationsCompletedSignal;

    void Describe(Fields& fields) override;
    void SetPayload(GameResultsElementPayload payload) override;
    void PlayAnimation() override;

    /// Throws for a star that the payload lacks.
    const ResultsStarVO& ProgressOf(std::size_t index) const;

private:
    Routine FillStars();
    void ShowFinalState() override;

    float _starFillTimeInSeconds = 1;
    std::vector<Ref<SceneObject>> _pointsToNextStarArrows;
    RoutineHandle _filling;
};

/// Sends trails to the stars as they fill, then flies each new one to the economy bar, whose count waits for it.
class GameResultsElementStarMediator : public GameResultsElementMediatorBase {
    void OnRegister() override;
    void OnStarFillStarted(GameResultsElementStars::Pass pass, std::size_t index);
    Routine GainStars();
    void OnSkipped();
    void ShowStarCount();

    InjectView<GameResultsElementStars> _view{this};
    Inject<ICaseModel> _caseModel{this};
    Inject<SetEconomyBarVisibleSignal> _setEconomyBarVisibleSignal{this};
    Inject<SetEconomyBarCurrencyResultsValue> _setEconomyBarCurrencyResultsValue{this};
    Inject<TriggerResultsTrailParticleAnimationSignal> _triggerResultsTrailParticleAnimationSignal{this};
    Inject<StopResultsTrailParticleAnimationSignal> _stopResultsTrailParticleAnimationSignal{this};
    int _starsLanded = 0;
};

}  // namespace tarnwick
