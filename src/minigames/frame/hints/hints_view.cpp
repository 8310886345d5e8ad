/*
 * Shows the hints as bars and keeps them in step with the hints model. A press only sends a
 * signal; the bars move once the model reports a hint removed or added, and the end of their
 * animation sends the signals that confirm the change. The mediator also restarts the idle
 * countdown when a hint is used or a free one is shown, and holds it during a pause. The bars must
 * have filled at the start before the button and the countdown begin to work.
 */
#include "minigames/frame/hints/hints_view.h"

#include "case/model/game_model.h"
#include "case/model/investigation_partner_vo.h"
#include "core/tween/tween_group.h"
#include "engine/audio/audio.h"
#include "engine/render/canvas_group.h"
#include "engine/render/image.h"
#include "engine/ui/button.h"
#include "frame/views/screen_targets.h"
#include "minigames/frame/game_timers.h"
#include "minigames/frame/hints/hint_signals.h"
#include "minigames/frame/hints/hints_model.h"
#include "minigames/frame/play_signals.h"
#include "signals/analytics_signals.h"
#include "ui_kit/audio/sound_event_names.h"
#include "ui_kit/pause_signals.h"

namespace tarnwick {

namespace {

bool IsFull(const Ref<Image>& bar) {
    return Approximately(bar->FillAmount(), 1);
}

}  // namespace

void HintsView::Describe(Fields& fields) {
    MediatedView::Describe(fields);
    fields.Add("HintsButton", HintsButton);
    fields.Add("HintBars", HintBars);
    fields.Add("characterImage", characterImage);
}

void HintsView::ShowBars(int count) const {
    for (const Ref<Image>& bar : HintBars) {
        bar->SetFillAmount(0);
        // With a count of 2 and three bars, the tests are 2 > 0, 1 > 0 and 0 > 0, so the third bar
        // is hidden.
        bar->SetActive(count-- > 0);
    }
}

Routine HintsView::Fill() {
    Audio::Get().PlaySound(SoundEventNames::HintBarFill);
    for (const Ref<Image>& bar : HintBars) {
        // Hidden bars are passed over and stay at 0, so RemoveBar does not take them for full
        // ones. A shown bar needs about ten frames.
        while (bar->Node().IsActiveSelf() && !IsFull(bar)) {
            bar->SetFillAmount(bar->FillAmount() + 0.1F);
            co_await NextFrame();
        }
    }
    Audio::Get().StopAllOfSound(SoundEventNames::HintBarFill);
    HintsInitializedSignal.Dispatch();
}

void HintsView::RemoveBar() {
    // Searches from the last bar back, so fills of 1, 1 and 0 give the second bar. The range stops
    // one short of the end, which makes the first bar the result when none is full; the list must
    // therefore hold at least one bar.
    const Ref<Image> bar = *std::find_if(HintBars.rbegin(), HintBars.rend() - 1, IsFull);
    const Action finish(this, [this, bar] {
        bar->SetFillAmount(0);
        HintsBarRemovedSignal.Dispatch();
    });
    // Both branches have to reach the finish action, because the model refuses to spend another
    // hint until the removal is confirmed.
    if (const auto removal = bar->GetComponent<TweenGroup>()) {
        removal->OnTweenComplete.AddOnce(finish);
        removal->PlayGroup();
    } else {
        finish();
    }
}

void HintsView::RechargeBar(int seconds) {
    // An earlier recharge is stopped so that two routines never fill bars at once.
    _recharge.Stop();
    if (const auto bar = std::ranges::find_if_not(HintBars, IsFull); bar != HintBars.end()) {
        // At least one second is used, since 0 would skip the loop in Recharge and report a hint
        // whose bar is still empty.
        _recharge = StartRoutine(Recharge(*bar, std::max(seconds, 1)));
    }
}

Routine HintsView::Recharge(Ref<Image> bar, int seconds) {
    bar->SetAlpha(1);
    for (int second = 1; second <= seconds; ++second) {
        // The bar moves in steps: with 4 seconds it shows 0.25 at once and is full after three,
        // and the hint is reported after the fourth.
        bar->SetFillAmount(static_cast<float>(second) / static_cast<float>(seconds));
        co_await Seconds(1);
    }
    HintsBarAddedSignal.Dispatch();
}

void HintsMediator::OnRegister() {
    _sceneReadyAnimationCompletedSignal->AddOnce(&*_view, &HintsView::FillBars);
    _endSignal->AddOnce(this, &HintsMediator::OnEnd);
    _pauseGameSignal->Add(this, &HintsMediator::OnPause);
    _resumeGameSignal->Add(this, &HintsMediator::OnResume);
    _hintsModel->HintRemovedSignal.Add(this, &HintsMediator::OnHintRemoved);
    _hintsModel->HintAddedSignal.Add(this, [this] { _view->RechargeBar(_hintsModel->RechargeSeconds); });

    _view->HintsButton->OnClick.Add(this, &HintsMediator::OnButtonPressed);
    // A press is ignored while the bars fill at the start, so the button looks unavailable until they are up. A group
    // of its own leaves the button's flag to the tutorial, which holds the button and gives it back as it found it.
    _startUp = _view->HintsButton->Object()->AddComponent<CanvasGroup>();
    _startUp->Interactable = false;
    // Given back while the game is paused for a dialog, the button works at once.
    ScreenTargets::Current().Register("Hud.Hint", _view->HintsButton->Object(), Delegate<bool>(this, [this](bool held) {
                                          if (!held) {
                                              OnResume();
                                          }
                                      }));
    ScreenTargets::Current().Register("Hud.IdleHints", {},
                                      Delegate<bool>(this, [this](bool held) { InactivityHintsAllowed = !held; }));
    _view->HintsInitializedSignal.AddOnce(this, &HintsMediator::OnHintsInitialized);
    _view->HintsBarAddedSignal.Add(this, [this] { _confirmPendingHintAdditionSignal->Dispatch(); });
    _view->HintsBarRemovedSignal.Add(this, [this] {
        // The confirmation has to come first: AddHintCommand recharges only at 0 hints, and the
        // last hint still counts as 1 until then.
        _confirmPendingHintRemovalSignal->Dispatch();
        _addHintSignal->Dispatch();
    });

    _view->ShowBars(_hintsModel->Available);
    const auto portrait =
        _gameModel->SelectedPartnerVO ? _gameModel->SelectedPartnerVO->refImage.CachedAsset() : nullptr;
    _view->characterImage->SetSprite(portrait);
    // Without a partner or a cached portrait, the image is switched off rather than drawn without
    // a sprite.
    _view->characterImage->SetEnabled(portrait != nullptr);
}

void HintsMediator::OnHintsInitialized() {
    // The countdown is looked up only now, so StartHintsCommand must have created it before the
    // bars are full. Listening begins before the start signal goes out.
    _inactivityTimer = _gameTimerService->GetTimer(GameTimerIds::HintsInactivity);
    if (_inactivityTimer) {
        _inactivityTimer->ElapsedSignal.Add(this, &HintsMediator::OnInactivityElapsed);
    }
    _startInactivityHintsTimerSignal->Dispatch();
    _hintsModel->RequestStateChange(HintsState::Ready);
    _startUp->Interactable = true;
}

void HintsMediator::OnButtonPressed() {
    // While a bar is still going, the model would not charge for the next hint.
    const bool canSpend = _hintsModel->Available > 0 && !_hintsModel->HasPendingHintRemoval();
    if (!_isPaused && _hintsModel->State() == HintsState::Ready && canSpend) {
        Audio::Get().PlaySound(SoundEventNames::HintTriggered);
        _activateUserHintSignal->Dispatch();
    }
}

void HintsMediator::OnHintRemoved() {
    _playUserHintAnimationSignal->Dispatch();
    RestartInactivityTimer();
    _analyicsHintUsedSignal->Dispatch();
    _view->RemoveBar();
}

void HintsMediator::OnInactivityElapsed() {
    if (InactivityHintsAllowed) {
        _playInactivityHintAnimationSignal->Dispatch();
        // The countdown has run out at this point, so it needs the reset as well as the start to
        // wait its full length again.
        RestartInactivityTimer();
    }
}

void HintsMediator::RestartInactivityTimer() {
    _stopInactivityHintsTimerSignal->Dispatch();
    _startInactivityHintsTimerSignal->Dispatch();
}

void HintsMediator::OnPause() {
    _isPaused = true;
    // Only a countdown that this pause stopped is noted, so OnResume does not start one that was
    // already standing. A second pause finds it stopped and leaves the note as it is.
    if (_inactivityTimer && _inactivityTimer->Running()) {
        _stoppedInactivityTimer = true;
        _inactivityTimer->StopTimer();
    }
}

void HintsMediator::OnResume() {
    _isPaused = false;
    if (std::exchange(_stoppedInactivityTimer, false) && _inactivityTimer) {
        _inactivityTimer->StartTimer();
    }
}

void HintsMediator::OnEnd() {
    // The stop has to go out first, because the command behind it finds no timer once the free
    // hints are switched off or the timer is destroyed.
    _stopInactivityHintsTimerSignal->Dispatch();
    _hintsModel->InactivityHintsEnabled = false;
    _view->HintsButton->Interactable = false;
    _gameTimerService->DestroyTimer(GameTimerIds::HintsInactivity);
}

void HintBar::SetIsValid(bool isValid) {
    _isValid = isValid;
    SetActive(isValid);
}

void HintBar::SetFill(float amount) const {
    // A withdrawn bar keeps its old fill, and a new bar takes none until SetIsValid has been
    // called with true.
    if (const auto image = GetComponent<Image>(); image && _isValid) {
        image->SetFillAmount(amount);
    }
}

void HintBar::AddToFill(float amount) const {
    if (const auto image = GetComponent<Image>()) {
        SetFill(image->FillAmount() + amount);
    }
}

}  // namespace tarnwick
