#pragma once

#include "di/inject.h"
#include "onboarding/steps/crime_scene_coaching.h"
#include "onboarding/steps/step_helpers.h"

namespace tarnwick {

class Button;
class GameModel;
struct AnalyticsGameStartedSignal;
struct HideDialogViewCompletedSignal;
struct PauseGameSignal;
struct ResumeGameSignal;
struct SceneReadySignal;
struct StartMainMenuSignal;

/// The tracker's next task leads to the crime-scenes section, and the player plays the second crime scene alone.
/// Its in-game sub-steps coach a zoom in, a tap and a zoom out, as in the first game, when they are configured.
class SelectCrimeSceneIntroductionScript : public StepScriptOf<SelectCrimeSceneIntroductionState> {
public:
    using StepScriptOf::StepScriptOf;

    TutorialSteps Step() const override { return TutorialSteps::SelectCrimeSceneIntroduction; }
    void Enter() override;
    void OnRemove() override { _economyBar.Release(); }

protected:
    void Progress(SelectCrimeSceneIntroductionState subStep) override;

private:
    /// Waits for the crime-scenes section, then teaches the second scene's Play, and plays the scene.
    Routine TeachCrimeSceneCard();
    /// Follows the game to its end and back to the main menu, then goes on; the in-game sub-steps, when configured,
    /// come meanwhile.
    Routine PlayCrimeScene();

    // The in-game sub-steps.
    void PrepareSecondHOG();
    Routine PinchInSecondHOG();
    Routine FindAllItemLeftAfterZoom();

    Inject<GameModel> _gameModel{this};
    Inject<SceneReadySignal> _sceneReadySignal{this};
    Inject<PauseGameSignal> _pauseGameSignal{this};
    Inject<ResumeGameSignal> _resumeGameSignal{this};
    Inject<StartMainMenuSignal> _startMainMenuSignal{this};
    Inject<AnalyticsGameStartedSignal> _analyticsGameStartedSignal{this};

    CrimeSceneCoaching _game{Mediator()};
    /// Off while the second game is played.
    HeldEconomyBar _economyBar;
};

/// The next task leads to the forensic kit, where the player examines the first clue.
class ForensicKitIntroductionScript : public StepScriptOf<ForensicKitIntroductionState> {
public:
    using StepScriptOf::StepScriptOf;

    TutorialSteps Step() const override { return TutorialSteps::ForensicKitIntroduction; }
    void Enter() override;

protected:
    void Progress(ForensicKitIntroductionState subStep) override;

private:
    /// Waits for the forensic kit, then teaches its first card's Examine.
    Routine ClickOnForensicKitElement();
    /// Waits for the dialog that follows the examination.
    Routine ExamineForensicClue();

    Inject<GameModel> _gameModel{this};
    Inject<HideDialogViewCompletedSignal> _hideDialogViewCompletedSignal{this};
};

}  // namespace tarnwick
