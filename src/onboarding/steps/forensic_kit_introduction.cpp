#include "onboarding/steps/second_crime_scene.h"

#include "case/case_enums.h"
#include "case/dialogs/dialog_signals.h"
#include "case/model/evidence_model_interfaces.h"
#include "case/model/game_model.h"
#include "engine/render/image.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/layout/layout_group.h"
#include "frame/native/device_info.h"
#include "investigation/crime_scenes/crime_scene_card.h"
#include "investigation/crime_scenes/crime_scene_section.h"
#include "investigation/forensic_kit/forensic_kit.h"
#include "minigames/frame/play_model.h"
#include "minigames/frame/play_signals.h"
#include "onboarding/onboarding_mediator.h"
#include "onboarding/onboarding_view.h"
#include "onboarding/steps/sub_step_log.h"
#include "signals/analytics_signals.h"
#include "signals/investigation_signals.h"
#include "ui_kit/pause_signals.h"
#include "ui_kit/zoom/zoom_service_interface.h"

namespace tarnwick {

// Step 5: the forensic kit.

void ForensicKitIntroductionScript::Enter() {
    Mediator().NextSubState();
}

void ForensicKitIntroductionScript::Progress(ForensicKitIntroductionState subStep) {
    if (subStep == ForensicKitIntroductionState::None) {
        return;
    }
    LogSubStep(Mediator(), "ForensicKitProgress", subStep);
    switch (subStep) {
        case ForensicKitIntroductionState::TaskListForensicKit:
            Mediator().AwaitStartCondition({.ready = StartConditionReady::NewTasksShown,
                                            .afterCutscene = FunnelPoint{26, AnalyticsTutorialSteps::menu2}},
                                           Action(this, [this] { Mediator().StartRoutine(TaskListForensicKit()); }));
            break;
        case ForensicKitIntroductionState::ClickOnForensicKitElement: GoToForensicKit(); break;
        case ForensicKitIntroductionState::ExamineForensicKitElement:
            Mediator().StartRoutine(ExamineForensicClueCoroutine());
            break;
        case ForensicKitIntroductionState::Complete: Mediator().OnCompletedStep(Step()); break;
        case ForensicKitIntroductionState::None: break;
    }
}

void ForensicKitIntroductionScript::OnRemove() {
    if (_forensicClue) {
        _forensicClue->State.Unregister(this, &ForensicKitIntroductionScript::PlayForensicKitMinigameButtonClicked);
    }
}

Routine ForensicKitIntroductionScript::TaskListForensicKit() {
    const Lesson lesson;
    co_await TeachFirstTask(&Mediator(), lesson);
    if (*lesson.tapped) {
        Mediator().AnalyticsDispatcher(27, AnalyticsTutorialSteps::menu2);
        Mediator().NextSubState();
    }
}

void ForensicKitIntroductionScript::GoToForensicKit() {
    if (_gameModel->ActiveMainMenuSection() == MainMenuSectionEnum::ForensicKit) {
        Mediator().StartRoutine(ClickOnForensicKitElement());
        return;
    }
    Mediator().DisableInputBlocker();
    _gameModel->ActiveMainMenuSectionChanged.Add(this, &ForensicKitIntroductionScript::OnSectionChanged);
}

void ForensicKitIntroductionScript::OnSectionChanged(MainMenuSectionEnum section) {
    if (section == MainMenuSectionEnum::ForensicKit) {
        _gameModel->ActiveMainMenuSectionChanged.Remove(this, &ForensicKitIntroductionScript::OnSectionChanged);
        Mediator().StartRoutine(ClickOnForensicKitElement());
    }
}

Routine ForensicKitIntroductionScript::ClickOnForensicKitElement() {
    Mediator().EnableInputBlocker();
    Input().DeactivateButtons();
    ScreenTarget shown;
    co_await ForTarget("ForensicKit.List", shown);
    const Ref<ForensicKitListView> list = shown ? shown.Object->GetComponent<ForensicKitListView>() : nullptr;
    co_await NextFrame();
    if (list && list->ForensicKitListLayoutGroup && list->ForensicKitListLayoutGroup->Node().ChildCount() > 0) {
        _forensicKitElement =
            list->ForensicKitListLayoutGroup->Node().Children().front()->GetComponent<ForensicKitListElementView>();
    }
    if (!_forensicKitElement || !_forensicKitElement->analysisButton) {
        Input().RestoreButtons();
        ReportMissing(Mediator(), "card in the forensic kit");
        co_return;
    }
    const Ref<Button>& examine = _forensicKitElement->analysisButton;
    Overlay().PlaySpotLight(_forensicKitElement->Object());
    Overlay().PlayArrowAnimation(examine->Object());
    Overlay().PlayScaleAnimation(examine->Object());
    Overlay().ShowDialog();
    examine->Interactable = true;
    if ((_forensicClue = _forensicKitElement->Data().As<IForensicsClueModel>())) {
        _forensicClue->State.Register(this, &ForensicKitIntroductionScript::PlayForensicKitMinigameButtonClicked);
    }
    Mediator().DisableInputBlocker();
}

void ForensicKitIntroductionScript::PlayForensicKitMinigameButtonClicked() {
    _forensicClue->State.Unregister(this, &ForensicKitIntroductionScript::PlayForensicKitMinigameButtonClicked);
    Mediator().EnableInputBlocker();
    Mediator().AnalyticsDispatcher(28, AnalyticsTutorialSteps::menu2);
    StopPointing(Mediator());
    Overlay().HideDialog();
    // Restored exactly, the case screen's buttons would otherwise stay off after the examination.
    Input().RestoreButtons();
    Mediator().NextSubState();
}

Routine ForensicKitIntroductionScript::ExamineForensicClueCoroutine() {
    co_await Seconds(0.3F);
    Mediator().DisableInputBlocker();
    _hideDialogViewCompletedSignal->AddOnce(this, &ForensicKitIntroductionScript::OnCompleteMinigame);
}

void ForensicKitIntroductionScript::OnCompleteMinigame() {
    Mediator().DisableInputBlocker();
    Mediator().NextSubState();
}

}  // namespace tarnwick
