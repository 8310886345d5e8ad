/*
 * Walks the player from the task list to the arrest as a chain of sub-steps: Progress starts the
 * work of one sub-step, and a routine that reaches its end calls NextSubState to go on. A routine
 * that finds a card or button missing, or whose lesson ends without its tap, returns early and
 * does not advance the step. The routines share _suspect and _secondSuspect, which the click
 * listeners and the clean-up also read, so a sub-step sets them before it adds listeners or
 * lights. _stillTraits carries the held card from one sub-step to the one that releases it.
 */
#include "onboarding/steps/accusation.h"

#include <string>

#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "localization/localization_manager_interfaces.h"
#include "onboarding/onboarding_mediator.h"
#include "onboarding/onboarding_view.h"
#include "onboarding/steps/step_helpers.h"
#include "onboarding/steps/sub_step_log.h"
#include "signals/investigation_signals.h"

namespace tarnwick {

namespace {

/// The text that stands in the bubble while it comes in to point at the next suspect.
constexpr const char* kNextSuspectKey = "CASE1_DIALOGUE_ONBOARDING14";

}  // namespace

void ArrestSuspectIntroductionScript::Enter() {
    Mediator().NextSubState();
}

void ArrestSuspectIntroductionScript::Progress(ArrestSuspectIntroductionState subStep) {
    using enum ArrestSuspectIntroductionState;
    // None has no work of its own, so it leaves before the log; its case in the switch below only
    // completes the list.
    if (subStep == None) {
        return;
    }
    LogSubStep(Mediator(), "ArrestSuspectProgress", subStep);
    switch (subStep) {
        case TaskListMakeTheArrest:
            // The routine starts from the callback, so the first task is taught only after the new
            // tasks have been shown.
            Mediator().AwaitStartCondition(
                {.ready = StartConditionReady::NewTasksShown}, Action(this, [this] {
                    Mediator().StartRoutine(TeachFirstTaskThenGoOn(&Mediator(), {31, AnalyticsTutorialSteps::menu2}));
                }));
            break;
        // The using enum above brings in enumerators with the same names as the routines, and they
        // hide the members in this scope. Without this-> the call would name the enumerator and
        // not compile.
        case SuspectSelectorIntroduction: Mediator().StartRoutine(this->SuspectSelectorIntroduction()); break;
        case SelectSuspect: Mediator().StartRoutine(this->SelectSuspect()); break;
        case SuspectDetails: Mediator().StartRoutine(this->SuspectDetails()); break;
        case SelectSecondSuspect: Mediator().StartRoutine(this->SelectSecondSuspect()); break;
        case GloabalSuspectView: Mediator().StartRoutine(this->GloabalSuspectView()); break;
        case MakeTheArrest: Mediator().StartRoutine(this->MakeTheArrest()); break;
        case Complete: Mediator().OnCompletedStep(Step()); break;
        case None: break;
    }
}

// Can run at any sub-step. While no card has been chosen both indices are kNoCard, for which Card
// returns an empty target, so the listener and highlight loops then do nothing.
void ArrestSuspectIntroductionScript::OnRemove() {
    ForgetCardListeners();
    Highlight(ScreenTargets::Current().Find("Suspects.CulpritTraits"), false);
    for (const int card : {_suspect, _secondSuspect}) {
        Highlight(Card(card, ".Traits"), false);
    }
}

Routine ArrestSuspectIntroductionScript::SuspectSelectorIntroduction() {
    Mediator().EnableInputBlocker();
    ScreenTarget section;
    ScreenTarget culprit;
    co_await ForTarget("Suspects.Section", section);
    co_await ForTarget("Suspects.Card" + std::to_string(kCulpritCard), culprit);
    // Both waits can end with their target still empty, so the results are tested here. The
    // innocent's card is looked up just once, after the section and the culprit's card have had
    // their time to appear.
    if (!section || !culprit || !Card(kInnocentCard)) {
        ReportMissing(Mediator(), "suspects side by side");
        co_return;
    }
    co_await NextFrame();
    Input().DeactivateButtons();
    _suspect = kCulpritCard;
    _secondSuspect = kInnocentCard;
    SetShown(CardButton(_suspect, ".Talk"), false);
    SetShown(CardButton(_secondSuspect, ".Talk"), false);
    // This hold outlasts the routine: the culprit's traits are released in LetTheArrestBeMade,
    // when the player is free to accuse.
    ScreenTargets::Current().SetHeld("Suspects.CulpritTraits", true);
    KeepDialogOffSuspects();
    co_await Tell(&Mediator(), {Mediator().View().Object()});
    Mediator().AnalyticsDispatcher(32, AnalyticsTutorialSteps::menu2);
    Input().RestoreButtons();
    Mediator().NextSubState();
}

Routine ArrestSuspectIntroductionScript::SelectSuspect() {
    Mediator().EnableInputBlocker();
    // _secondSuspect is still 0 from the sub-step before, so both indices now name the innocent's
    // card. A click on it highlights card 0 twice and leaves _stillTraits at 0.
    _suspect = kInnocentCard;
    const Ref<Button> open = CardButton(_suspect, ".Open");
    if (!open) {
        ReportMissing(Mediator(), "suspect card (Suspects.Card0.Open)");
        co_return;
    }
    SetShown(CardButton(_suspect, ".Talk"), false);
    // Added before the lesson starts, so that the very tap the lesson waits for also lights the
    // traits. It stays on the button until ForgetCardListeners removes it.
    open->OnClick.Add(this, &ArrestSuspectIntroductionScript::HightlightSuspectTraits);
    // The traits up close are to be set beside the culprit's.
    Overlay().KeepDialogOff("Suspects.CulpritTraits");
    const Lesson lesson{.lit = {Card(_suspect).Object},
                        .tap = open,
                        .pointAt = Card(_suspect, ".Lens").Object,
                        .pulse = false,
                        .what = "suspect card (Suspects.Card0.Open)",
                        .dialog = true};
    co_await Teach(&Mediator(), lesson);
    // The lesson can also end without the tap; the step then stays at this sub-step.
    if (*lesson.tapped) {
        SetShown(CardButton(_suspect, ".Talk"), false);
        Mediator().NextSubState();
    }
}

void ArrestSuspectIntroductionScript::HightlightSuspectTraits() {
    HighlightCardTraits(_suspect);
    HighlightCardTraits(_secondSuspect);
}

// Works on the card that SelectSuspect left in _suspect, the innocent's, and leaves its traits
// held, with _stillTraits at 0, for SelectSecondSuspect to release.
Routine ArrestSuspectIntroductionScript::SuspectDetails() {
    Mediator().AnalyticsDispatcher(33, AnalyticsTutorialSteps::menu2);
    Input().DeactivateButtons();
    HighlightCardTraits(_suspect);
    Highlight(ScreenTargets::Current().Find("Suspects.CulpritTraits"), true);
    KeepDialogOffTraits(_suspect);
    co_await Tell(&Mediator(), {Mediator().View().Object()});
    Mediator().AnalyticsDispatcher(34, AnalyticsTutorialSteps::menu2);
    Input().RestoreButtons();
    Mediator().NextSubState();
}

// Has two halves: a lesson that takes the player on to the culprit's file, and then, after the
// tap, the comparison of that file's traits with the culprit's known ones.
Routine ArrestSuspectIntroductionScript::SelectSecondSuspect() {
    Mediator().EnableInputBlocker();
    _secondSuspect = kCulpritCard;
    const ScreenTarget next = ScreenTargets::Current().Find("Suspects.Next");
    const Ref<Button> nextButton = next ? next.Object->GetComponent<Button>() : Ref<Button>();
    // Everything the lesson needs is tested before a button is hidden or a listener added, so the
    // early return leaves the cards as they were.
    if (!Card(_secondSuspect) || !nextButton) {
        ReportMissing(Mediator(), "next suspect (Suspects.Next)");
        co_return;
    }
    SetShown(CardButton(_secondSuspect, ".Talk"), false);
    if (const Ref<Button> open = CardButton(_secondSuspect, ".Open")) {
        open->OnClick.Add(this, &ArrestSuspectIntroductionScript::HightlightSuspectTraits);
    }
    if (const auto text = Mediator().View().dialogText) {
        // Set by hand because this bubble comes in with the lesson below, in the middle of the
        // sub-step.
        text->SetText(Mediator().Localization().GetString(kNextSuspectKey));
    }
    // The file and traits just compared stay in view on the way to the next file.
    KeepDialogOffTraits(_suspect);
    const Lesson lesson{.tap = nextButton, .pulse = false, .what = "next suspect (Suspects.Next)", .dialog = true};
    co_await Teach(&Mediator(), lesson);
    if (!*lesson.tapped) {
        co_return;
    }
    // Must come before HighlightCardTraits below, which overwrites _stillTraits. SuspectDetails
    // left it at 0, so this lets go of the innocent's traits, and the call below then holds card 1
    // in their place.
    Card(_stillTraits, ".Traits").SetHeld(false);

    // The culprit's traits beside those of the case.
    Mediator().EnableInputBlocker();
    Input().DeactivateButtons();
    Mediator().AnalyticsDispatcher(35, AnalyticsTutorialSteps::menu2);
    _suspect = kInnocentCard;
    SetShown(CardButton(_suspect, ".Talk"), false);
    HighlightCardTraits(_secondSuspect);
    Highlight(ScreenTargets::Current().Find("Suspects.CulpritTraits"), true);
    KeepDialogOffTraits(_secondSuspect);
    co_await Tell(&Mediator(), {Mediator().View().Object()});
    Mediator().AnalyticsDispatcher(36, AnalyticsTutorialSteps::menu2);
    // Only the innocent's button comes back here; the culprit's stays hidden until
    // LetTheArrestBeMade shows it.
    SetShown(CardButton(_suspect, ".Talk"), true);
    Input().RestoreButtons();
    Mediator().NextSubState();
}

// Joins the list's registered name from its pieces: index 1 with ".Traits" gives
// "Suspects.Card1.Traits", and index 1 with no part gives "Suspects.Card1". The lookup is made
// afresh on each call, so a card that was made anew is found under the same name.
ScreenTarget ArrestSuspectIntroductionScript::Card(int index, std::string_view part) {
    if (index == kNoCard) {
        return {};
    }
    return ScreenTargets::Current().Find("Suspects.Card" + std::to_string(index) + std::string(part));
}

// Gives a null reference when the part is not registered; SetShown and SetInteractable accept
// that, while other callers test it before touching OnClick.
Ref<Button> ArrestSuspectIntroductionScript::CardButton(int index, std::string_view part) {
    const ScreenTarget target = Card(index, part);
    return target ? target.Object->GetComponent<Button>() : Ref<Button>();
}

std::vector<Ref<SceneObject>> ArrestSuspectIntroductionScript::WholeCard(int index) {
    return {Card(index).Object, Card(index, ".Talk").Object};
}

void ArrestSuspectIntroductionScript::SetShown(const Ref<Button>& button, bool shown) {
    if (button) {
        button->SetActive(shown);
    }
}

void ArrestSuspectIntroductionScript::SetInteractable(const Ref<Button>& button, bool interactable) {
    if (button) {
        button->Interactable = interactable;
    }
}

// Only sends the signal, and the glow is up to its listeners. An empty target sends nothing, so
// callers can pass a lookup's result untested.
void ArrestSuspectIntroductionScript::Highlight(const ScreenTarget& traits, bool on) const {
    if (traits) {
        _highlightTraitsSignal->Dispatch(traits.Object, on);
    }
}

// Expects the index of a real card: unlike Card, the name built here has no check for kNoCard, and
// -1 would give "Suspects.Card-1".
void ArrestSuspectIntroductionScript::KeepDialogOffTraits(int index) {
    // The dialog compares the suspect, as the picture and the file's traits show them, with the culprit's traits.
    const std::string card = "Suspects.Card" + std::to_string(index);
    for (const std::string& name : {card, card + ".Traits", std::string("Suspects.CulpritTraits")}) {
        Overlay().KeepDialogOff(name);
    }
    // The file's page, whose rows of height, weight and eyes stand above its traits.
    if (const ScreenTarget traits = Card(index, ".Traits"); traits.Object) {
        // The page has no registered name of its own in use here, so it is reached as the parent
        // of the traits and passed as an object.
        Overlay().KeepDialogOff(traits.Object->Parent());
    }
}

void ArrestSuspectIntroductionScript::KeepDialogOffSuspects() {
    // The dialog sends the player to the two suspects side by side. A small screen has no room beside them for the
    // culprit's traits as well, which the steps before have shown.
    for (const int card : {kCulpritCard, kInnocentCard}) {
        Overlay().KeepDialogOff("Suspects.Card" + std::to_string(card));
    }
}

// Remembers just the last card held and does not release the one before. After calls for 0 and
// then 1, _stillTraits is 1 and card 0 stays held until something frees it by its index, as
// LetTheArrestBeMade does for both.
void ArrestSuspectIntroductionScript::HighlightCardTraits(int index) {
    const ScreenTarget traits = Card(index, ".Traits");
    _stillTraits = index;
    traits.SetHeld(true);
    Highlight(traits, true);
}

}  // namespace tarnwick
