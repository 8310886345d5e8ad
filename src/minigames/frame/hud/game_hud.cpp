#include "minigames/frame/hud/game_hud.h"

#include "engine/text/text.h"
#include "minigames/frame/game_timers.h"
#include "minigames/frame/hud/hud_signals.h"
#include "minigames/frame/play_model.h"
#include "minigames/frame/play_signals.h"
#include "minigames/pause_signals.h"
#include "screens/audio/sound_event_names.h"
#include "ui_kit/tween/tween_group.h"

namespace tarnwick {

void GameHudView::Describe(Fields& fields) {
    MediatedView::Describe(fields);
    fields.Add("TimerText", TimerText);
}

void GameHudView::ShowTime(const GameTimer& timer) const {
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(timer.CurrentTimeSpan()).count();
    TimerText->SetText(fmt::format("{:02}:{:02}", seconds / 60 % 60, seconds % 60));
}

void GameHudView::HideTimer() const {
    TimerText->SetActive(false);
}

void GameHudView::Hide() const {
    if (outTween) {
        outTween->PlayGroup();
    }
}

void GameHudMediator::OnRegister() {
    _setGameHudVisibilitySignal->Add(this, [this](bool visible) { visible ? _view->Show() : _view->Hide(); });
    _playModel->State.Register(this, &GameHudMediator::OnPlayStateChanged);
    _pauseGameSignal->Add(this, &GameHudMediator::StopClock);
    _resumeGameSignal->Add(this, &GameHudMediator::StartClock);
    _endSignal->AddOnce(this, [this] {
        StopClock();
        _resumeGameSignal->RemoveAll(this);
    });
}

void GameHudMediator::OnPlayStateChanged(const ObservableChangeset<PlayState>& change) {
    _timer = _gameTimerService->GetTimer(GameTimerIds::Gameplay);
    if (_timer && change.newValue == PlayState::Ready) {
        _timer->UpdatedSignal.Add(this, &GameHudMediator::OnTimerUpdated);
        StartClock();
    }
}

void GameHudMediator::OnTimerUpdated() {
    constexpr std::chrono::seconds kTickingTime{5};
    if (_timer->Type == GameTimerType::Countdown && !_ticking && _timer->CurrentTimeSpan() < kTickingTime) {
        _ticking = Audio::Get().PlaySound(SoundEventNames::ClockTicking);
    }
    _view->ShowTime(*_timer);
}

void GameHudMediator::StartClock() {
    if (_timer) {
        _timer->StartTimer();
    }
}

void GameHudMediator::StopClock() {
    if (_timer) {
        _timer->StopTimer();
    }
    std::exchange(_ticking, std::nullopt).value_or(SoundHandle()).Stop();
}

void GameHudAnimationView::Describe(Fields& fields) {
    ParticleTrailsView::Describe(fields);
    fields.Add("AnchorAnimationEvents", _events);
    fields.Add("AnchorTransforms", _origins);
}

void GameHudAnimationMediator::OnRegister() {
    std::ranges::for_each(_view->AnimationContainerViews, &ParticleTrailContainerView::Init);
    _triggerGameHudAnimationSignal->Add(&*_view, &GameHudAnimationView::PlayTrail);
    _stopGameHudAnimationSignal->Add(&*_view, &GameHudAnimationView::StopTrail);
}

}  // namespace tarnwick
