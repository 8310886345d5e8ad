#pragma once

#include "di/mediator.h"
#include "engine/audio/audio.h"
#include "frame/observable.h"
#include "minigames/frame/hud/particle_trails.h"

namespace tarnwick {

class GameTimer;
class IGameTimerService;
class IPlayModel;
class Text;
enum class PlayState;
struct EndSignal;
struct PauseGameSignal;
struct ResumeGameSignal;
struct SetGameHudVisibilitySignal;
struct StopGameHudAnimationSignal;
struct TriggerGameHudAnimationSignal;

/// The strip above a game, with the play clock.
class GameHudView : public MediatedView {
public:
    Ref<Text> TimerText;
    /// What the clock stands on, which goes with it: a hidden clock leaves no empty frame.
    Ref<SceneObject> TimerPanel;

    void Describe(Fields& fields) override;
    void ShowTime(const GameTimer& timer) const;
    void HideTimer() const;
    void Show() const { GetTransform().anchoredPosition = {}; }
    void Hide() const;
};

/// Runs the play clock from the start of play to its end, but for pauses.
class GameHudMediator : public Mediator {
public:
    void OnRegister() override;

private:
    void OnPlayStateChanged(const ObservableChangeset<PlayState>& change);
    void OnTimerUpdated();
    void SetPaused(bool isPaused);
    void UpdateClock();

    InjectView<GameHudView> _view{this};
    Inject<IPlayModel> _playModel{this};
    Inject<IGameTimerService> _gameTimerService{this};
    Inject<EndSignal> _endSignal{this};
    Inject<PauseGameSignal> _pauseGameSignal{this};
    Inject<ResumeGameSignal> _resumeGameSignal{this};
    Inject<SetGameHudVisibilitySignal> _setGameHudVisibilitySignal{this};
    Ref<GameTimer> _timer;
    std::optional<SoundHandle> _ticking;
    bool _isPaused = false;
    bool _isOver = false;
};

/// The trails that run from the HUD's values to those of the results.
class GameHudAnimationView : public ParticleTrailsView {
public:
    void Describe(Fields& fields) override;
};

/// One of those trails.
class GameHudAnimationContainerView : public ParticleTrailContainerView {};

/// Plays the trails that the results ask for.
class GameHudAnimationMediator : public Mediator {
public:
    void OnRegister() override;

private:
    InjectView<GameHudAnimationView> _view{this};
    Inject<TriggerGameHudAnimationSignal> _triggerGameHudAnimationSignal{this};
    Inject<StopGameHudAnimationSignal> _stopGameHudAnimationSignal{this};
};

}  // namespace tarnwick
