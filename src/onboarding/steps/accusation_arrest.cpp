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

constexpr const char* kHighlightState = "Anim_Highlight_Trait";

void SetInteractable(const Ref<Button>& button, bool interactable) {
    if (button) {
        button->Interactable = interactable;
    }
}

}  // namespace

// GloabalSuspectView: back to the suspects side by side.

void ArrestSuspectIntroductionScript::GloabalSuspectView() {
    Mediator().EnableInputBlocker();
    Input().DeactivateButtons();
    _suspect = Card(kCulpritCard);
    if (!_suspect || !_suspect->contractButton) {
        ReportMissing(Mediator(), "suspect card");
        return;
    }
    Overlay().PlaySpotLight(_suspect->contractButton->Object());
    Overlay().PlayArrowAnimation(_suspect->contractButton->Object());
    Overlay().PlayScaleAnimation(_suspect->contractButton->Object());
    Overlay().ShowDialog(Action(this, &ArrestSuspectIntroductionScript::ActiveGlobalViewButton));
}

void ArrestSuspectIntroductionScript::ActiveGlobalViewButton() {
    _suspect->contractButton->OnClick.AddOnce(this,
                                              &ArrestSuspectIntroductionScript::GloabalSuspectViewStartTransitionOut);
    _suspect->contractButton->Interactable = true;
    Mediator().DisableInputBlocker();
}

void ArrestSuspectIntroductionScript::GloabalSuspectViewStartTransitionOut() {
    SetInput(_suspectTraitListElementViews, true);
    Mediator().AnalyticsDispatcher(37, AnalyticsTutorialSteps::menu2);
    Mediator().EnableInputBlocker();
    Overlay().HideSpotLight();
    Overlay().StopArrowAnimation();
    Overlay().StopScaleAnimation();
    Overlay().HideDialog(Action(this, &ArrestSuspectIntroductionScript::GloabalSuspectViewCompleteTransitionOut));
}

void ArrestSuspectIntroductionScript::GloabalSuspectViewCompleteTransitionOut() {
    Input().RestoreButtons();
    Mediator().NextSubState();
}

// MakeTheArrest

void ArrestSuspectIntroductionScript::MakeTheArrest() {
    Input().DeactivateButtons();
    Mediator().DisableInputBlocker();
    Overlay().PlaySpotLight(Mediator().View().Object());
    ShowDialogThenContinue(Mediator(), Action(this, &ArrestSuspectIntroductionScript::MakeTheArrestStartTransitionOut));
}

void ArrestSuspectIntroductionScript::MakeTheArrestStartTransitionOut() {
    Mediator().AnalyticsDispatcher(38, AnalyticsTutorialSteps::menu2);
    Mediator().EnableInputBlocker();
    DisableContinueButton(Mediator(), Action(this, &ArrestSuspectIntroductionScript::MakeTheArrestStartTransitionOut));
    Overlay().HideSpotLight();
    Overlay().HideDialog(Action(this, &ArrestSuspectIntroductionScript::MakeTheArrestCompleteTransitionOut));
}

void ArrestSuspectIntroductionScript::MakeTheArrestCompleteTransitionOut() {
    HideContinueContainer(Mediator());
    SetInteractable(Mediator().View().continueButton, false);
    if (_accusationAnimation) {
        _accusationAnimation->ShowAccusation();
    }
    _suspect = Card(kCulpritCard);
    _secondSuspect = Card(kInnocentCard);
    if (!_suspect || !_secondSuspect || !_suspect->interactButton || !_secondSuspect->interactButton) {
        ReportMissing(Mediator(), "suspect card");
        return;
    }
    _culprit = _suspect->Data().As<ISuspectModel>();
    SetShown(_suspect->interactButton, true);
    SetInteractable(_suspect->interactButton, true);
    SetInteractable(_suspect->expandButton, true);
    if (_suspect->expandButton) {
        _suspect->expandButton->OnClick.AddOnce(this, &ArrestSuspectIntroductionScript::Detail);
    }
    // The arrest is the culprit's accusation going through, not the press: too few stars refuse it, and the
    // player may then leave to earn more and accuse again from a card made anew.
    if (_culprit) {
        _culprit->State.Register(this, &ArrestSuspectIntroductionScript::OnCulpritStateChanged);
    }
    _gameModel->ActiveMainMenuSectionChanged.Add(this, &ArrestSuspectIntroductionScript::OnSectionChanged);

    SetShown(_secondSuspect->interactButton, true);
    _secondSuspect->interactButton->OnClick.AddOnce(this, &ArrestSuspectIntroductionScript::AccusationInnoncent);
    if (_secondSuspect->expandButton) {
        _secondSuspect->expandButton->OnClick.AddOnce(this, &ArrestSuspectIntroductionScript::Detail);
    }
    SetInteractable(_secondSuspect->interactButton, true);
    SetInteractable(_secondSuspect->expandButton, true);

    SetInput(TraitsOf(_secondSuspect), true);
    SetInput(TraitsOf(_suspect), true);
    SetInput(CaseTraits(), true);
    Overlay().PlaySpotLight(_suspect->suspectPictureTransform);
    Overlay().SecondSpotlight(_secondSuspect->suspectPictureTransform);
    Mediator().DisableInputBlocker();
}

