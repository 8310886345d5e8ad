#pragma once

#include <memory>

#include "di/command.h"

namespace tarnwick {

class GameModel;
class ICaseModel;
class IClueModel;
class ICrimeSceneModel;
class IPopupManager;
class ISuspectModel;
struct NewCaseTraitPopupSignal;
struct NewCluePopupSignal;
struct NewCrimeScenePopupSignal;
struct NewMedalPopupSignal;
struct NewRewardPopupSignal;
struct NewSuspectPopupSignal;
struct NewSuspectTraitPopupSignal;

/// Shows one of the game's own discovery popups for the selected case, through the signal that the game's progress
/// would dispatch, and then starts the popup queue.
class DebugPopupCommand : public Command {
public:
    void Execute() override;

protected:
    virtual void DispatchSignal() = 0;
    /// The selected case, or null.
    std::shared_ptr<ICaseModel> CaseModel() const;

private:
    Inject<GameModel> _gameModel{this};
    Inject<IPopupManager> _popupManager{this};
};

/// The first forensic clue, shown at once.
class DebugCluePopupCommand : public DebugPopupCommand {
    void DispatchSignal() override;

    Inject<NewCluePopupSignal> _typedSignal{this};
};

/// The first crime scene of the classic kind.
class DebugCrimeScenePopupCommand : public DebugPopupCommand {
protected:
    void DispatchSignal() override;
    virtual bool Wanted(const ICrimeSceneModel& scene) const;

private:
    Inject<NewCrimeScenePopupSignal> _typedSignal{this};
};

/// The first crime scene of any other kind.
class DebugBonusCrimeScenePopupCommand : public DebugCrimeScenePopupCommand {
    bool Wanted(const ICrimeSceneModel& scene) const override;
};

/// The first suspect.
class DebugSuspectPopupCommand : public DebugPopupCommand {
    void DispatchSignal() override;

    Inject<NewSuspectPopupSignal> _typedSignal{this};
};

/// The first suspect, once its first two traits are known.
class DebugSuspectTraitPopupCommand : public DebugPopupCommand {
    void DispatchSignal() override;

    Inject<NewSuspectTraitPopupSignal> _typedSignal{this};
};

/// The culprit's first trait, once it is known.
class DebugCaseTraitPopupCommand : public DebugPopupCommand {
    void DispatchSignal() override;

    Inject<NewCaseTraitPopupSignal> _typedSignal{this};
};

/// A bronze, a silver and a gold medal.
class DebugMedalsPopupCommand : public DebugPopupCommand {
    void DispatchSignal() override;

    Inject<NewMedalPopupSignal> _newMedalPopupSignal{this};
};

/// 10 coins and 5 large energy refills, each granted when its popup closes.
class DebugRewardsPopupCommand : public DebugPopupCommand {
    void DispatchSignal() override;

    Inject<NewRewardPopupSignal> _newRewardPopupSignal{this};
};

}  // namespace tarnwick
