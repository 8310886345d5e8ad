/*
 * Takes the player back to the suspects side by side and then through the accusation itself.
 * MakeTheArrest announces it, lets LetTheArrestBeMade open both cards to input, and waits on the
 * culprit's state in the case model. Meanwhile clicks and section changes are answered by
 * listeners, and accusing the innocent starts ExplainWrongAccusation as a second routine beside
 * the waiting one. Both routines read _suspect as the culprit and _secondSuspect as the innocent,
 * so neither may change while the arrest is open.
 */
#include "onboarding/steps/accusation.h"

#include "case/case_enums.h"
#include "case/model/case_model_interface.h"
#include "case/model/game_model.h"
#include "case/model/story_model_interfaces.h"
#include "engine/engine.h"
#include "engine/render/canvas_group.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "onboarding/onboarding_mediator.h"
#include "onboarding/onboarding_view.h"
#include "onboarding/steps/step_helpers.h"
#include "signals/investigation_signals.h"

namespace tarnwick {

Routine ArrestSuspectIntroductionScript::GloabalSuspectView() {
    Mediator().EnableInputBlocker();
    _suspect = kCulpritCard;
    const Lesson lesson{
        .tap = CardButton(_suspect, ".Close"), .what = "suspect card (Suspects.Card1.Close)", .dialog = true};
    co_await Teach(&Mediator(), lesson);
    if (*lesson.tapped) {
        // The culprit's traits were held last, by SelectSecondSuspect, so _stillTraits is 1 here
        // and this ends that hold.
        Card(_stillTraits, ".Traits").SetHeld(false);
        Mediator().AnalyticsDispatcher(37, AnalyticsTutorialSteps::menu2);
        Mediator().NextSubState();
    }
}

// The order matters: the banner has to be gone before the dialog speaks, and the cards open to
// input only after the dialog. _caseModel is filled by LetTheArrestBeMade, so the culprit can be
// asked for only once that has returned true.
Routine ArrestSuspectIntroductionScript::MakeTheArrest() {
    Input().DeactivateButtons();
    co_await AnnounceAccusation();
    KeepDialogOffSuspects();
    co_await Tell(&Mediator(), {Mediator().View().Object()});
    Mediator().AnalyticsDispatcher(38, AnalyticsTutorialSteps::menu2);
    if (!LetTheArrestBeMade()) {
        co_return;
    }
    // The arrest is the culprit's accusation going through, not the press: too few stars refuse it, and the
    // player may then leave to earn more and accuse again from a card made anew.
    const std::shared_ptr<ISuspectModel> culprit = _caseModel->GetCulprit();
    if (!culprit) {
        co_return;
    }
    // The lambda holds its own shared pointer, so the model lives as long as the wait. A wrong
    // accusation leaves this wait running, and the explanation needs no way to report back.
    co_await Until([culprit] { return culprit->StateValue() == CaseComponentState::Completed; });

    for (const int card : {_suspect, _secondSuspect}) {
        Highlight(Card(card, ".Traits"), false);
    }
    Highlight(ScreenTargets::Current().Find("Suspects.CulpritTraits"), false);
    Mediator().AnalyticsDispatcher(41, AnalyticsTutorialSteps::menu2);
    // Drops the section listener too, so that leaving the suspects from here on no longer hides
    // the overlay or restores the buttons.
    ForgetCardListeners();
    Mediator().EnableInputBlocker();
    Overlay().HideSpotLight();
    Overlay().HideSecondSpotLight();
    Mediator().RestoreTrackerCloseButtons(false);
    Input().RestoreButtons();
    // The case closes after its culprit's arrest; the step goes on at its next change.
    const std::shared_ptr<ICaseModel> caseModel = Mediator().CaseModel();
    // A case that is already completed is not waited for, since its state might not change again.
    // Otherwise the state is stored once in was, when the lambda is made, and the first different
    // value ends the wait.
    if (caseModel && caseModel->StateValue() != CaseComponentState::Completed) {
        co_await Until([caseModel, was = caseModel->StateValue()] { return caseModel->StateValue() != was; });
    }
    Mediator().NextSubState();
}

// Waits in two stages, because the banner's alpha may still be 0 just after the signal: first
// until it shows, then until it is gone. With the second wait alone, a banner yet to fade in would
// count as finished. If there is no banner, both waits are over at once.
Routine ArrestSuspectIntroductionScript::AnnounceAccusation() {
    // Longer than the banner's animation, in case it never shows.
    constexpr double kMostBannerSeconds = 4;
    _showAccusationSignal->Dispatch();
    const ScreenTarget section = ScreenTargets::Current().Find("Suspects.Section");
    const Ref<SceneObject> banner = section.Object ? section.Object->Find("Banner") : Ref<SceneObject>();
    const Ref<CanvasGroup> shown = banner ? banner->GetComponent<CanvasGroup>() : Ref<CanvasGroup>();
    // One deadline serves both waits, so together they last about 4 seconds at most, not 8. A
    // banner that shows after 1 second has 3 left to go; one that never shows uses up all 4 in the
    // first wait.
    const double end = Engine::Time().realTime + kMostBannerSeconds;
    const auto over = [end] { return Engine::Time().realTime >= end; };
    co_await Until([shown, over] { return !shown || shown->Alpha > 0 || over(); });
    co_await Until([shown, over] { return !shown || shown->Alpha <= 0 || over(); });
}

bool ArrestSuspectIntroductionScript::LetTheArrestBeMade() {
    SetInteractable(Mediator().View().continueButton, false);
    _suspect = kCulpritCard;
    _secondSuspect = kInnocentCard;
    const Ref<Button> accuseCulprit = CardButton(_suspect, ".Talk");
    const Ref<Button> accuseInnocent = CardButton(_secondSuspect, ".Talk");
    _caseModel = Mediator().CaseModel();
    // Tested before either card is changed, and a true result also promises the caller a
    // _caseModel that is not null.
    if (!accuseCulprit || !accuseInnocent || !_caseModel) {
        ReportMissing(Mediator(), "suspect card (Suspects.Card0.Talk, Suspects.Card1.Talk)");
        return false;
    }
    SetShown(accuseCulprit, true);
    SetInteractable(accuseCulprit, true);
    for (const int card : {_suspect, _secondSuspect}) {
        if (const Ref<Button> open = CardButton(card, ".Open")) {
            // Opening either card clears both lights. Detail also takes itself off the other card,
            // so the two listeners act once between them.
            open->OnClick.AddOnce(this, &ArrestSuspectIntroductionScript::Detail);
            open->Interactable = true;
        }
    }
    _gameModel->ActiveMainMenuSectionChanged.Add(this, &ArrestSuspectIntroductionScript::OnSectionChanged);

    SetShown(accuseInnocent, true);
    // Once is enough, because the explanation ends by turning this button off. The culprit's
    // button gets no listener of its own: MakeTheArrest learns of that accusation from the model.
    accuseInnocent->OnClick.AddOnce(this, [this] { Mediator().StartRoutine(ExplainWrongAccusation()); });
    SetInteractable(accuseInnocent, true);

    for (const int card : {_secondSuspect, _suspect}) {
        Card(card, ".Traits").SetHeld(false);
    }
    // Ends the hold that SuspectSelectorIntroduction began.
    ScreenTargets::Current().SetHeld("Suspects.CulpritTraits", false);
    Overlay().PlaySpotLight(WholeCard(_suspect));
    Overlay().SecondSpotlight(WholeCard(_secondSuspect));
    // Input opens last, when the listeners and lights are in place, so that an early press is not
    // lost.
    Mediator().DisableInputBlocker();
    return true;
}

// AddOnce has dealt only with the card that was clicked. Without the removal from the other one,
// opening it later would put out a light that ExplainWrongAccusation had lit since.
void ArrestSuspectIntroductionScript::Detail() {
    for (const int card : {_suspect, _secondSuspect}) {
        if (const Ref<Button> open = CardButton(card, ".Open")) {
            open->OnClick.Remove(this, &ArrestSuspectIntroductionScript::Detail);
        }
    }
    Overlay().HideSpotLight();
    Overlay().HideSecondSpotLight();
}

// Keeps listening while the section is still the suspects, and acts on the first move to another
// one. MakeTheArrest goes on waiting throughout, so an arrest made after the player returns still
// completes the sub-step.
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

Routine ArrestSuspectIntroductionScript::ExplainWrongAccusation() {
    Mediator().AnalyticsDispatcher(39, AnalyticsTutorialSteps::menu2incorrect);
    // The wait is made before the light is told to hide: a hole whose overlay is not shown closes
    // within the call, and a wait begun afterwards could miss it.
    const Wait unlit = SpotLightHidden(Mediator());
    Overlay().HideSecondSpotLight();
    Input().DeactivateButtons();
    co_await unlit;

    // Taken ahead of the arrow and the light for the same reason, and awaited only after both have
    // started.
    const Wait shown = DialogShown(Mediator());
    if (const Ref<SceneObject> close = Card(_secondSuspect, ".Close").Object) {
        Overlay().PlayArrowAnimation(close);
        Overlay().PlaySpotLight(close);
    }
    co_await shown;

    // An accusation made from the overview leaves no card open to close, so there is nothing to go back from.
    if (const Ref<Button> close = CardButton(_secondSuspect, ".Close"); close && close->Node().IsActiveInHierarchy()) {
        // Made before the button and the input are freed, so the player's first tap on the close
        // is the one that ends the wait.
        const Wait closed = NextDispatch(close->OnClick, *this);
        close->Interactable = true;
        Mediator().DisableInputBlocker();
        co_await closed;
    }

    // The retry: only the culprit's accusation is left to make.
    Mediator().AnalyticsDispatcher(40, AnalyticsTutorialSteps::menu2incorrect);
    Input().DeactivateButtons();
    Overlay().HideDialog();
    Overlay().HideSpotLight();
    Overlay().StopArrowAnimation();
    // With the buttons deactivated above, the culprit's is turned on again by itself. Pressing it
    // needs nothing more from this routine, as MakeTheArrest is still watching the culprit's
    // state.
    SetInteractable(CardButton(_suspect, ".Talk"), true);
    SetInteractable(CardButton(_secondSuspect, ".Talk"), false);
    Overlay().PlaySpotLight(WholeCard(_suspect));
    Mediator().DisableInputBlocker();
}

// Clears by owner, so it removes the trait highlights, Detail and the wrong accusation's lambda
// alike without knowing which were added. It reaches only the cards now in _suspect and
// _secondSuspect, so those must still name the cards that were listened to.
void ArrestSuspectIntroductionScript::ForgetCardListeners() {
    for (const int card : {_suspect, _secondSuspect}) {
        for (const std::string_view part : {".Talk", ".Open", ".Close"}) {
            if (const Ref<Button> button = CardButton(card, part)) {
                button->OnClick.RemoveAll(this);
            }
        }
    }
    _gameModel->ActiveMainMenuSectionChanged.Remove(this, &ArrestSuspectIntroductionScript::OnSectionChanged);
}

}  // namespace tarnwick
