/*
 * Runs two tutorial steps: the tablet with one laboratory analysis, then the questioning of a
 * suspect. For each sub-step `Progress` starts a routine on the mediator or completes the step; a
 * routine waits for its screen and its tap, then asks for the next sub-step. The analysis is
 * shared between a routine and a listener: `OnAnalysisStateChanged` counts the clue's state
 * changes and does what must happen in the same frame, while `AnalyzeInLaboratory` waits on that
 * count and does the rest. Whatever the analysis holds or registers must also be undone in
 * `OnRemove`, because the script may go before the routine ends.
 */
#include "onboarding/steps/tablet_and_suspect.h"

#include <vector>

#include "case/case_enums.h"
#include "case/model/evidence_model_interfaces.h"
#include "case/model/game_model.h"
#include "engine/render/canvas_group.h"
#include "engine/render/image.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "frame/views/base_view.h"
#include "onboarding/onboarding_mediator.h"
#include "onboarding/onboarding_view.h"
#include "onboarding/steps/first_crime_scene.h"
#include "onboarding/steps/step_helpers.h"
#include "onboarding/steps/sub_step_log.h"

namespace tarnwick {

namespace {

/// The canvas group of an object, added for the tutorial when the object has none.
Ref<CanvasGroup> GroupOf(const Ref<SceneObject>& object) {
    // An empty object gives an empty group, which `SetCardPartsAlpha` and `RemoveCardGroups` skip.
    if (!object) {
        return {};
    }
    const auto existing = object->GetComponent<CanvasGroup>();
    return existing ? existing : object->AddComponent<CanvasGroup>();
}

}  // namespace

// Step 2: the tablet, its first task and an analysis.

void TabletIntroductionScript::Enter() {
    // `Progress` does nothing for `None`, so moving on at once is what brings up the first lesson.
    Mediator().NextSubState();
}

void TabletIntroductionScript::Progress(TabletIntroductionState subStep) {
    // Returns before the log call, so the resting state leaves no line in the log.
    if (subStep == TabletIntroductionState::None) {
        return;
    }
    LogSubStep(Mediator(), "TabletProgress", subStep);
    switch (subStep) {
        case TabletIntroductionState::TabletIntroduction:
            Mediator().AwaitStartCondition({.ready = StartConditionReady::NewTasksShown,
                                            .untilCutsceneCompleted = true,
                                            .afterCutscene = FunnelPoint{13, AnalyticsTutorialSteps::menu1}},
                                           Action(this, [this] { Mediator().StartRoutine(Tablet()); }));
            break;
        case TabletIntroductionState::TaskListIntroduction: Mediator().StartRoutine(TaskListIntroduction()); break;
        case TabletIntroductionState::ClickOnAnalyzeButton: Mediator().StartRoutine(AnalyzeInLaboratory()); break;
        // No lesson belongs to `Complete`; reaching it reports the whole step as done.
        case TabletIntroductionState::Complete: Mediator().OnCompletedStep(Step()); break;
        case TabletIntroductionState::None: break;
    }
}

void TabletIntroductionScript::OnRemove() {
    // The clue model is empty until the laboratory card has been found. Once it is set, the
    // listener has to come off here, or a later change of the clue would call into a script that
    // is gone.
    if (_labClueModel) {
        _labClueModel->State.Unregister(this, &TabletIntroductionScript::OnAnalysisStateChanged);
    }
    // This is the only place that ends the hold set in `AnalyzeInLaboratory`, so the buyout stays
    // held through the rest of the step even after the result is collected.
    _buyout.SetHeld(false);
    RemoveCardGroups();
}

Routine TabletIntroductionScript::Tablet() {
    // The first step's script has its own hold on the economy bar, so the release has to go
    // through that script. The cast gives null when the mediator has no such script, and the
    // release is then skipped.
    if (auto* firstScene =
            dynamic_cast<FirstCrimeSceneScript*>(Mediator().Script(TutorialSteps::HOGSceneIntroduction))) {
        firstScene->ReleaseEconomyBar();
    }
    Input().DeactivateButtons();
    const auto character = Mediator().View().characterImage;
    // Without a character image the list is empty, and `Tell` shows its dialog with no light.
    co_await Tell(&Mediator(), character ? std::vector{character->Object()} : std::vector<Ref<SceneObject>>{});
    Mediator().AnalyticsDispatcher(14, AnalyticsTutorialSteps::menu1);
    // `Tell` ends with input blocked, so it is opened here, and the buttons switched off above are
    // put back before the next sub-step needs them.
    Mediator().DisableInputBlocker();
    Input().RestoreButtons();
    Mediator().NextSubState();
}

Routine TabletIntroductionScript::TaskListIntroduction() {
    const Lesson lesson{.dialog = true};
    co_await TeachFirstTask(&Mediator(), lesson);
    // `TeachFirstTask` works on its own copy of the lesson, but the copies share the `tapped`
    // pointer, so a tap noted there is seen here. False means that the control was missing or went
    // before its tap; the script then stays on this sub-step.
    if (*lesson.tapped) {
        // The lesson ends with input blocked, and the player needs it to get to the laboratory,
        // which the next sub-step waits for.
        Mediator().DisableInputBlocker();
        Mediator().NextSubState();
    }
}

Routine TabletIntroductionScript::AnalyzeInLaboratory() {
    co_await ForSection(&Mediator(), &*_gameModel, MainMenuSectionEnum::Laboratory);
    Mediator().AnalyticsDispatcher(15, AnalyticsTutorialSteps::menu1);
    // Blocked only once the laboratory is open, since the player has to get there first. It stays
    // blocked while the card is looked up and prepared, so no tap can start the analysis early.
    Mediator().EnableInputBlocker();
    Input().DeactivateButtons();
    co_await ForTarget("Laboratory.Card0", _card);
    co_await NextFrame();
    const ScreenTargets& targets = ScreenTargets::Current();
    const ScreenTarget analyse = targets.Find("Laboratory.Card0.Analyse");
    _analyzeButton = analyse ? analyse.Object->GetComponent<Button>() : Ref<Button>();
    const Ref<BaseView> card = _card ? _card.Object->GetComponent<BaseView>() : Ref<BaseView>();
    _buyout = targets.Find("Laboratory.Card0.Buyout");
    // A wait that timed out ends here too: after 10 seconds `_card` is still empty, so `card` is
    // empty as well. The buyout is required like the others, because the analysis must not be
    // offered without holding it.
    if (!_analyzeButton || !card || !_buyout) {
        ReportMissing(Mediator(), "laboratory card (Laboratory.Card0, .Analyse and .Buyout)");
        co_return;
    }
    // Held before `PointAtAnalysis` lets the button take a tap.
    _buyout.SetHeld(true);
    _labClueModel = card->Data().As<ILaboratoryClueModel>();
    PointAtAnalysis();
    // This part and the one for the ad are optional. When a target is absent its group stays
    // empty. The groups are made before input opens, because the first state change already sets
    // their alpha.
    if (const ScreenTarget instant = targets.Find("Laboratory.Card0.Instant")) {
        _analyzeTextCanvasGroup = GroupOf(instant.Object);
    }
    _analyzeButtonCanvasGroup = GroupOf(_analyzeButton->Object());
    if (const ScreenTarget watchAd = targets.Find("Laboratory.Card0.WatchAd")) {
        _watchAds = GroupOf(watchAd.Object);
    }
    // Nothing suspends the routine between this line and `Register`, so the tap that starts the
    // analysis finds the listener in place.
    Mediator().DisableInputBlocker();
    if (!_labClueModel) {
        co_return;
    }
    // Set back before registering, so the count covers just the changes heard from this offer on.
    _analysisChanges = 0;
    _labClueModel->State.Register(this, &TabletIntroductionScript::OnAnalysisStateChanged);
    // Compares with `>=` because the count can move on between two checks: if it goes from 1 to 3
    // before the routine looks again, the waits for 2 and for 3 both still end. `times` is
    // captured by value, as the condition outlives this call.
    const auto changed = [this](int times) { return Until([this, times] { return _analysisChanges >= times; }); };

    // The analysis has started.
    co_await changed(1);
    Mediator().AnalyticsDispatcher(16, AnalyticsTutorialSteps::menu1);
    StopPointing(Mediator());

    // It is done, and the same button collects its result.
    co_await changed(2);
    // Ends the block that the listener set at the first change, since collecting the result takes
    // another tap.
    Mediator().DisableInputBlocker();
    // The card may have gone during the wait, and `PointAtAnalysis` uses the button without a
    // check.
    if (_analyzeButton) {
        PointAtAnalysis();
    }

    // Collected.
    co_await changed(3);
    _labClueModel->State.Unregister(this, &TabletIntroductionScript::OnAnalysisStateChanged);
    Mediator().AnalyticsDispatcher(17, AnalyticsTutorialSteps::menu1);
    SetCardPartsAlpha(1, 1, 1);
    RemoveCardGroups();
    StopPointing(Mediator());
    Input().RestoreButtons();
    Mediator().NextSubState();
}

// Each call counts one change: 1 is the start, 2 the finished analysis, 3 the collection. Funnel
// points, light and arrow can wait for the routine, so they are left to it.
void TabletIntroductionScript::OnAnalysisStateChanged() {
    // Within the change itself: a frame later the card would already show, and take a tap on, what skips the
    // analysis.
    switch (++_analysisChanges) {
        // Alpha only takes the parts out of sight; the blocker is what keeps taps off them.
        case 1:
            Mediator().EnableInputBlocker();
            SetCardPartsAlpha(0, 0, 0);
            break;
        case 2: SetCardPartsAlpha(1, 0, 1); break;
        case 3: Mediator().EnableInputBlocker(); break;
        default: break;
    }
}

void TabletIntroductionScript::PointAtAnalysis() const {
    // `DeactivateButtons` has switched the screen's buttons off, so this one is switched on by
    // itself. The button must not be empty; both callers check that first.
    _analyzeButton->Interactable = true;
    Overlay().PlaySpotLight(_card.Object);
    Overlay().PlayArrowAnimation(_analyzeButton->Object());
    Overlay().PlayScaleAnimation(_analyzeButton->Object());
}

void TabletIntroductionScript::SetCardPartsAlpha(float analyzeButton, float instantText, float watchAd) const {
    // Pairs each group with its alpha: (1, 0, 1) shows the button and the ad part and leaves the
    // instant text unseen. Parts that the card lacks are passed over.
    for (const auto& [group, alpha] :
         {std::pair{_analyzeButtonCanvasGroup, analyzeButton}, std::pair{_analyzeTextCanvasGroup, instantText},
          std::pair{_watchAds, watchAd}}) {
        if (group) {
            group->Alpha = alpha;
        }
    }
}

// Called at the end of the lesson and again from `OnRemove`. Emptying each reference makes the
// second call do nothing.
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
        case SuspectIntroductionState::SuspectSelector: Mediator().StartRoutine(SuspectScreen()); break;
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

Routine SuspectIntroductionScript::SuspectScreen() {
    co_await ForSection(&Mediator(), &*_gameModel, MainMenuSectionEnum::Suspects);
    const ScreenTargets& targets = ScreenTargets::Current();
    // Looked up once, without the wait of `ForTarget`. If the card is missing, `tap` stays empty,
    // and `Teach` reports it under the name in `what`.
    const ScreenTarget talk = targets.Find("Suspects.Card0.Talk");
    // The portrait that the dialog speaks of, and the button that it names. The photograph alone is lit: a light
    // round the whole card, which reaches nearly to the top of a wide screen, would take in the economy bar.
    const Lesson lesson{.lit = {targets.Find("Suspects.Card0.Photo").Object},
                        .alsoLit = {talk.Object},
                        .tap = talk ? talk.Object->GetComponent<Button>() : Ref<Button>(),
                        .what = "suspect card (Suspects.Card0.Talk)",
                        .dialog = true};
    // The dialog names the scarf, which the culprit's traits show beside the portrait's.
    Overlay().KeepDialogOff("Suspects.CulpritTraits");
    // Comes after the keep-off request, because `Teach` is what brings the dialog in.
    co_await Teach(&Mediator(), lesson);
    if (*lesson.tapped) {
        Mediator().NextSubState();
    }
}

}  // namespace tarnwick
