#pragma once

#include <vector>

#include "investigation/case_screen/list_mediators.h"
#include "investigation/suspects/suspect_signals.h"

namespace tarnwick {

class AccusationStampView;
class Button;
class CurrencyAnimationService;
class ICaseModel;
class Image;
class LayoutElement;
class SuspectProfileView;
class SuspectTraitListView;
class TaskButtonView;
class Text;
struct BeginSuspectInterogationSignal;
struct CallToActionStartSignal;
struct SelectTaskSignal;
struct TaskModel;

/// A suspect's photograph with its action button, alone or in an open file.
class SuspectView : public MediatedView {
public:
    enum class InteractionState { Unknown, Interrogate, Repeat, Accuse };
    enum class AccusationState { Unknown, Guilty, Innocent };

    static constexpr Vec2 kDetailSize{1588, 1200};
    static constexpr Vec2 kThumbnailSize{384, 411};

    Ref<Image> suspectImage;
    Ref<Text> nameText;
    Ref<Button> expandButton;
    Ref<Button> contractButton;
    Ref<Button> interactButton;
    Ref<LayoutElement> layoutElement;
    Ref<SceneObject> suspectPictureTransform;
    Ref<SceneObject> suspectContentTransform;
    Ref<SceneObject> expandIcon;
    Ref<SuspectProfileView> suspectProfileView;
    Ref<SuspectTraitListView> suspectTraitListView;
    Ref<TaskButtonView> taskButton;
    std::vector<Ref<SceneObject>> detailObjects;
    Ref<tarnwick::AccusationStampView> AccusationStampView;
    /// Where a price in stars starts its flight.
    Ref<SceneObject> animationTarget;
    /// Holds an image, a `TweenGroup` and a `LoopTweenGroup`.
    Ref<SceneObject> FrameHighlight;
    /// Set by the strip.
    SuspectViewType type = SuspectViewType::Thumbnail;
    /// Handed over by the mediator.
    std::shared_ptr<ICaseModel> CaseModel;

    void Describe(Fields& fields) override;
    void RefreshView() override;

    std::shared_ptr<ISuspectModel> SuspectModel() const;
    InteractionState GetInteractionState() const;
    /// Of the action that the button offers.
    int StarPrice() const;

    void Highlight();
    void StopHighlight();
    /// Lets the tutorial point at the card's picture and buttons, under `name` and names that begin with it.
    void RegisterTargets(const std::string& name) const;
    bool IsHighlightAnimationPlaying() const;

private:
    AccusationState GetAccusationState() const;
    void RefreshInteractButton();
    void RefreshAccusation();
    void SetLayoutElementValues();
};

/// Talks to or accuses a card's suspect, and opens and closes its file.
class SuspectMediator : public MainMenuCaseComponentMediator<ISuspectModel> {
    void Init() override;
    void SetViewType(SuspectViewType type);
    void OnInteractButtonClicked();
    void OnSelectTask(const std::shared_ptr<TaskModel>& task);
    void OnIdentifySuspectsWithTrait(const std::shared_ptr<TraitVO>& trait);

    InjectView<SuspectView> _view{this};
    Inject<ICaseModel> _caseModel{this};
    Inject<CurrencyAnimationService> _currencyAnimationService{this};
    Inject<BeginSuspectInterogationSignal> _beginSuspectInterogationSignal{this};
    Inject<AccuseSuspectSignal> _accuseSuspectSignal{this};
    Inject<SetSuspectViewStateSignal> _setSuspectViewStateSignal{this};
    Inject<SelectTaskSignal> _selectTaskSignal{this};
    Inject<CallToActionStartSignal> _callToActionStartSignal{this};
    Inject<IdentifySuspectsWithTraitSignal> _identifySuspectsWithTraitSignal{this};
    Inject<StopIdentifySuspectWithTraitSignal> _stopIdentifySuspectWithTraitSignal{this};
};

}  // namespace tarnwick
