#include "onboarding/steps/accusation.h"

#include "case/case_enums.h"
#include "case/model/case_model_interface.h"
#include "case/model/game_model.h"
#include "case/model/story_model_interfaces.h"
#include "engine/animation/animator.h"
#include "engine/scene/world.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "engine/ui/layout/layout_group.h"
#include "investigation/suspects/suspect_card.h"
#include "investigation/suspects/suspect_list.h"
#include "investigation/suspects/suspect_section.h"
#include "investigation/traits/trait_list.h"
#include "investigation/traits/trait_list_element.h"
#include "localization/localization_manager_interfaces.h"
#include "onboarding/onboarding_mediator.h"
#include "onboarding/onboarding_view.h"
#include "onboarding/steps/step_helpers.h"
#include "onboarding/steps/sub_step_log.h"

namespace tarnwick {

namespace {

/// The text that stands in the bubble while it comes in to point at the next suspect.
constexpr const char* kNextSuspectKey = "CASE1_DIALOGUE_ONBOARDING14";

/// A part of a suspect's card, by the card's place in the list.
Ref<SceneObject> CardTarget(int index, std::string_view part = {}) {
    return ScreenTargets::Current().Find("Suspects.Card" + std::to_string(index) + std::string(part)).Object;
}

}  // namespace

void ArrestSuspectIntroductionScript::Enter() {
    Mediator().NextSubState();
}

void ArrestSuspectIntroductionScript::Progress(ArrestSuspectIntroductionState subStep) {
    using enum ArrestSuspectIntroductionState;
    if (subStep == None) {
        return;
    }
    LogSubStep(Mediator(), "ArrestSuspectProgress", subStep);
    switch (subStep) {
        case TaskListMakeTheArrest:
            Mediator().AwaitStartCondition({.ready = StartConditionReady::NewTasksShown},
                                           Action(this, [this] { Mediator().StartRoutine(TaskListAccusation()); }));
            break;
        case SuspectSelectorIntroduction: Mediator().StartRoutine(this->SuspectSelectorIntroduction()); break;
        case SelectSuspect: this->SelectSuspect(); break;
        case SuspectDetails: this->SuspectDetails(); break;
        case SelectSecondSuspect: this->SelectSecondSuspect(); break;
        case GloabalSuspectView: this->GloabalSuspectView(); break;
        case MakeTheArrest: this->MakeTheArrest(); break;
        case Complete: Mediator().OnCompletedStep(Step()); break;
        case None: break;
    }
}

void ArrestSuspectIntroductionScript::OnRemove() {
    ForgetCardListeners();
    SetHighlight(CaseTraits(), true, false);
    for (const Ref<SuspectView>& card : {_suspect, _secondSuspect}) {
        SetHighlight(TraitsOf(card), false, false);
    }
}

// TaskListMakeTheArrest

Routine ArrestSuspectIntroductionScript::TaskListAccusation() {
    const Lesson lesson;
    co_await TeachFirstTask(&Mediator(), lesson);
    if (*lesson.tapped) {
        Mediator().AnalyticsDispatcher(31, AnalyticsTutorialSteps::menu2);
        Mediator().NextSubState();
    }
}

// SuspectSelectorIntroduction

Routine ArrestSuspectIntroductionScript::SuspectSelectorIntroduction() {
    Mediator().EnableInputBlocker();
    ScreenTarget section;
    ScreenTarget list;
    ScreenTarget culprit;
    co_await ForTarget("Suspects.Section", section);
    co_await ForTarget("Suspects.List", list);
    co_await ForTarget("Suspects.Card" + std::to_string(kCulpritCard), culprit);
    _accusationAnimation = section ? section.Object->GetComponent<SuspectSectionView>() : nullptr;
    _suspectList = list ? list.Object->GetComponent<SuspectListView>() : nullptr;
    if (!_accusationAnimation || !_suspectList || !Card(kCulpritCard)) {
        ReportMissing(Mediator(), "suspects side by side");
        co_return;
    }
    co_await NextFrame();
    Input().DeactivateButtons();
    _suspect = Card(kCulpritCard);
    _secondSuspect = Card(kInnocentCard);
    SetShown(_suspect->interactButton, false);
    SetShown(_secondSuspect->interactButton, false);
    _caseTraitListElementViews = CaseTraits();
    SetInput(_caseTraitListElementViews, false);
    WaitForAnimationCompleted();
}

void ArrestSuspectIntroductionScript::WaitForAnimationCompleted() {
    Mediator().DisableInputBlocker();
    Overlay().PlaySpotLight(Mediator().View().Object());
    ShowDialogThenContinue(
        Mediator(), Action(this, &ArrestSuspectIntroductionScript::SuspectSelectorIntroductionStartTransitionOut));
}

void ArrestSuspectIntroductionScript::SuspectSelectorIntroductionStartTransitionOut() {
    Mediator().EnableInputBlocker();
    Mediator().AnalyticsDispatcher(32, AnalyticsTutorialSteps::menu2);
    Overlay().HideSpotLight();
    Overlay().HideDialog(
        Action(this, &ArrestSuspectIntroductionScript::SuspectSelectorIntroductionCompleteTransitionOut));
    DisableContinueButton(
        Mediator(), Action(this, &ArrestSuspectIntroductionScript::SuspectSelectorIntroductionStartTransitionOut));
}

void ArrestSuspectIntroductionScript::SuspectSelectorIntroductionCompleteTransitionOut() {
    Input().RestoreButtons();
    HideContinueContainer(Mediator());
    Mediator().NextSubState();
}

// SelectSuspect: the innocent's card opens.

void ArrestSuspectIntroductionScript::SelectSuspect() {
    Mediator().EnableInputBlocker();
    Input().DeactivateButtons();
    _suspect = Card(kInnocentCard);
    if (!_suspect || !_suspect->expandButton) {
        ReportMissing(Mediator(), "suspect card");
        return;
    }
    SetShown(_suspect->interactButton, false);
    Overlay().PlaySpotLight(CardTarget(kInnocentCard));
    Overlay().PlayArrowAnimation(CardTarget(kInnocentCard, ".Lens"));
    Overlay().ShowDialog(Action(this, &ArrestSuspectIntroductionScript::ActivateSuspectDetailsButton));
}

void ArrestSuspectIntroductionScript::ActivateSuspectDetailsButton() {
    _suspect->expandButton->OnClick.AddOnce(this, &ArrestSuspectIntroductionScript::SelectSuspectStartTransitionOut);
    _suspect->expandButton->OnClick.Add(this, &ArrestSuspectIntroductionScript::HightlightSuspectTraits);
    _suspect->expandButton->Interactable = true;
    Mediator().DisableInputBlocker();
}

void ArrestSuspectIntroductionScript::SelectSuspectStartTransitionOut() {
    Mediator().EnableInputBlocker();
    SetShown(_suspect->interactButton, false);
    Overlay().HideSpotLight();
    Overlay().StopArrowAnimation();
    Overlay().HideDialog(Action(this, &ArrestSuspectIntroductionScript::SelectSuspectCompleteTransitionOut));
}

void ArrestSuspectIntroductionScript::HightlightSuspectTraits() {
    HighlightCardTraits(_suspect);
    HighlightCardTraits(_secondSuspect);
}

void ArrestSuspectIntroductionScript::SelectSuspectCompleteTransitionOut() {
    Input().RestoreButtons();
    Mediator().NextSubState();
}

// SuspectDetails: the innocent's traits beside the culprit's.

void ArrestSuspectIntroductionScript::SuspectDetails() {
    Mediator().AnalyticsDispatcher(33, AnalyticsTutorialSteps::menu2);
    Input().DeactivateButtons();
    HighlightCardTraits(_suspect);
    SetHighlight(CaseTraits(), true, true);
    Mediator().DisableInputBlocker();
    // The dialog speaks of the culprit's traits, which it leaves in view.
    Overlay().KeepDialogOff("Suspects.CulpritTraits");
    ShowDialogThenContinue(Mediator(),
                           Action(this, &ArrestSuspectIntroductionScript::SuspectDetailsStartTransitionOut));
    Overlay().PlaySpotLight(Mediator().View().Object());
}

void ArrestSuspectIntroductionScript::SuspectDetailsStartTransitionOut() {
    DisableContinueButton(Mediator(), Action(this, &ArrestSuspectIntroductionScript::SuspectDetailsStartTransitionOut));
    Mediator().EnableInputBlocker();
    Overlay().HideDialog(Action(this, &ArrestSuspectIntroductionScript::SuspectDetailsCompleteTransitionOut));
    Overlay().HideSpotLight();
}

void ArrestSuspectIntroductionScript::SuspectDetailsCompleteTransitionOut() {
    Mediator().AnalyticsDispatcher(34, AnalyticsTutorialSteps::menu2);
    HideContinueContainer(Mediator());
    Input().RestoreButtons();
    Mediator().NextSubState();
}

// SelectSecondSuspect: on to the culprit's card, whose traits match.

void ArrestSuspectIntroductionScript::SelectSecondSuspect() {
    Mediator().EnableInputBlocker();
    Input().DeactivateButtons();
    _secondSuspect = Card(kCulpritCard);
    if (!_secondSuspect || !_suspectList || !_suspectList->rightButton) {
        ReportMissing(Mediator(), "next suspect");
        return;
    }
    SetShown(_secondSuspect->interactButton, false);
    if (_secondSuspect->expandButton) {
        _secondSuspect->expandButton->OnClick.Add(this, &ArrestSuspectIntroductionScript::HightlightSuspectTraits);
    }
    _button = _suspectList->rightButton;
    if (const auto text = Mediator().View().dialogText) {
        text->SetText(Mediator().Localization().GetString(kNextSuspectKey));
    }
    Overlay().PlaySpotLight(_button->Object());
    Overlay().PlayArrowAnimation(_button->Object());
    Overlay().ShowDialog(Action(this, &ArrestSuspectIntroductionScript::ActiveNextArrowSuspectButton));
}

void ArrestSuspectIntroductionScript::ActiveNextArrowSuspectButton() {
    Mediator().DisableInputBlocker();
    _button->Interactable = true;
    _button->OnClick.AddOnce(this, &ArrestSuspectIntroductionScript::SelectSecondSuspectStartTransitionOut);
}

void ArrestSuspectIntroductionScript::SelectSecondSuspectStartTransitionOut() {
    Mediator().EnableInputBlocker();
    SetInput(_suspectTraitListElementViews, true);
    _button->Interactable = false;
    Overlay().HideSpotLight();
    Overlay().StopArrowAnimation();
    Overlay().HideDialog(Action(this, &ArrestSuspectIntroductionScript::SelectSecondSuspectCompleteTransitionOut));
}

void ArrestSuspectIntroductionScript::SelectSecondSuspectCompleteTransitionOut() {
    Input().RestoreButtons();
    SecondSuspectDetails();
}

void ArrestSuspectIntroductionScript::SecondSuspectDetails() {
    Mediator().EnableInputBlocker();
    Input().DeactivateButtons();
    Mediator().AnalyticsDispatcher(35, AnalyticsTutorialSteps::menu2);
    _suspect = Card(kInnocentCard);
    if (_suspect) {
        SetShown(_suspect->interactButton, false);
    }
    HighlightCardTraits(_secondSuspect);
    SetHighlight(CaseTraits(), true, true);
    Mediator().DisableInputBlocker();
    Overlay().KeepDialogOff("Suspects.CulpritTraits");
    ShowDialogThenContinue(Mediator(),
                           Action(this, &ArrestSuspectIntroductionScript::SecondSuspectDetailsStartTransitionOut));
    Overlay().PlaySpotLight(Mediator().View().Object());
}

void ArrestSuspectIntroductionScript::SecondSuspectDetailsStartTransitionOut() {
    DisableContinueButton(Mediator(),
                          Action(this, &ArrestSuspectIntroductionScript::SecondSuspectDetailsStartTransitionOut));
    Mediator().EnableInputBlocker();
    Overlay().HideDialog(Action(this, &ArrestSuspectIntroductionScript::SecondSuspectDetailsCompleteTransitionOut));
    Overlay().HideSpotLight();
    Mediator().AnalyticsDispatcher(36, AnalyticsTutorialSteps::menu2);
}

void ArrestSuspectIntroductionScript::SecondSuspectDetailsCompleteTransitionOut() {
    HideContinueContainer(Mediator());
    if (_suspect) {
        SetShown(_suspect->interactButton, true);
    }
    Input().RestoreButtons();
    Mediator().NextSubState();
}

void ArrestSuspectIntroductionScript::SetShown(const Ref<Button>& button, bool shown) {
    if (button) {
        button->SetActive(shown);
    }
}

}  // namespace tarnwick
