#include "onboarding/steps/tablet_and_suspect.h"

#include "case/case_enums.h"
#include "case/model/evidence_model_interfaces.h"
#include "case/model/game_model.h"
#include "engine/render/canvas_group.h"
#include "engine/render/image.h"
#include "engine/scene/world.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "engine/ui/layout/layout_group.h"
#include "investigation/laboratory/laboratory_card.h"
#include "investigation/laboratory/laboratory_section.h"
#include "investigation/laboratory/laboratory_signals.h"
#include "onboarding/onboarding_mediator.h"
#include "onboarding/onboarding_view.h"
#include "onboarding/steps/first_crime_scene.h"
#include "onboarding/steps/step_helpers.h"
#include "onboarding/steps/sub_step_log.h"

namespace tarnwick {

namespace {

/// The canvas group of an object, added for the tutorial when the object has none.
Ref<CanvasGroup> GroupOf(const Ref<SceneObject>& object) {
    if (!object) {
        return {};
    }
    const auto existing = object->GetComponent<CanvasGroup>();
    return existing ? existing : object->AddComponent<CanvasGroup>();
}

}  // namespace

// Step 2: the tablet, its first task and an analysis.

void TabletIntroductionScript::Enter() {
    Mediator().NextSubState();
}

void TabletIntroductionScript::Progress(TabletIntroductionState subStep) {
    if (subStep == TabletIntroductionState::None) {
        return;
    }
    LogSubStep(Mediator(), "TabletProgress", subStep);
    switch (subStep) {
        case TabletIntroductionState::TabletIntroduction:
            Mediator().AwaitStartCondition({.ready = StartConditionReady::NewTasksShown,
                                            .untilCutsceneCompleted = true,
                                            .afterCutscene = FunnelPoint{13, AnalyticsTutorialSteps::menu1}},
                                           Action(this, &TabletIntroductionScript::Tablet));
            break;
        case TabletIntroductionState::TaskListIntroduction: Mediator().StartRoutine(TaskListIntroduction()); break;
        case TabletIntroductionState::ClickOnAnalyzeButton: GoToLaboratory(); break;
        case TabletIntroductionState::Complete: Mediator().OnCompletedStep(Step()); break;
        case TabletIntroductionState::None: break;
    }
}

void TabletIntroductionScript::OnRemove() {
    if (_labClueModel) {
        _labClueModel->State.Unregister(this, &TabletIntroductionScript::AnalyzeButtonClicked);
        _labClueModel->State.Unregister(this, &TabletIntroductionScript::ClickOnFinishAnalyze);
        _labClueModel->State.Unregister(this, &TabletIntroductionScript::FinishAnalyzeClicked);
    }
    if (_laboratoryListElementView) {
        _laboratoryListElementView->ShowBuyoutPopup = true;
    }
    RemoveCardGroups();
}

void TabletIntroductionScript::Tablet() {
    if (auto* firstScene =
            dynamic_cast<FirstCrimeSceneScript*>(Mediator().Script(TutorialSteps::HOGSceneIntroduction))) {
        firstScene->ReleaseEconomyBar();
    }
    Input().DeactivateButtons();
    if (const auto character = Mediator().View().characterImage) {
        Overlay().PlaySpotLight(character->Object());
    }
    Overlay().ShowDialog(Action(this, &TabletIntroductionScript::ActiveFirstTaskButton));
}

void TabletIntroductionScript::ActiveFirstTaskButton() {
    EnableContinueButton(Mediator(), Action(this, &TabletIntroductionScript::TabletStartTransitionOut));
    Mediator().DisableInputBlocker();
}

void TabletIntroductionScript::TabletStartTransitionOut() {
    Mediator().EnableInputBlocker();
    Mediator().AnalyticsDispatcher(14, AnalyticsTutorialSteps::menu1);
    DisableContinueButton(Mediator(), Action(this, &TabletIntroductionScript::TabletStartTransitionOut));
    Overlay().HideDialog(Action(this, &TabletIntroductionScript::TabletCompleteTransitionOut));
    Overlay().HideSpotLight();
}

void TabletIntroductionScript::TabletCompleteTransitionOut() {
    Mediator().DisableInputBlocker();
    HideContinueContainer(Mediator());
    Input().RestoreButtons();
    Mediator().NextSubState();
}

Routine TabletIntroductionScript::TaskListIntroduction() {
    const Lesson lesson{.dialog = true};
    co_await TeachFirstTask(&Mediator(), lesson);
    if (*lesson.tapped) {
        Mediator().DisableInputBlocker();
        Mediator().NextSubState();
    }
}

void TabletIntroductionScript::GoToLaboratory() {
    if (_gameModel->ActiveMainMenuSection() == MainMenuSectionEnum::Laboratory) {
        Mediator().EnableInputBlocker();
        ClickOnAnalyzeButton(MainMenuSectionEnum::Laboratory);
        return;
    }
    _gameModel->ActiveMainMenuSectionChanged.Add(this, &TabletIntroductionScript::ClickOnAnalyzeButton);
    Mediator().DisableInputBlocker();
}

void TabletIntroductionScript::ClickOnAnalyzeButton(MainMenuSectionEnum section) {
    if (section != MainMenuSectionEnum::Laboratory) {
        return;
    }
    Mediator().AnalyticsDispatcher(15, AnalyticsTutorialSteps::menu1);
    Mediator().EnableInputBlocker();
    _gameModel->ActiveMainMenuSectionChanged.Remove(this, &TabletIntroductionScript::ClickOnAnalyzeButton);
    Input().DeactivateButtons();
    Mediator().StartRoutine(OnAnalyzeButton());
}

Routine TabletIntroductionScript::OnAnalyzeButton() {
    ScreenTarget shown;
    co_await ForTarget("Laboratory.List", shown);
    const Ref<LaboratoryListView> list = shown ? shown.Object->GetComponent<LaboratoryListView>() : nullptr;
    co_await NextFrame();
    if (!list || !list->laboratoryListLayoutGroup || list->laboratoryListLayoutGroup->Node().ChildCount() == 0) {
        ReportMissing(Mediator(), "laboratory card");
        co_return;
    }
    _laboratoryListElementView =
        list->laboratoryListLayoutGroup->Node().Children().front()->GetComponent<LaboratoryListElementView>();
    if (!_laboratoryListElementView || !_laboratoryListElementView->analysisButton) {
        ReportMissing(Mediator(), "laboratory card");
        co_return;
    }
    _laboratoryListElementView->ShowBuyoutPopup = false;
    _analyzeButton = _laboratoryListElementView->analysisButton;
    _labClueModel = _laboratoryListElementView->Data().As<ILaboratoryClueModel>();
    Overlay().PlaySpotLight(_laboratoryListElementView->Object());
    Overlay().PlayArrowAnimation(_analyzeButton->Object());
    Overlay().PlayScaleAnimation(_analyzeButton->Object());
    if (_laboratoryListElementView->instantText) {
        _analyzeTextCanvasGroup = GroupOf(_laboratoryListElementView->instantText->Object());
    }
    _analyzeButtonCanvasGroup = GroupOf(_analyzeButton->Object());
    if (_laboratoryListElementView->watchAd) {
        _watchAds = GroupOf(_laboratoryListElementView->watchAd->Object());
    }
    _analyzeButton->Interactable = true;
    Mediator().DisableInputBlocker();
    if (_labClueModel) {
        _labClueModel->State.Register(this, &TabletIntroductionScript::AnalyzeButtonClicked);
    }
}

void TabletIntroductionScript::AnalyzeButtonClicked() {
    Mediator().EnableInputBlocker();
    _labClueModel->State.Unregister(this, &TabletIntroductionScript::AnalyzeButtonClicked);
    Mediator().AnalyticsDispatcher(16, AnalyticsTutorialSteps::menu1);
    // While it runs, nothing on the card may skip the analysis.
    SetCardPartsAlpha(0, 0, 0);
    Overlay().HideSpotLight();
    Overlay().StopArrowAnimation();
    Overlay().StopScaleAnimation();
    _labClueModel->State.Register(this, &TabletIntroductionScript::ClickOnFinishAnalyze);
}

void TabletIntroductionScript::ClickOnFinishAnalyze() {
    _labClueModel->State.Unregister(this, &TabletIntroductionScript::ClickOnFinishAnalyze);
    Mediator().DisableInputBlocker();
    _labClueModel->State.Register(this, &TabletIntroductionScript::FinishAnalyzeClicked);
    SetCardPartsAlpha(1, 0, 1);
    if (_analyzeButton) {
        _analyzeButton->Interactable = true;
        Overlay().PlaySpotLight(_laboratoryListElementView->Object());
        Overlay().PlayArrowAnimation(_analyzeButton->Object());
        Overlay().PlayScaleAnimation(_analyzeButton->Object());
    }
}

void TabletIntroductionScript::FinishAnalyzeClicked() {
    _labClueModel->State.Unregister(this, &TabletIntroductionScript::FinishAnalyzeClicked);
    Mediator().EnableInputBlocker();
    Mediator().AnalyticsDispatcher(17, AnalyticsTutorialSteps::menu1);
    SetCardPartsAlpha(1, 1, 1);
    RemoveCardGroups();
    Overlay().HideSpotLight();
    Overlay().StopArrowAnimation();
    Overlay().StopScaleAnimation();
    Input().RestoreButtons();
    Mediator().NextSubState();
}

void TabletIntroductionScript::SetCardPartsAlpha(float analyzeButton, float instantText, float watchAd) const {
    for (const auto& [group, alpha] :
         {std::pair{_analyzeButtonCanvasGroup, analyzeButton}, std::pair{_analyzeTextCanvasGroup, instantText},
          std::pair{_watchAds, watchAd}}) {
        if (group) {
            group->Alpha = alpha;
        }
    }
}

void TabletIntroductionScript::RemoveCardGroups() {
    for (Ref<CanvasGroup>* group : {&_analyzeButtonCanvasGroup, &_analyzeTextCanvasGroup, &_watchAds}) {
        if (*group) {
            (*group)->Alpha = 1;
            (*group)->Destroy();
        }
        *group = {};
    }
}

// Step 3: the next task, and a suspect to question.

void SuspectIntroductionScript::Enter() {
    Mediator().NextSubState();
}

void SuspectIntroductionScript::Progress(SuspectIntroductionState subStep) {
    if (subStep == SuspectIntroductionState::None) {
        return;
    }
    LogSubStep(Mediator(), "SuspectProgress", subStep);
    switch (subStep) {
        case SuspectIntroductionState::TalkToSuspect:
            // The tracker's top row is still the finished analysis until the new tasks have been shown.
            Mediator().AwaitStartCondition({.ready = StartConditionReady::NewTasksShown},
                                           Action(this, [this] { Mediator().StartRoutine(TaskListTalkToSuspect()); }));
            break;
        case SuspectIntroductionState::SuspectSelector: GoToSuspectSelector(); break;
        case SuspectIntroductionState::Complete: Mediator().OnCompletedStep(Step()); break;
        case SuspectIntroductionState::None: break;
    }
}

Routine SuspectIntroductionScript::TaskListTalkToSuspect() {
    const Lesson lesson;
    co_await TeachFirstTask(&Mediator(), lesson);
    if (*lesson.tapped) {
        Mediator().NextSubState();
    }
}

void SuspectIntroductionScript::GoToSuspectSelector() {
    if (_gameModel->ActiveMainMenuSection() == MainMenuSectionEnum::Suspects) {
        SuspectScreen();
        return;
    }
    Mediator().DisableInputBlocker();
    _gameModel->ActiveMainMenuSectionChanged.Add(this, &SuspectIntroductionScript::OnSectionChanged);
}

void SuspectIntroductionScript::OnSectionChanged(MainMenuSectionEnum section) {
    if (section == MainMenuSectionEnum::Suspects) {
        _gameModel->ActiveMainMenuSectionChanged.Remove(this, &SuspectIntroductionScript::OnSectionChanged);
        SuspectScreen();
    }
}

void SuspectIntroductionScript::SuspectScreen() {
    Mediator().EnableInputBlocker();
    const ScreenTargets& targets = ScreenTargets::Current();
    _talk = targets.Find("Suspects.Card0.Talk");
    const Ref<Button> talk = _talk ? _talk.Object->GetComponent<Button>() : Ref<Button>();
    if (!talk) {
        ReportMissing(Mediator(), "suspect card (Suspects.Card0.Talk)");
        return;
    }
    Input().DeactivateButtons();
    // The portrait that the dialog speaks of, and the button that it names.
    Overlay().PlaySpotLight(std::vector{targets.Find("Suspects.Card0").Object, _talk.Object});
    Overlay().PlayArrowAnimation(_talk.Object);
    Overlay().PlayScaleAnimation(_talk.Object);
    Overlay().ShowDialog(Action(this, &SuspectIntroductionScript::ActiveTalkSuspectButton));
}

void SuspectIntroductionScript::ActiveTalkSuspectButton() {
    if (const Ref<Button> talk = _talk ? _talk.Object->GetComponent<Button>() : Ref<Button>()) {
        talk->OnClick.AddOnce(this, &SuspectIntroductionScript::SuspectScreenTransitionOut);
    }
    _talk.SetHeld(false);
    Mediator().DisableInputBlocker();
}

void SuspectIntroductionScript::SuspectScreenTransitionOut() {
    Mediator().EnableInputBlocker();
    Overlay().HideSpotLight();
    Overlay().StopArrowAnimation();
    Overlay().StopScaleAnimation();
    Overlay().HideDialog(Action(this, &SuspectIntroductionScript::TalkToSuspectCompleted));
}

void SuspectIntroductionScript::TalkToSuspectCompleted() {
    Input().RestoreButtons();
    Mediator().NextSubState();
}

}  // namespace tarnwick
