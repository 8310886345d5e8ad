#pragma once

#include "di/command.h"
#include "minigames/frame/hints/hints_model.h"

namespace tarnwick {

class GameModel;
class GameTimer;
class IGameConfigDatabase;
class IGameTimerService;
class IPlayModel;
struct AchievementPickHintSignal;

/// The base of the commands that work on the game's hints.
class HintsCommand : public Command {
protected:
    /// A random pickup of the active pool that is neither being collected nor hinted at already; there may be none.
    Ref<Pickup> ChooseTarget() const;

    Inject<IHintsModel> _hintsModel{this};

private:
    Inject<IPlayModel> _playModel{this};
};

/// Gives the game its partner's hints, or the booster's. It must run before the HUD loads.
class StartHintsCommand : public HintsCommand {
    void Execute() override;
    int HintCount() const;

    Inject<GameModel> _gameModel{this};
    Inject<IGameConfigDatabase> _gameConfigDatabase{this};
    Inject<IGameTimerService> _gameTimerService{this};
};

/// Chooses what a hint points at.
class PickUserHintPickupCommand : public HintsCommand {
    void Execute() override;

    Inject<AchievementPickHintSignal> _achievementPickHintSignal{this};
};

/// Spends the hint, unless its target was found meanwhile.
class RemoveHintCommand : public HintsCommand {
    void Execute() override;
};

/// Follows a spent hint's bar.
class ConfirmPendingHintRemovalCommand : public HintsCommand {
    void Execute() override { _hintsModel->ConfirmPendingHintRemoval(); }
};

/// Starts recharging one hint, but only when none is left.
class AddHintCommand : public HintsCommand {
    void Execute() override;
};

/// Follows a recharged hint's bar.
class ConfirmPendingHintAdditionCommand : public HintsCommand {
    void Execute() override { _hintsModel->ConfirmPendingHintAddition(); }
};

/// Ends the hint when its target is found.
class TryCollectUserHintCommand : public HintsCommand {
    void Execute() override;

    Inject<Pickup> _collectedPickup{this};
};

/// The base of the two commands that drive the wait for a free hint.
class InactivityHintsTimerCommand : public HintsCommand {
protected:
    /// Empty once the free hints are switched off.
    Ref<GameTimer> Timer() const;

private:
    Inject<IGameTimerService> _gameTimerService{this};
};

/// Lets the wait go on.
class StartInactivityHintsTimerCommand : public InactivityHintsTimerCommand {
    void Execute() override;
};

/// Stops the wait at its full length.
class StopInactivityHintsTimerCommand : public InactivityHintsTimerCommand {
    void Execute() override;
};

}  // namespace tarnwick
