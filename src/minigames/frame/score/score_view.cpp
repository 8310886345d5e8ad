/*
 * Shows the score and the combo meter, and runs the clock that drains the combo. HOGScoreMediator
 * applies the boosters once on registering, then advances the countdown in the score model on each
 * update while the game is not paused and a countdown is on. When the time is up it only
 * dispatches a signal and leaves the level to the receiver. The meter is redrawn on each of these
 * updates and whenever the model reports a reset countdown.
 */
#include "minigames/frame/score/score_view.h"

#include "case/model/game_model.h"
#include "config/game_config_database_interface.h"
#include "engine/animation/tweens.h"
#include "engine/engine.h"
#include "engine/reflect/fields.h"
#include "engine/text/text.h"
#include "engine/ui/slider.h"
#include "frame/views/screen_targets.h"
#include "minigames/frame/play_signals.h"
#include "minigames/frame/score/score_model.h"
#include "ui_kit/pause_signals.h"

namespace tarnwick {

namespace {

constexpr int kFirstComboLevel = 2;
constexpr float kMeterPerLevel = 0.2F;

}  // namespace

void HOGScoreView::Describe(Fields& fields) {
    MediatedView::Describe(fields);
    fields.Add("ScoreText", ScoreText);
    fields.Add("MultiplierText", MultiplierText);
    fields.Add("MultiplierNotActiveText", MultiplierNotActiveText);
    fields.Add("MultiplierCountdown", MultiplierCountdown);
}

void HOGScoreView::Init() {
    MediatedView::Init();
    // Index 0 stands for level 2 in both lists. They must pair up: at() throws if there are fewer
    // unlit labels than lit ones.
    for (int index = 0; index < std::ssize(MultiplierText); ++index) {
        MultiplierText[index]->SetText(std::to_string(index + kFirstComboLevel));
        MultiplierNotActiveText.at(index)->SetText(MultiplierText[index]->GetText());
    }
}

void HOGScoreView::UpdateScore(int score) const {
    ScoreText->SetText(std::to_string(score));
    // The text jumps to 1.25 times its size and eases back to 1, so that each gain gives a short
    // pulse.
    ScoreText->GetTransform().scale = {1.25F, 1.25F};
    Tweens::Scale(ScoreText->Object(), {1, 1}, 0.25F).WithEase(EaseType::easeOutQuad);
}

// Level 1 leaves the meter empty. At level 3 with a quarter of the time gone, 3 - 2 + 1 - 0.25 =
// 1.75 levels are filled, which sets the slider to 0.35.
void HOGScoreView::UpdateMultiplierCountdown(int level, float drained) const {
    const float levelsFilled =
        level < kFirstComboLevel ? 0 : static_cast<float>(level - kFirstComboLevel) + 1 - drained;
    MultiplierCountdown->SetValue(levelsFilled * kMeterPerLevel);
    for (int index = 0; index < std::ssize(MultiplierText); ++index) {
        MultiplierText[index]->SetActive(level >= index + kFirstComboLevel);
        MultiplierNotActiveText.at(index)->SetActive(level < index + kFirstComboLevel);
    }
}

void HOGScoreMediator::OnRegister() {
    ScreenTargets::Current().Register("Hud.Score", _view->Object());
    _scoreModel->ScoreUpdatedSignal.Add(this, [this] { _view->UpdateScore(_scoreModel->Score); });
    _scoreModel->ScoreMultiplierCountdownUpdatedSignal.Add(this, &HOGScoreMediator::ShowCountdown);
    _pauseGameSignal->Add(this, [this] { _isRunning = false; });
    _resumeGameSignal->Add(this, [this] { _isRunning = true; });
    _endSignal->AddOnce(this, [this] { SetEnabled(false); });

    _secondsToDrain = static_cast<float>(_gameConfigDatabase->CommonConfig->SecondsToDrainComboMultiplier);
    // Must come before ShowCountdown, which needs the final drain time and the boosted level for
    // the first drawing.
    ApplyBoosters();
    _view->Init();
    ShowCountdown();
}

void HOGScoreMediator::ApplyBoosters() {
    const HiddenObjectGameVO& config = *_gameConfigDatabase->HiddenObjectGameConfig;
    // The modifier divides the time, so 0.5 turns 8 seconds into 16. The check for a positive
    // value also keeps a zero out of the division.
    if (_gameModel->IsBoosterActive(BoosterType::Slowdown) && config.SlowdownBoosterSecondsToDrainMofidier > 0) {
        _secondsToDrain /= config.SlowdownBoosterSecondsToDrainMofidier;
    }
    if (_gameModel->IsBoosterActive(BoosterType::Multiplier)) {
        // The level is written directly, without the model's signal, and never above the
        // configured maximum.
        _scoreModel->ScoreMultiplier =
            std::min(config.MultiplierBoosterAppliedMultiplier, _gameConfigDatabase->CommonConfig->MaxComboMultiplier);
    }
}

void HOGScoreMediator::OnUpdate() {
    if (!_isRunning || !_scoreModel->HasMultiplierCountdown()) {
        return;
    }
    _scoreModel->ScoreMultiplierCountdown += IScoreModel::Seconds(Engine::Time().delta);
    ShowCountdown();
    // Only whole seconds count: a drain time of 7.5 is reached at 8 seconds.
    if (std::trunc(_scoreModel->ScoreMultiplierCountdown.count()) >= _secondsToDrain) {
        _decreaseScoreMultiplierSignal->Dispatch();
    }
}

void HOGScoreMediator::ShowCountdown() {
    _view->UpdateMultiplierCountdown(_scoreModel->ScoreMultiplier,
                                     InverseLerp(0, _secondsToDrain, _scoreModel->ScoreMultiplierCountdown.count()));
}

}  // namespace tarnwick