void ArrestSuspectIntroductionScript::Detail() {
    for (const Ref<SuspectView>& card : {_suspect, _secondSuspect}) {
        if (card && card->expandButton) {
            card->expandButton->OnClick.Remove(this, &ArrestSuspectIntroductionScript::Detail);
        }
    }
    Overlay().HideSpotLight();
    Overlay().HideSecondSpotLight();
}

void ArrestSuspectIntroductionScript::OnSectionChanged(MainMenuSectionEnum section) {
    if (section == MainMenuSectionEnum::Suspects) {
        return;
    }
    // Sent off to earn stars: the spotlights would stand over another section, and its controls must work.
    _gameModel->ActiveMainMenuSectionChanged.Remove(this, &ArrestSuspectIntroductionScript::OnSectionChanged);
    Overlay().HideSpotLight();
    Overlay().HideSecondSpotLight();
    Overlay().StopArrowAnimation();
    Overlay().HideDialog();
    Input().RestoreButtons();
}

void ArrestSuspectIntroductionScript::OnCulpritStateChanged() {
    if (_culprit->StateValue() == CaseComponentState::Completed) {
        _culprit->State.Unregister(this, &ArrestSuspectIntroductionScript::OnCulpritStateChanged);
        AccusationComplete();
    }
}

void ArrestSuspectIntroductionScript::AccusationComplete() {
    for (const Ref<SuspectView>& card : {_suspect, _secondSuspect}) {
        SetHighlight(TraitsOf(card), false, false);
    }
    SetHighlight(CaseTraits(), true, false);
    Mediator().AnalyticsDispatcher(41, AnalyticsTutorialSteps::menu2);
    ForgetCardListeners();
    Mediator().EnableInputBlocker();
    Overlay().HideSpotLight();
    Overlay().HideSecondSpotLight();
    Mediator().RestoreTrackerCloseButtons(false);
    Input().RestoreButtons();
    _caseModel = Mediator().CaseModel();
    if (!_caseModel || _caseModel->StateValue() == CaseComponentState::Completed) {
        Mediator().NextSubState();
        return;
    }
    _caseModel->State.Register(this, &ArrestSuspectIntroductionScript::WaitForCaseCompleted);
}

void ArrestSuspectIntroductionScript::WaitForCaseCompleted() {
    _caseModel->State.Unregister(this, &ArrestSuspectIntroductionScript::WaitForCaseCompleted);
    Mediator().NextSubState();
}

void ArrestSuspectIntroductionScript::AccusationInnoncent() {
    Mediator().AnalyticsDispatcher(39, AnalyticsTutorialSteps::menu2incorrect);
    Overlay().HideSpotLight(Action(this, &ArrestSuspectIntroductionScript::AccusationInnocentComplete));
    Overlay().HideSecondSpotLight();
    Input().DeactivateButtons();
}

void ArrestSuspectIntroductionScript::AccusationInnocentComplete() {
    Overlay().ShowDialog(Action(this, &ArrestSuspectIntroductionScript::ActiveNextSuspectAccusation));
    if (_secondSuspect->contractButton) {
        Overlay().PlayArrowAnimation(_secondSuspect->contractButton->Object());
        Overlay().PlaySpotLight(_secondSuspect->contractButton->Object());
    }
}

