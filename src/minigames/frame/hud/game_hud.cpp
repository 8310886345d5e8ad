/*
 * Shows the gameplay timer as a clock and decides when it runs. The mediator looks the timer up
 * when the play state changes, starts it on Ready, and from then on redraws the text at each
 * update. Pausing, resuming and the end of the game only set flags, from which UpdateClock starts
 * or stops the timer and its ticking sound. A second mediator passes signals on to the particle
 * trails of the HUD.
 */
#include "minigames/frame/hud/game_hud.h"

#include "core/tween/tween_group.h"
#include "engine/text/text.h"
#include "frame/views/screen_targets.h"
#include "minigames/frame/game_timers.h"
#include "minigames/frame/hud/hud_signals.h"
#include "minigames/frame/play_model.h"
#include "minigames/frame/play_signals.h"
#include "ui_kit/audio/sound_event_names.h"
#include "ui_kit/pause_signals.h"

namespace tarnwick {

void GameHudView::Describe(Fields& fields) {
    MediatedView::Describe(fields);
    fields.Add("TimerText", TimerText);
    fields.Add("TimerPanel", TimerPanel).Optional();
}

void GameHudView::ShowTime(const GameTimer& timer) const {
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(timer.CurrentTimeSpan()).count();
    // Minutes wrap at the hour: 125 seconds give 02:05, and so do 3725. Part seconds are cut off,
    // so a countdown ending at -10 ms shows 00:00.
    TimerText->SetText(fmt::format("{:02}:{:02}", seconds / 60 % 60, seconds % 60));
}

void GameHudView::HideTimer() const {
    (TimerPanel ? *TimerPanel : TimerText->Node()).SetActive(false);
}

void GameHudView::Hide() const {
    if (outTween) {
        outTween->PlayGroup();
    }
}

void GameHudMediator::OnRegister() {
    _setGameHudVisibilitySignal->Add(this, [this](bool visible) { visible ? _view->Show() : _view->Hide(); });
    // The tutorial hides the clock by this name, panel and all, as `HideTimer` does.
    ScreenTargets::Current().Register("Hud.Timer", _view->TimerPanel ? _view->TimerPanel : _view->TimerText->Object());
    _playModel->State.Register(this, &GameHudMediator::OnPlayStateChanged);
    _pauseGameSignal->Add(this, [this] { SetPaused(true); });
    _resumeGameSignal->Add(this, [this] { SetPaused(false); });
    _endSignal->AddOnce(this, [this] {
        _isOver = true;
        UpdateClock();
    });
}

void GameHudMediator::OnPlayStateChanged(const ObservableChangeset<PlayState>& change) {
    _timer = _gameTimerService->GetTimer(GameTimerIds::Gameplay);
    if (_timer && change.newValue == PlayState::Ready) {
        _timer->UpdatedSignal.Add(this, &GameHudMediator::OnTimerUpdated);
        _view->ShowTime(*_timer);
        // A pause that came before the timer was found has only set its flag, and takes effect
        // here.
        UpdateClock();
    }
}

void GameHudMediator::OnTimerUpdated() {
    constexpr std::chrono::seconds kTickingTime{5};
    // The kept handle lets the sound start once, not at each update below five seconds. A pause
    // empties it, so the ticking starts again with the first update after the resume.
    if (_timer->Type == GameTimerType::Countdown && !_ticking && _timer->CurrentTimeSpan() < kTickingTime) {
        _ticking = Audio::Get().PlaySound(SoundEventNames::ClockTicking);
    }
    _view->ShowTime(*_timer);
}

void GameHudMediator::SetPaused(bool isPaused) {
    _isPaused = isPaused;
    UpdateClock();
}

void GameHudMediator::UpdateClock() {
    if (!_timer) {
        return;
    }
    // The end outlasts a pause: resuming after it leaves the clock stopped.
    if (_isPaused || _isOver) {
        _timer->StopTimer();
        // The handle is emptied as it is stopped; if nothing was ticking, a default handle is
        // stopped instead.
        std::exchange(_ticking, std::nullopt).value_or(SoundHandle()).Stop();
    } else {
        _timer->StartTimer();
    }
}

void GameHudAnimationView::Describe(Fields& fields) {
    ParticleTrailsView::Describe(fields);
    fields.Add("AnchorAnimationEvents", _events);
    fields.Add("AnchorTransforms", _origins);
}

void GameHudAnimationMediator::OnRegister() {
    // The containers are initialised before the signals are connected, so no trail is asked of one
    // that is not ready.
    std::ranges::for_each(_view->AnimationContainerViews, &ParticleTrailContainerView::Init);
    _triggerGameHudAnimationSignal->Add(&*_view, &GameHudAnimationView::PlayTrail);
    _stopGameHudAnimationSignal->Add(&*_view, &GameHudAnimationView::StopTrail);
}

}  // namespace tarnwick
