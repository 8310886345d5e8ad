#pragma once

#include "di/command.h"
#include "sagamap/sagamap_signals.h"

namespace tarnwick {

class GameModel;
class IGameConfigDatabase;
class IPopupManager;
class ISagaMapModel;
class PlayerModel;
class PlayerProgressionService;
class SagaMapCaseNodeView;
struct DisableGlobalInputBlockingSignal;
struct EnableGlobalInputBlockingSignal;
struct NeighbourhoodModel;

/// Starts the reveal of the next case if one is due, and does not wait for it.
class TrySagaMapGoToNextCaseCommand : public Command {
    void Execute() override;

    Inject<GameModel> _gameModel{this};
    Inject<PlayerModel> _playerModel{this};
    Inject<SagaMapGoToNextCaseSignal> _sagaMapGoToNextCaseSignal{this};
};

/// The base of the steps that show a case's unlock. Input may be blocked meanwhile, so none waits for a part of the
/// map that is missing.
class CaseUnlockCommand : public Command {
protected:
    /// Logs a node that is missing.
    Ref<SagaMapCaseNodeView> FindNode(const std::string& caseId) const;
    /// The next case's neighbourhood, or null if that is open already.
    std::shared_ptr<NeighbourhoodModel> LockedNeighbourhood() const;
    /// Holds the sequence, and calls `then` at the first report about the case.
    void Await(Event<std::string>& report, const std::string& caseId, const Action& then);
    /// Holds the sequence, and calls `then` when the map has glided to the target.
    void PanTo(const Ref<SceneObject>& target, const std::string& tag, const Action& then);
    Action Released() { return {this, &Command::Release}; }

    Inject<CaseUnlockPayload> _payload{this};
    Inject<GameModel> _gameModel{this};

private:
    Inject<ISagaMapModel> _sagaMapModel{this};
    Inject<IGameConfigDatabase> _gameConfigDatabase{this};
    Inject<CenterSagaMapSignal> _centerSagaMapSignal{this};
    Inject<SagaMapCenteringCompletedSignal> _sagaMapCenteringCompletedSignal{this};
};

/// Blocks input for the length of the reveal.
class StartSagaMapGoToNextCaseCommand : public Command {
    void Execute() override;

    Inject<EnableGlobalInputBlockingSignal> _enableGlobalInputBlockingSignal{this};
};

/// Records the unlock of the case and its neighbourhood before any of it is shown. A gated case keeps its gate.
class UpdatePlayerProfileGoToNextCaseCommand : public CaseUnlockCommand {
    void Execute() override;

    Inject<PlayerModel> _playerModel{this};
    Inject<PlayerProgressionService> _playerProgressionService{this};
};

/// Pans to the next case's neighbourhood if that is locked, uncovers it, and pans back.
class PlayNeighbourhoodUnlockAnimationCommand : public CaseUnlockCommand {
    void Execute() override;
    void CenterBack();

    Inject<UnlockSagaMapNeighbourhoodSignal> _unlockSagaMapNeighbourhoodSignal{this};
    Inject<SagaMapNeighbourhoodUnlockAnimationsCompletedSignal> _unlockAnimationsCompletedSignal{this};
};

/// Bounces the node of the case that the player comes from.
class PlayGoToNextCaseCurrentCaseBounceAnimationCommand : public CaseUnlockCommand {
    void Execute() override;

    Inject<PlayCaseNodeBounceAnimationSignal> _playCaseNodeBounceAnimationSignal{this};
    Inject<CaseNodeBounceAnimationCompletedSignal> _caseNodeBounceAnimationCompletedSignal{this};
};

/// Draws the path to the next case.
class PlayGoToNextCasePathAnimationCommand : public CaseUnlockCommand {
    void Execute() override;

    Inject<ShowConnectingMapPathSignal> _showConnectingMapPathSignal{this};
    Inject<MapPathShowCompletedSignal> _mapPathShowCompletedSignal{this};
};

/// Hides the next case's node and shows it again, in the state that it now has.
class UnlockSagaMapCaseNodeCommand : public CaseUnlockCommand {
protected:
    void Execute() override;

private:
    void OnHidden();

    Inject<HideSagaMapCaseNodeSignal> _hideSagaMapCaseNodeSignal{this};
    Inject<SagaMapCaseNodeHiddenSignal> _sagaMapCaseNodeHiddenSignal{this};
    Inject<RefreshSagaMapCaseNodeViewSignal> _refreshSagaMapCaseNodeViewSignal{this};
    Inject<ShowSagaMapCaseNodeSignal> _showSagaMapCaseNodeSignal{this};
    Inject<SagaMapCaseNodeShownSignal> _sagaMapCaseNodeShownSignal{this};
};

/// The same during the reveal, which from here on no longer counts as due.
class UpdateNextCaseNodeState : public UnlockSagaMapCaseNodeCommand {
    void Execute() override;
};

/// Pans to the next case.
class PlayGoToNextCaseMapAnimationCommand : public CaseUnlockCommand {
    void Execute() override;
};

/// Puts the indicator on the next case.
class GoToNextCaseShowCaseNodeIndicatorCommand : public CaseUnlockCommand {
    void Execute() override;

    Inject<ShowSagaMapCaseNodeIndicatorSignal> _showSagaMapCaseNodeIndicatorSignal{this};
};

/// Gives input back. A case that is not out yet says so in its info popup.
class EndSagaMapGoToNextCaseCommand : public CaseUnlockCommand {
    void Execute() override;

    Inject<DisableGlobalInputBlockingSignal> _disableGlobalInputBlockingSignal{this};
    Inject<SagaMapCaseNodeAnimationCompleteSignal> _sagaMapCaseNodeAnimationCompleteSignal{this};
    Inject<SagaMapCaseNodeSelectedSignal> _sagaMapCaseNodeSelectedSignal{this};
    Inject<IPopupManager> _popupManager{this};
};

}  // namespace tarnwick
