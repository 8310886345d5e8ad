#pragma once

#include "di/mediator.h"
#include "engine/scene/routine.h"
#include "frame/views/mediated_view.h"

namespace tarnwick {

class Button;
class CurrencyAnimationService;
class IGameConfigDatabase;
class Image;
class SpecialEventsService;
struct LumiraConcertAnimationCompleteSignal;
struct LumiraConcertCollectRewardSignal;

/// The bandstand on the map. While the concert plays, music rises from it; a tap sets off fireworks.
class LumiraBuildingView : public MediatedView {
public:
    void Describe(Fields& fields) override;

    /// Lights the bandstand and lets it be tapped, or not.
    void SetState(bool available);
    /// The fireworks, ending with `animationCompletSignal` and the music's end.
    void PlayRewardAnimation();

    Ref<Button> button;
    Ref<Image> icon;
    Ref<SceneObject> musicParticles;
    Ref<SceneObject> fireworkParticles;
    Signal<> animationCompletSignal;

private:
    static constexpr float kFireworkSeconds = 1.5f;

    Routine RewardAnimation();
};

/// Gives the concert's energy for a tap on the bandstand, with a flight from it to the counter.
class LumiraBuildingMediator : public Mediator {
public:
    void OnRegister() override;
    void OnRemove() override;

private:
    void OnClick();
    void OnAnimationComplete();

    InjectView<LumiraBuildingView> _view{this};
    Inject<SpecialEventsService> _specialEventsService{this};
    Inject<IGameConfigDatabase> _gameConfigDatabase{this};
    Inject<CurrencyAnimationService> _currencyAnimationService{this};
    Inject<LumiraConcertCollectRewardSignal> _collectRewardSignal{this};
    Inject<LumiraConcertAnimationCompleteSignal> _animationCompleteSignal{this};
};

}  // namespace tarnwick
