/*
 * Animates the single figures of the results and the effects that go with them. A text element
 * stores its payload, shows zero and counts up when played; completing and skipping both end in
 * ShowFinalState but send different signals, and a shared flag keeps a skip away from an element
 * that has completed. The mediator answers an element's start with an experience flight, a coin
 * figure or a HUD animation, and a skip cancels a flight that is still under way.
 */
#include "minigames/frame/results/results_element.h"

#include "core/tween/tween_group.h"
#include "economy/flights/currency_animation_service.h"
#include "engine/animation/tweens.h"
#include "engine/reflect/fields.h"
#include "engine/render/camera.h"
#include "engine/text/text.h"
#include "localization/composite_format.h"
#include "minigames/frame/hud/hud_signals.h"
#include "signals/economy_signals.h"
#include "ui_kit/audio/sound_event_names.h"

namespace tarnwick {

void GameResultsElementBase::Describe(Fields& fields) {
    MediatedView::Describe(fields);
    fields.Add("LabelText", _labelText).Optional();
    fields.Add("PauseAnimation", PauseAnimation);
    fields.Add("AnimationEvent", AnimationEvent);
}

void GameResultsElementBase::SetPayload(GameResultsElementPayload payload) {
    _payload = std::move(payload);
    if (_labelText) {
        _labelText->SetText(_payload.LabelText);
    }
}

void GameResultsElementBase::SkipAnimation() {
    if (!std::exchange(_isCompleted, true)) {
        SetActive(true);
        // Cancelled before the final state is shown, or a running count would overwrite it on its
        // next step.
        Tweens::Cancel(Object());
        ShowFinalState();
        AnimationSkippedSignal.Dispatch();
    }
}

void GameResultsElementBase::DispatchAnimationCompleted() {
    // The flag and the final state come before the signal, so a listener that skips the screen
    // from here finds this element finished.
    _isCompleted = true;
    ShowFinalState();
    AnimationCompletedSignal.Dispatch();
}

void GameResultsElementText::Describe(Fields& fields) {
    GameResultsElementBase::Describe(fields);
    fields.Add("Value", _value);
    fields.Add("ValueAnimationSeconds", _valueAnimationSeconds);
    fields.Add("AdditionalText", _additionalText).Optional();
    fields.Add("AnimatedText", _animatedText).Optional();
    fields.Add("currencyAnimationTarget", _currencyAnimationTarget).Optional();
    fields.Add("ParticlesCount", ParticlesCount);
}

void GameResultsElementText::SetPayload(GameResultsElementPayload payload) {
    // The payload is stored first because ShowValue needs its format: "+{0}" starts out as +0.
    GameResultsElementBase::SetPayload(std::move(payload));
    ShowValue(0);
    if (_additionalText) {
        _additionalText->SetText(_payload.AdditionalText);
        _additionalText->SetActive(!_payload.AdditionalText.empty());
    }
}

void GameResultsElementText::PlayAnimation() {
    GameResultsElementBase::PlayAnimation();
    // Without counting time the element completes inside this call, with neither sound nor
    // flourish, so listeners must be connected beforehand.
    if (_valueAnimationSeconds <= 0) {
        DispatchAnimationCompleted();
        return;
    }
    _countingSound = Audio::Get().PlaySound(SoundEventNames::ScoreCounter);
    // The tween belongs to Object(), which is how SkipAnimation can cancel it. Its float steps are
    // cut to whole numbers and represent every integer only up to 16,777,216; ShowFinalState then
    // writes the exact value from the payload.
    Tweens::Value(Object(), 0, static_cast<float>(std::get<int>(_payload.Value)), _valueAnimationSeconds,
                  {this, [this](float value) { ShowValue(static_cast<int>(value)); }})
        .OnComplete({this, &GameResultsElementBase::DispatchAnimationCompleted});
    if (const auto flourish = _additionalText ? _additionalText->GetComponent<TweenGroup>() : nullptr) {
        flourish->PlayGroup();
    }
}

void GameResultsElementText::PlayValueToTargetAnimation(const IGameResultsModel& results) const {
    if (!_animatedText) {
        return;
    }
    // Two blanks are about as wide as a digit, so the figure starts on top of the score's first digits.
    std::string figure = std::to_string(results.Coins);
    // 125 coins beside a score of 12500 are two digits short and get four blanks. The lower bound
    // of 0 keeps a negative difference from becoming a huge unsigned count.
    const auto missingDigits = std::ssize(std::to_string(results.FinalScore)) - std::ssize(figure);
    figure.append(2 * std::max<std::ptrdiff_t>(missingDigits, 0), ' ');
    _animatedText->SetText(figure);
    _animatedText->SetActive(true);
    _animatedText->GetComponent<TweenGroup>()->PlayGroup();
}

Vec2 GameResultsElementText::FlightPosition() const {
    return (_currencyAnimationTarget ? _currencyAnimationTarget : Object())->transform.Position();
}

void GameResultsElementText::ShowFinalState() {
    // Skips come through here as well as completions, so the sound and the moving figure are ended
    // for both.
    _countingSound.Stop();
    ShowValue(std::get<int>(_payload.Value));
    if (_additionalText) {
        _additionalText->SetActive(false);
    }
    if (_animatedText) {
        _animatedText->GetComponent<TweenGroup>()->CancelAll(false);
        _animatedText->SetActive(false);
    }
}

void GameResultsElementText::ShowValue(int value) const {
    _value->SetText(CompositeFormat(_payload.FormatString, value));
}

void GameResultsElementMediatorBase::Fly(int count, CurrencyType currency, Vec2 worldPosition,
                                         const std::string& landingSound) {
    // Built from the same count, currency and type as the registration below, so that IsFlying and
    // CancelFlight can look this flight up later.
    _flightId = CurrencyAnimationService::GetTransactionId(count, currency, TransactionType::Credit);
    // Registered before the signal goes out, so that its receivers can already find the flight's
    // data.
    _currencyAnimationModel->RegisterForTransaction(count, currency, TransactionType::Credit,
                                                    WorldToScreen(worldPosition, Camera::Main()), landingSound);
    _triggerResultsCurrencyAnimationSignal->Dispatch(count, currency, TransactionType::Credit);
    // Without an economy bar nothing takes the flight up, and its block on input would stay.
    _currencyAnimationModel->Drop(_flightId);
}

bool GameResultsElementMediatorBase::IsFlying() const {
    return _currencyAnimationModel->RetrieveAnimationData(_flightId) != nullptr;
}

void GameResultsElementMediatorBase::CancelFlight() {
    // A skip may come before a flight has started or after it is over, and also reaches elements
    // that start none.
    if (IsFlying()) {
        _cancelCurrencyAnimationSignal->Dispatch(_flightId);
    }
}

void GameResultsElementTextMediator::OnRegister() {
    _view->AnimationStartedSignal.Add(this, &GameResultsElementTextMediator::OnAnimationStarted);
    _view->AnimationSkippedSignal.Add(this, [this] { CancelFlight(); });
}

void GameResultsElementTextMediator::OnAnimationStarted() {
    const GameResultsAnimationEvent event = _view->AnimationEvent;
    if (event == GameResultsAnimationEvent::Xp) {
        // The number sent flying is the particle count set on the view, not the experience earned.
        Fly(_view->ParticlesCount, CurrencyType::Xp, _view->FlightPosition());
    } else if (event == GameResultsAnimationEvent::Coins) {
        _view->PlayValueToTargetAnimation(*_gameResultsModel);
    } else {
        // The event's name becomes part of the animation's name, as in GameHud_Anim_Score, so
        // renaming an enumerator changes which animation is asked for.
        _triggerGameHudAnimationSignal->Dispatch(
            {fmt::format("GameHud_Anim_{}", EnumName(event)), event, _view->FlightPosition()});
    }
}

}  // namespace tarnwick
