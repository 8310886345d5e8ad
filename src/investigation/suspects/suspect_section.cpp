/*
 * Sets the mood and music of the suspects' section as the player enters or leaves it, announces
 * the accusation, and stages the trial that follows one. For a trial the mediator blocks input and
 * asks the view to play the sequence, which runs as a routine and reports its end through a
 * promise. Once that settles, the mediator plays the verdict's sound, reports a guilty suspect and
 * lifts the block.
 */
#include "investigation/suspects/suspect_section.h"

#include <algorithm>

#include "case/model/case_model_interface.h"
#include "engine/audio/audio.h"
#include "engine/reflect/fields.h"
#include "engine/render/image.h"
#include "frame/views/screen_targets.h"
#include "investigation/case_screen/main_menu_background.h"
#include "investigation/suspects/accusation_stamp.h"
#include "investigation/suspects/suspect_card.h"
#include "investigation/suspects/suspect_list.h"
#include "investigation/suspects/suspect_profile.h"
#include "investigation/traits/trait_list.h"
#include "investigation/traits/trait_list_element.h"
#include "profile/tutorial_status.h"
#include "signals/investigation_signals.h"
#include "ui_kit/animation/animation_adapter.h"
#include "ui_kit/audio/sound_event_names.h"
#include "ui_kit/input/input_signals.h"

namespace tarnwick {

void SuspectSectionView::Describe(Fields& fields) {
    MainMenuSectionView::Describe(fields);
    fields.Add("suspectListView", suspectListView);
    fields.Add("suspectTraitListView", suspectTraitListView);
    fields.Add("AccuseBanner", AccuseBanner);
    fields.Add("bgAccuseColor", bgAccuseColor);
    fields.Add("bgVignette", bgVignette);
}

// The banner plays only while the section is active in the hierarchy, but the vignette takes its
// colour either way.
void SuspectSectionView::ShowAccusation() {
    if (Node().IsActiveInHierarchy()) {
        const auto banner = AccuseBanner->GetComponent<IAnimationAdapter>();
        // Both the signal and a change of section lead here, so a banner from an earlier call may
        // still be running. It is ended before it starts anew.
        if (banner->IsAnimating()) {
            banner->ForceEnd(true);
        }
        banner->Play("Ctrl_Banner");
    }
    bgVignette->SetColor(bgAccuseColor);
}

// The routine works on its own copy of the promise, and resolving that copy is what tells the
// caller that the trial is over.
Promise<> SuspectSectionView::PlayTrialSequence(bool isGuilty, const std::shared_ptr<ISuspectModel>& suspect) {
    Promise<> trial;
    StartRoutine(AnimateTrial(isGuilty, suspect, trial));
    return trial;
}

// The parameters are taken by value because the routine goes on after the call that started it has
// returned. A reference to the suspect could dangle after the first `co_await`.
Routine SuspectSectionView::AnimateTrial(bool isGuilty, std::shared_ptr<ISuspectModel> suspect, Promise<> trial) {
    const auto& cards = suspectListView->SuspectListElementViews;
    // With no card for the suspect there is nothing to animate, but the promise is still resolved
    // below. Otherwise the input block would stay on.
    if (const auto found = std::ranges::find(cards, suspect, &SuspectView::SuspectModel); found != cards.end()) {
        // Copied out of the list, so that the routine doesn't depend on the iterator while it is
        // suspended.
        const Ref<SuspectView> card = *found;
        const auto stamp = card->AccusationStampView;
        stamp->DisableAll();
        co_await suspectTraitListView->PlayMatchingTraitsAnimations(isGuilty, card->suspectProfileView->Object(),
                                                                    card->suspectImage->Object());
        co_await (isGuilty ? stamp->PlayGuiltyAnimation() : stamp->PlayInnocentAnimation());
    }
    trial.Resolve();
}

void SuspectSectionMediator::OnRegister() {
    MainMenuSectionMediator::OnRegister();
    ScreenTargets::Current().Register("Suspects.Section", _view->Object());
    // Held, the culprit's traits no longer describe themselves when pressed.
    ScreenTargets::Current().Register(
        "Suspects.CulpritTraits", _view->suspectTraitListView->Object(),
        Delegate<bool>(this, [this](bool held) { _view->suspectTraitListView->SetInputEnabled(!held); }));
    _suspectAccusationCompleteSignal->Add(this, &SuspectSectionMediator::PlaySuspectTrialSequence);
    // While the tutorial runs, it announces the accusation once it has shown the suspects.
    _showAccusationSignal->Add(this, [this] { _view->ShowAccusation(); });
}

void SuspectSectionMediator::OnActiveMainMenuSectionChanged(MainMenuSectionEnum section) {
    using Mood = MainMenuBackgroundView::State;
    MainMenuSectionMediator::OnActiveMainMenuSectionChanged(section);
    // Runs on every change to another section, even if this one wasn't showing before.
    if (section != _view->mainMenuSection) {
        _stopIdentifySuspectWithTraitSignal->Dispatch();
        _setMainMenuBackgroundStateSignal->Dispatch(Mood::Default);
    } else if (_caseModel->AllowAccusation()) {
        _setMainMenuBackgroundStateSignal->Dispatch(Mood::Accusation);
        // Mood and track change at once even during the tutorial. Only the banner and the vignette
        // wait for its signal.
        if (!IsTutorialRunning(*_applicationModel, *_playerModel)) {
            _view->ShowAccusation();
        }
        Audio::TriggerPlaylistClip(SoundEventNames::AccuseSuspectTrack);
    } else {
        _setMainMenuBackgroundStateSignal->Dispatch(Mood::Interrogation);
        Audio::TriggerPlaylistClip(SoundEventNames::MainMenuTrack);
    }
}

void SuspectSectionMediator::PlaySuspectTrialSequence(bool isGuilty, const std::shared_ptr<ISuspectModel>& suspect) {
    // Paired with the dispatch at the end of `OnTrialSequenceCompleted`, so each trial has to get
    // that far.
    _enableGlobalInputBlockingSignal->Dispatch();
    // The suspect is captured by value, since the signal's reference may be gone by the time the
    // promise settles.
    _view->PlayTrialSequence(isGuilty, suspect).Finally(this, [=, this] {
        OnTrialSequenceCompleted(isGuilty, suspect);
    });
}

void SuspectSectionMediator::OnTrialSequenceCompleted(bool isGuilty, const std::shared_ptr<ISuspectModel>& suspect) {
    Audio::Get().PlaySound(isGuilty ? SoundEventNames::CorrectAccusation : SoundEventNames::IncorrectAccusation);
    if (isGuilty) {
        // Goes out before the input block is lifted, and not at all for an innocent suspect.
        _suspectTrialCompleteSignal->Dispatch(suspect);
    }
    _disableGlobalInputBlockingSignal->Dispatch();
}

}  // namespace tarnwick
