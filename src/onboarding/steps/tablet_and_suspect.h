#pragma once

#include <memory>

#include "di/inject.h"
#include "engine/scene/routine.h"
#include "onboarding/onboarding_step_script.h"
#include "onboarding/steps/step_helpers.h"

namespace tarnwick {

class Button;
class CanvasGroup;
class GameModel;
class ILaboratoryClueModel;
enum class MainMenuSectionEnum;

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
    /// The tracker's tablet, shown by the partner.
    Routine Tablet();
    Routine TaskListIntroduction();
    /// Waits for the laboratory and its first card, then teaches the analysis: its start, and the collection of its
    /// result.
    Routine AnalyzeInLaboratory();
    /// Keeps the card's skip controls hidden and input held as the clue's state changes, in the same change.
    void OnAnalysisStateChanged();
    /// Lights the card and points at its button, which waits for its next tap.
    void PointAtAnalysis() const;
    /// Shows or hides the parts of the laboratory card that would let the player skip the analysis.
    void SetCardPartsAlpha(float analyzeButton, float instantText, float watchAd) const;
    void RemoveCardGroups();

    Inject<GameModel> _gameModel{this};

    ScreenTarget _card;
    /// Held while the analysis is taught: starting it offers no skip.
    ScreenTarget _buyout;
    Ref<Button> _analyzeButton;
    std::shared_ptr<ILaboratoryClueModel> _labClueModel;
    Ref<CanvasGroup> _analyzeButtonCanvasGroup;
    Ref<CanvasGroup> _analyzeTextCanvasGroup;
    Ref<CanvasGroup> _watchAds;
    /// The clue's state changes heard since the analysis was offered.
    int _analysisChanges = 0;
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
    /// Waits for the suspects section, then teaches the first suspect's questioning.
    Routine SuspectScreen();

    Inject<GameModel> _gameModel{this};
};

}  // namespace tarnwick
