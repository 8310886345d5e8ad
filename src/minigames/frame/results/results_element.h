#pragma once

#include <string>
#include <variant>
#include <vector>

#include "di/mediator.h"
#include "engine/audio/audio.h"
#include "frame/views/mediated_view.h"
#include "minigames/frame/hud/particle_trails.h"
#include "minigames/frame/results/results_model.h"
#include "profile/saved/currency_type.h"

namespace tarnwick {

class CurrencyAnimationService;
class Text;
struct CancelCurrencyAnimationSignal;
struct TriggerGameHudAnimationSignal;
struct TriggerResultsCurrencyAnimationSignal;

/// What an element shows. Its texts are already localized.
struct GameResultsElementPayload {
    std::variant<int, std::vector<ResultsStarVO>> Value;
    std::string LabelText;
    std::string AdditionalText;
    /// Takes the number as {0}.
    std::string FormatString = "{0}";
};

/// One value of the results, which plays when its screen's animation raises its event.
class GameResultsElementBase : public MediatedView {
public:
    GameResultsAnimationEvent AnimationEvent = GameResultsAnimationEvent::Score;
    /// The screen's animation waits for this element.
    bool PauseAnimation = false;

    Signal<> AnimationStartedSignal;
    Signal<> AnimationCompletedSignal;
    Signal<> AnimationSkippedSignal;

    // An override of one of these three calls its base.
    void Describe(Fields& fields) override;
    virtual void SetPayload(GameResultsElementPayload payload);
    virtual void PlayAnimation() { AnimationStartedSignal.Dispatch(); }
    /// Shows the end at once, without reporting completion. A completed element ignores it.
    void SkipAnimation();
    void DispatchAnimationCompleted();

protected:
    /// Runs at the animation's end, and at a skip.
    virtual void ShowFinalState() = 0;

    GameResultsElementPayload _payload;

private:
    Ref<Text> _labelText;
    bool _isCompleted = false;
};

/// A number that counts up from zero.
class GameResultsElementText : public GameResultsElementBase {
public:
    /// Of an experience flight.
    int ParticlesCount = 10;

    void Describe(Fields& fields) override;
    void SetPayload(GameResultsElementPayload payload) override;
    void PlayAnimation() override;
    /// Lets the coins' figure fly out of the final score's leading digits.
    void PlayValueToTargetAnimation(const IGameResultsModel& results) const;
    /// Where flights start and trails end, in world space.
    Vec2 FlightPosition() const;

private:
    void ShowFinalState() override;
    void ShowValue(int value) const;

    Ref<Text> _value;
    Ref<Text> _additionalText;
    Ref<Text> _animatedText;
    Ref<SceneObject> _currencyAnimationTarget;
    float _valueAnimationSeconds = 1;
    SoundHandle _countingSound;
};

/// Lets an element send currency to the economy bar. The balances have changed already; the flight is only for show.
class GameResultsElementMediatorBase : public Mediator {
protected:
    /// Input is blocked until it lands.
    void Fly(int count, CurrencyType currency, Vec2 worldPosition, const std::string& landingSound = {});
    bool IsFlying() const;
    void CancelFlight();

    Inject<IGameResultsModel> _gameResultsModel{this};

private:
    Inject<CurrencyAnimationService> _currencyAnimationModel{this};
    Inject<TriggerResultsCurrencyAnimationSignal> _triggerResultsCurrencyAnimationSignal{this};
    Inject<CancelCurrencyAnimationSignal> _cancelCurrencyAnimationSignal{this};
    std::string _flightId;
};

/// Starts the flight or the trail that goes with a number.
class GameResultsElementTextMediator : public GameResultsElementMediatorBase {
    void OnRegister() override;
    void OnAnimationStarted();

    InjectView<GameResultsElementText> _view{this};
    Inject<TriggerGameHudAnimationSignal> _triggerGameHudAnimationSignal{this};
};

}  // namespace tarnwick
