#pragma once

#include "di/inject.h"
#include "engine/scene/routine.h"
#include "onboarding/onboarding_step_script.h"
#include "onboarding/steps/step_helpers.h"

namespace tarnwick {

class Button;
class CanvasGroup;
class GameModel;
class ILaboratoryClueModel;
class LaboratoryListElementView;
enum class MainMenuSectionEnum;
struct SelectLaboratoryClueSignal;

/// Back on the case screen: the tracker's tablet and its tasks, then one laboratory analysis started, finished and
/// collected.
class TabletIntroductionScript : public StepScriptOf<TabletIntroductionState> {
public:
    using StepScriptOf::StepScriptOf;

    TutorialSteps Step() const override { return TutorialSteps::TabletIntroduction; }
    void Enter() override;
    void OnRemove() override;

protected:
    void Progress(TabletIntroductionState subStep) override;

private:
    void Tablet();
    void ActiveFirstTaskButton();
    void TabletStartTransitionOut();
    void TabletCompleteTransitionOut();

    Routine TaskListIntroduction();

    void GoToLaboratory();
    void ClickOnAnalyzeButton(MainMenuSectionEnum section);
    Routine OnAnalyzeButton();
    void AnalyzeButtonClicked();
    void ClickOnFinishAnalyze();
    void FinishAnalyzeClicked();
    /// Shows or hides the parts of the laboratory card that would let the player skip the analysis.
    void SetCardPartsAlpha(float analyzeButton, float instantText, float watchAd) const;
    void RemoveCardGroups();

    Inject<GameModel> _gameModel{this};

    Ref<LaboratoryListElementView> _laboratoryListElementView;
    Ref<Button> _analyzeButton;
    std::shared_ptr<ILaboratoryClueModel> _labClueModel;
    Ref<CanvasGroup> _analyzeButtonCanvasGroup;
    Ref<CanvasGroup> _analyzeTextCanvasGroup;
    Ref<CanvasGroup> _watchAds;
};

/// The next task leads to the suspects section, where the player questions a suspect.
class SuspectIntroductionScript : public StepScriptOf<SuspectIntroductionState> {
public:
    using StepScriptOf::StepScriptOf;

    TutorialSteps Step() const override { return TutorialSteps::SuspectIntroduction; }
    void Enter() override;

protected:
    void Progress(SuspectIntroductionState subStep) override;

private:
    Routine TaskListTalkToSuspect();

    void GoToSuspectSelector();
    void OnSectionChanged(MainMenuSectionEnum section);
    void SuspectScreen();
    void ActiveTalkSuspectButton();
    void SuspectScreenTransitionOut();
    void TalkToSuspectCompleted();

    Inject<GameModel> _gameModel{this};

    ScreenTarget _talk;
};

}  // namespace tarnwick
