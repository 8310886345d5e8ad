#pragma once

#include <memory>
#include <string>

#include "di/inject.h"
#include "engine/scene/routine.h"
#include "onboarding/onboarding_step_script.h"
#include "onboarding/steps/step_helpers.h"

namespace tarnwick {

class GameModel;
class IPopupManager;
class IZoomService;
class PlayerModel;
class SagaMapCaseNodeView;
struct SagaMapCaseNodeAnimationCompleteSignal;
struct ShowSagaMapCaseInfoPopupSignal;
struct StartCaseSignal;

/// The first case is closed: the tracker's task spends its stars on the next case.
class UnlockNewCaseScript : public StepScriptOf<UnlockNewCaseState> {
public:
    using StepScriptOf::StepScriptOf;

    TutorialSteps Step() const override { return TutorialSteps::UnlockNewCase; }
    void Enter() override;

protected:
    void Progress(UnlockNewCaseState subStep) override;

private:
    /// Teaches the task, then waits for the case to unlock, which needs the stars that it costs.
    Routine TaskListUnlockNewCase();
};

/// On the saga map: the node of the unlocked case, its info popup, and the start of the second case.
class EnterCase2Script : public StepScriptOf<EnterCase2State> {
public:
    using StepScriptOf::StepScriptOf;

    TutorialSteps Step() const override { return TutorialSteps::EnterCase2; }
    void Enter() override;
    void OnRemove() override;

protected:
    void Progress(EnterCase2State subStep) override;

private:
    /// The map unlocks the case's node; the wait ends with its animation, which names the case.
    Routine WaitForCaseUnlockComplete();
    Routine PrepareShowCaseInfo();
    Routine PrepareEnterCase2();

    Inject<GameModel> _gameModel{this};
    Inject<PlayerModel> _playerModel{this};
    Inject<SagaMapCaseNodeAnimationCompleteSignal> _sagaMapCaseNodeAnimationCompleteSignal{this};
    Inject<StartCaseSignal> _startCaseSignal{this};
    Inject<IPopupManager> _popupManager{this};

    std::string _caseId;
    std::shared_ptr<IZoomService> _zoomService;
};

}  // namespace tarnwick
