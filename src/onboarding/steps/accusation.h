#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "di/inject.h"
#include "engine/scene/routine.h"
#include "onboarding/onboarding_step_script.h"
#include "onboarding/steps/step_helpers.h"

namespace tarnwick {

class Button;
class GameModel;
class ICaseModel;
enum class MainMenuSectionEnum;
struct HighlightTraitsSignal;
struct ShowAccusationSignal;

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
    static constexpr int kNoCard = -1;

    /// The task's button opens the suspects section, which takes a few frames to come.
    Routine SuspectSelectorIntroduction();
    /// The innocent's card opens.
    Routine SelectSuspect();
    /// The innocent's traits beside the culprit's.
    Routine SuspectDetails();
    /// On to the culprit's card, whose traits match.
    Routine SelectSecondSuspect();
    /// Back to the suspects side by side.
    Routine GloabalSuspectView();
    /// Lets the arrest be made, and waits for it and for the case to close.
    Routine MakeTheArrest();
    /// Has the suspects' section announce the accusation, and waits until its banner, which spans both cards, has
    /// gone: the dialog and the lights that follow it show what it would cover.
    Routine AnnounceAccusation();
    /// Frees both accusations and the traits, and lights both portraits, until the culprit is arrested; false, with
    /// the player given input back, when the cards are not there.
    bool LetTheArrestBeMade();
    /// The innocent was accused: the dialog says so, points at the card's close, and then at the culprit alone.
    Routine ExplainWrongAccusation();

    void HightlightSuspectTraits();
    void Detail();
    void OnSectionChanged(MainMenuSectionEnum section);

    /// A part of the card at `index` of the suspect list, as the list registers it: the picture when `part` is
    /// empty, else ".Open", ".Lens", ".Close", ".Talk" or ".Traits".
    static ScreenTarget Card(int index, std::string_view part = {});
    static Ref<Button> CardButton(int index, std::string_view part);
    /// What a light on a card shows: its picture, and the button beneath it.
    static std::vector<Ref<SceneObject>> WholeCard(int index);
    static void SetShown(const Ref<Button>& button, bool shown);
    static void SetInteractable(const Ref<Button>& button, bool interactable);
    void Highlight(const ScreenTarget& traits, bool on) const;
    /// The card's traits glow and keep still.
    void HighlightCardTraits(int index);
    /// Keeps the dialog that compares a suspect's traits with the culprit's off both, and off the suspect's picture.
    void KeepDialogOffTraits(int index);
    /// Keeps the dialog that sends the player to the suspects side by side off both cards.
    void KeepDialogOffSuspects();
    void ForgetCardListeners();

    Inject<GameModel> _gameModel{this};
    Inject<ShowAccusationSignal> _showAccusationSignal{this};
    Inject<HighlightTraitsSignal> _highlightTraitsSignal{this};

    int _suspect = kNoCard;
    int _secondSuspect = kNoCard;
    /// The card whose traits were last made to keep still.
    int _stillTraits = kNoCard;
    std::shared_ptr<ICaseModel> _caseModel;
};

}  // namespace tarnwick
