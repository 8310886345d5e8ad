#pragma once

#include "di/mediator.h"
#include "frame/views/mediated_view.h"

namespace tarnwick {

class GameModel;
class IGameConfigDatabase;
class IScoreModel;
class Slider;
class Text;
struct DecreaseScoreMultiplierSignal;
struct EndSignal;
struct PauseGameSignal;
struct ResumeGameSignal;

/// The score, and the combo meter: one fifth for each level above 1, of which the last drains.
class HOGScoreView : public MediatedView {
public:
    Ref<Text> ScoreText;
    // The labels of the levels from 2 up, lit and unlit.
    std::vector<Ref<Text>> MultiplierText;
    std::vector<Ref<Text>> MultiplierNotActiveText;
    Ref<Slider> MultiplierCountdown;

    void Describe(Fields& fields) override;
    void Init() override;
    void UpdateScore(int score) const;
    /// `drained` is the share of the level's time that has passed.
    void UpdateMultiplierCountdown(int level, float drained) const;
};

/// Applies the combo's boosters, and drains the combo while the game runs.
class HOGScoreMediator : public Mediator {
public:
    void OnRegister() override;

private:
    void OnUpdate() override;
    void ApplyBoosters();
    void ShowCountdown();

    InjectView<HOGScoreView> _view{this};
    Inject<IScoreModel> _scoreModel{this};
    Inject<IGameConfigDatabase> _gameConfigDatabase{this};
    Inject<GameModel> _gameModel{this};
    Inject<DecreaseScoreMultiplierSignal> _decreaseScoreMultiplierSignal{this};
    Inject<EndSignal> _endSignal{this};
    Inject<PauseGameSignal> _pauseGameSignal{this};
    Inject<ResumeGameSignal> _resumeGameSignal{this};
    float _secondsToDrain = 0;
    bool _isRunning = true;
};

}  // namespace tarnwick
