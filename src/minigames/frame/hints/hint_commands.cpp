/*
 * Connects the hints model with the pickups, the timer service and the configuration.
 * StartHintsCommand sets up the counts and the idle countdown; the other commands then pick a
 * target, spend or recharge a hint, release the target and drive the countdown, sharing their
 * state through the model.
 */
#include "minigames/frame/hints/hint_commands.h"

#include "case/model/game_model.h"
#include "case/model/investigation_partner_vo.h"
#include "config/game_config_database_interface.h"
#include "minigames/frame/game_timers.h"
#include "minigames/frame/play_model.h"
#include "signals/analytics_signals.h"

namespace tarnwick {

Ref<Pickup> HintsCommand::ChooseTarget() const {
    Pickups candidates = _playModel->ActivePool();
    std::erase_if(candidates, [this](const Ref<Pickup>& pickup) {
        return !pickup || pickup->IsBusy || pickup == _hintsModel->UserHintPickup();
    });
    return PickAtRandom(candidates);
}

void StartHintsCommand::Execute() {
    _hintsModel->Max = HintCount();
    _hintsModel->Available = _hintsModel->Max;
    _hintsModel->RechargeSeconds = _gameConfigDatabase->CommonConfig->HintsRechargeSeconds;
    // CreateTimer throws while the id is taken, so the last game's countdown must be destroyed
    // before this runs.
    _gameTimerService->CreateTimer(
        GameTimerIds::HintsInactivity,
        std::chrono::seconds(_gameConfigDatabase->HiddenObjectGameConfig->HintsInactivitySeconds),
        GameTimerType::Countdown);
    _hintsModel->RequestStateChange(HintsState::Initializing);
}

// An active booster replaces the partner's number rather than adding to it; with neither, the game
// has no hints.
int StartHintsCommand::HintCount() const {
    if (_gameModel->IsBoosterActive(BoosterType::Hints)) {
        return _gameConfigDatabase->HiddenObjectGameConfig->HintsBoosterNumHints;
    }
    return _gameModel->SelectedPartnerVO ? _gameModel->SelectedPartnerVO->numHints : 0;
}

void PickUserHintPickupCommand::Execute() {
    _hintsModel->RequestStateChange(HintsState::Busy);
    // A target that is still set stays, with the state Busy, and no second achievement signal goes
    // out.
    if (_hintsModel->UserHintPickup()) {
        return;
    }
    if (const auto target = ChooseTarget()) {
        _hintsModel->SetUserHintPickup(target);
        _achievementPickHintSignal->Dispatch();
    } else {
        // Nothing is left to point at, so the button is released again.
        _hintsModel->RequestStateChange(HintsState::Ready);
    }
}

void RemoveHintCommand::Execute() {
    if (_hintsModel->UserHintPickup()) {
        _hintsModel->RemoveHint();
    }
}

void AddHintCommand::Execute() {
    if (_hintsModel->Available == 0) {
        _hintsModel->AddHint();
    }
}

void TryCollectUserHintCommand::Execute() {
    if (_hintsModel->UserHintPickup() == _collectedPickup.AsRef()) {
        // During a recharge this request is ignored; the model then turns Ready itself on
        // confirming the addition, as the target is gone by then.
        _hintsModel->RequestStateChange(HintsState::Ready);
        _hintsModel->SetUserHintPickup(nullptr);
    }
}

Ref<GameTimer> InactivityHintsTimerCommand::Timer() const {
    return _hintsModel->InactivityHintsEnabled ? _gameTimerService->GetTimer(GameTimerIds::HintsInactivity) : nullptr;
}

void StartInactivityHintsTimerCommand::Execute() {
    if (const auto timer = Timer()) {
        timer->StartTimer();
    }
}

void StopInactivityHintsTimerCommand::Execute() {
    if (const auto timer = Timer()) {
        // A reset, unlike StopTimer, gives the next start the whole interval.
        timer->ResetTimer();
    }
}

}  // namespace tarnwick
