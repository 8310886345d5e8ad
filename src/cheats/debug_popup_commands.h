#pragma once

#include <memory>

#include "di/command.h"
#include "di/signal.h"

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
/// would dispatch, and then starts the popup queue. `DebugPopupCommand<>` sends what it likes; `DebugPopupCommand<T>`
/// and `DebugPopupCommand<T, U>` send the model that they pick, and nothing when the case has none.
template <class... T>
class DebugPopupCommand;

template <>
class DebugPopupCommand<> : public Command {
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

template <class T>
class DebugPopupCommand<T> : public DebugPopupCommand<> {
protected:
    virtual Signal<std::shared_ptr<T>>& PopupSignal() = 0;
    virtual std::shared_ptr<T> GetModel() = 0;

    void DispatchSignal() override {
        if (std::shared_ptr<T> model = GetModel()) {
            PopupSignal().Dispatch(std::move(model));
        }
    }
};

template <class T, class U>
class DebugPopupCommand<T, U> : public DebugPopupCommand<> {
protected:
    virtual Signal<std::shared_ptr<T>, U>& PopupSignal() = 0;
    virtual std::shared_ptr<T> GetModel() = 0;
    virtual U GetSecondParam() = 0;

    void DispatchSignal() override {
        if (std::shared_ptr<T> model = GetModel()) {
            PopupSignal().Dispatch(std::move(model), GetSecondParam());
        }
    }
};

/// The first forensic clue, shown at once.
class DebugCluePopupCommand : public DebugPopupCommand<IClueModel, bool> {
    Signal<std::shared_ptr<IClueModel>, bool>& PopupSignal() override;
    std::shared_ptr<IClueModel> GetModel() override;
    bool GetSecondParam() override { return true; }

    Inject<NewCluePopupSignal> _typedSignal{this};
};

/// The first crime scene of the classic kind.
class DebugCrimeScenePopupCommand : public DebugPopupCommand<ICrimeSceneModel> {
protected:
    virtual bool Wanted(const ICrimeSceneModel& scene) const;

private:
    Signal<std::shared_ptr<ICrimeSceneModel>>& PopupSignal() override;
    std::shared_ptr<ICrimeSceneModel> GetModel() override;

    Inject<NewCrimeScenePopupSignal> _typedSignal{this};
};

/// The first crime scene of any other kind.
class DebugBonusCrimeScenePopupCommand : public DebugCrimeScenePopupCommand {
    bool Wanted(const ICrimeSceneModel& scene) const override;
};

/// The first suspect.
class DebugSuspectPopupCommand : public DebugPopupCommand<ISuspectModel> {
    Signal<std::shared_ptr<ISuspectModel>>& PopupSignal() override;
    std::shared_ptr<ISuspectModel> GetModel() override;

    Inject<NewSuspectPopupSignal> _typedSignal{this};
};

/// The first suspect, once its first two traits are known.
class DebugSuspectTraitPopupCommand : public DebugPopupCommand<ISuspectModel> {
    Signal<std::shared_ptr<ISuspectModel>>& PopupSignal() override;
    std::shared_ptr<ISuspectModel> GetModel() override;

    Inject<NewSuspectTraitPopupSignal> _typedSignal{this};
};

/// The culprit's first trait, once it is known.
class DebugCaseTraitPopupCommand : public DebugPopupCommand<> {
    void DispatchSignal() override;

    Inject<NewCaseTraitPopupSignal> _typedSignal{this};
};

/// A bronze, a silver and a gold medal.
class DebugMedalsPopupCommand : public DebugPopupCommand<> {
    void DispatchSignal() override;

    Inject<NewMedalPopupSignal> _newMedalPopupSignal{this};
};

/// 10 coins and 5 large energy refills, each granted when its popup closes.
class DebugRewardsPopupCommand : public DebugPopupCommand<> {
    void DispatchSignal() override;

    Inject<NewRewardPopupSignal> _newRewardPopupSignal{this};
};

}  // namespace tarnwick