void ArrestSuspectIntroductionScript::ActiveNextSuspectAccusation() {
    // An accusation made from the overview leaves no card open to close, so there is nothing to go back from.
    if (!_secondSuspect->contractButton || !_secondSuspect->contractButton->Node().IsActiveInHierarchy()) {
        RetryAccusation();
        return;
    }
    _secondSuspect->contractButton->OnClick.AddOnce(this, &ArrestSuspectIntroductionScript::RetryAccusation);
    _secondSuspect->contractButton->Interactable = true;
    Mediator().DisableInputBlocker();
}

void ArrestSuspectIntroductionScript::RetryAccusation() {
    Mediator().AnalyticsDispatcher(40, AnalyticsTutorialSteps::menu2incorrect);
    if (_secondSuspect->contractButton) {
        _secondSuspect->contractButton->OnClick.Remove(this, &ArrestSuspectIntroductionScript::RetryAccusation);
    }
    Input().DeactivateButtons();
    Overlay().HideDialog();
    Overlay().HideSpotLight();
    Overlay().StopArrowAnimation();
    SetInteractable(_suspect->interactButton, true);
    SetInteractable(_secondSuspect->interactButton, false);
    Overlay().PlaySpotLight(_suspect->suspectPictureTransform);
    Mediator().DisableInputBlocker();
}

Ref<SuspectView> ArrestSuspectIntroductionScript::Card(int index) const {
    if (!_suspectList || !_suspectList->suspectListLayoutGroup) {
        return {};
    }
    int position = 0;
    for (const Ref<SceneObject>& child : _suspectList->suspectListLayoutGroup->Node().Children()) {
        if (const auto card = child->GetComponent<SuspectView>()) {
            if (position++ == index) {
                return card;
            }
        }
    }
    return {};
}

ArrestSuspectIntroductionScript::TraitElements ArrestSuspectIntroductionScript::CaseTraits() const {
    if (!_accusationAnimation || !_accusationAnimation->suspectTraitListView) {
        return {};
    }
    return _accusationAnimation->suspectTraitListView->SuspectTraitListElementViews;
}

ArrestSuspectIntroductionScript::TraitElements ArrestSuspectIntroductionScript::TraitsOf(const Ref<SuspectView>& card) {
    if (!card || !card->suspectTraitListView) {
        return {};
    }
    return card->suspectTraitListView->SuspectTraitListElementViews;
}

void ArrestSuspectIntroductionScript::SetInput(const TraitElements& traits, bool enabled) {
    for (const Ref<SuspectTraitListElementView>& trait : traits) {
        if (trait && trait->CastedData()) {
            trait->EnableInput = enabled;
        }
    }
}

void ArrestSuspectIntroductionScript::SetHighlight(const TraitElements& traits, bool isCulpritTrait, bool on) {
    for (const Ref<SuspectTraitListElementView>& trait : traits) {
        if (!trait || !trait->CastedData()) {
            continue;
        }
        const Ref<SceneObject> holder = isCulpritTrait ? trait->Node().Find("Highlight") : trait->Object();
        const auto animator = holder ? holder->GetComponent<Animator>() : Ref<Animator>();
        if (!animator) {
            continue;
        }
        animator->SetBool("Stop", !on);
        if (on) {
            animator->Play(kHighlightState, 0);
        }
    }
}

void ArrestSuspectIntroductionScript::HighlightCardTraits(const Ref<SuspectView>& card) {
    _suspectTraitListElementViews = TraitsOf(card);
    SetInput(_suspectTraitListElementViews, false);
    SetHighlight(_suspectTraitListElementViews, false, true);
}

void ArrestSuspectIntroductionScript::ForgetCardListeners() {
    for (const Ref<SuspectView>& card : {_suspect, _secondSuspect}) {
        if (!card) {
            continue;
        }
        for (const Ref<Button>& button : {card->interactButton, card->expandButton, card->contractButton}) {
            if (button) {
                button->OnClick.RemoveAll(this);
            }
        }
    }
    if (_culprit) {
        _culprit->State.Unregister(this, &ArrestSuspectIntroductionScript::OnCulpritStateChanged);
    }
    _gameModel->ActiveMainMenuSectionChanged.Remove(this, &ArrestSuspectIntroductionScript::OnSectionChanged);
}

}  // namespace tarnwick
