#pragma once

#include "engine/math/color.h"
#include "investigation/case_screen/main_menu_section.h"

namespace tarnwick {

class ApplicationModel;
class ICaseModel;
class ISuspectModel;
class Image;
class PlayerModel;
class SuspectListView;
class SuspectTraitListView;
struct DisableGlobalInputBlockingSignal;
struct EnableGlobalInputBlockingSignal;
struct SetMainMenuBackgroundStateSignal;
struct ShowAccusationSignal;
struct StopIdentifySuspectWithTraitSignal;
struct SuspectAccusationCompleteSignal;
struct SuspectTrialCompleteSignal;

/// The section of the suspects, above what is known of the culprit.
class SuspectSectionView : public MainMenuSectionView {
public:
    Ref<SuspectListView> suspectListView;
    Ref<SuspectTraitListView> suspectTraitListView;
    /// Holds an `IAnimationAdapter`.
    Ref<SceneObject> AccuseBanner;
    Color bgAccuseColor;
    Ref<Image> bgVignette;

    void Describe(Fields& fields) override;
    /// Announces that the time has come to accuse.
    void ShowAccusation();
    /// The culprit's traits fly onto a guilty suspect's card, and then the verdict is stamped on it.
    Promise<> PlayTrialSequence(bool isGuilty, const std::shared_ptr<ISuspectModel>& suspect);

private:
    Routine AnimateTrial(bool isGuilty, std::shared_ptr<ISuspectModel> suspect, Promise<> trial);
};

/// Sets the section's mood and music, and holds the trials.
class SuspectSectionMediator : public MainMenuSectionMediator {
    void OnRegister() override;
    void OnActiveMainMenuSectionChanged(MainMenuSectionEnum section) override;
    void PlaySuspectTrialSequence(bool isGuilty, const std::shared_ptr<ISuspectModel>& suspect);
    void OnTrialSequenceCompleted(bool isGuilty, const std::shared_ptr<ISuspectModel>& suspect);

    InjectView<SuspectSectionView> _view{this};
    Inject<ICaseModel> _caseModel{this};
    Inject<PlayerModel> _playerModel{this};
    Inject<ApplicationModel> _applicationModel{this};
    Inject<SetMainMenuBackgroundStateSignal> _setMainMenuBackgroundStateSignal{this};
    Inject<StopIdentifySuspectWithTraitSignal> _stopIdentifySuspectWithTraitSignal{this};
    Inject<SuspectAccusationCompleteSignal> _suspectAccusationCompleteSignal{this};
    Inject<SuspectTrialCompleteSignal> _suspectTrialCompleteSignal{this};
    Inject<ShowAccusationSignal> _showAccusationSignal{this};
    Inject<EnableGlobalInputBlockingSignal> _enableGlobalInputBlockingSignal{this};
    Inject<DisableGlobalInputBlockingSignal> _disableGlobalInputBlockingSignal{this};
};

}  // namespace tarnwick
