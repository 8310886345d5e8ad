#pragma once

#include <memory>
#include <vector>

#include "di/inject.h"
#include "engine/scene/routine.h"
#include "onboarding/onboarding_step_script.h"
#include "onboarding/steps/step_helpers.h"

namespace tarnwick {

class Button;
class GameModel;
class ICaseModel;
class ISuspectModel;
class SuspectListView;
class SuspectSectionView;
class SuspectTraitListElementView;
class SuspectView;
enum class MainMenuSectionEnum;

/// The last step inside the first case: the suspects and the culprit's traits, a look at each suspect's details,
/// and the arrest. A wrong accusation is explained, and the player is pointed at the culprit.
class ArrestSuspectIntroductionScript : public StepScriptOf<ArrestSuspectIntroductionState> {
public:
    using StepScriptOf::StepScriptOf;

    TutorialSteps Step() const override { return TutorialSteps::ArrestSuspectIntroduction; }
    void Enter() override;
    void OnRemove() override;

protected:
    void Progress(ArrestSuspectIntroductionState subStep) override;

private:
    // The suspects by their place in the list: the culprit is second, the innocent first.
    static constexpr int kCulpritCard = 1;
    static constexpr int kInnocentCard = 0;

    static void SetShown(const Ref<Button>& button, bool shown);

    using TraitElements = std::vector<Ref<SuspectTraitListElementView>>;

    Routine TaskListAccusation();

    /// The task's button opens the suspects section, which takes a few frames to come.
    Routine SuspectSelectorIntroduction();
    void WaitForAnimationCompleted();
    void SuspectSelectorIntroductionStartTransitionOut();
    void SuspectSelectorIntroductionCompleteTransitionOut();

    void SelectSuspect();
    void ActivateSuspectDetailsButton();
    void SelectSuspectStartTransitionOut();
    void HightlightSuspectTraits();
    void SelectSuspectCompleteTransitionOut();

    void SuspectDetails();
    void SuspectDetailsStartTransitionOut();
    void SuspectDetailsCompleteTransitionOut();

    void SelectSecondSuspect();
    void ActiveNextArrowSuspectButton();
    void SelectSecondSuspectStartTransitionOut();
    void SelectSecondSuspectCompleteTransitionOut();
    void SecondSuspectDetails();
    void SecondSuspectDetailsStartTransitionOut();
    void SecondSuspectDetailsCompleteTransitionOut();

    void GloabalSuspectView();
    void ActiveGlobalViewButton();
    void GloabalSuspectViewStartTransitionOut();
    void GloabalSuspectViewCompleteTransitionOut();

    void MakeTheArrest();
    void MakeTheArrestStartTransitionOut();
    void MakeTheArrestCompleteTransitionOut();
    void Detail();
    void OnSectionChanged(MainMenuSectionEnum section);
    void OnCulpritStateChanged();
    void AccusationComplete();
    void WaitForCaseCompleted();
    void AccusationInnoncent();
    void AccusationInnocentComplete();
    void ActiveNextSuspectAccusation();
    void RetryAccusation();

    /// The card at `index` of the suspect list; empty when there is none.
    Ref<SuspectView> Card(int index) const;
    /// The culprit's traits, as the section shows them.
    TraitElements CaseTraits() const;
    static TraitElements TraitsOf(const Ref<SuspectView>& card);
    static void SetInput(const TraitElements& traits, bool enabled);
    static void SetHighlight(const TraitElements& traits, bool isCulpritTrait, bool on);
    void HighlightCardTraits(const Ref<SuspectView>& card);
    void ForgetCardListeners();

    Inject<GameModel> _gameModel{this};

    Ref<SuspectSectionView> _accusationAnimation;
    Ref<SuspectListView> _suspectList;
    Ref<SuspectView> _suspect;
    Ref<SuspectView> _secondSuspect;
    TraitElements _caseTraitListElementViews;
    TraitElements _suspectTraitListElementViews;
    Ref<Button> _button;
    std::shared_ptr<ISuspectModel> _culprit;
    std::shared_ptr<ICaseModel> _caseModel;
};

}  // namespace tarnwick
