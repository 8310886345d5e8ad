/*
 * Draws a suspect's card as a thumbnail or an open file and turns its clicks into signals. The
 * view works out what its button offers from the case and suspect models each time it is asked, so
 * it stores no interaction state that could go stale. The mediator hands it the case model,
 * refreshes it when the case changes, and dispatches signals for talking, accusing, opening and
 * closing. Payment and changes to the models are left to the commands.
 */
#include "investigation/suspects/suspect_card.h"

#include "case/model/case_model_interface.h"
#include "case/tasks/task_model.h"
#include "core/tween/tween_group.h"
#include "economy/flights/currency_animation_service.h"
#include "engine/reflect/fields.h"
#include "engine/render/image.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "engine/ui/layout/layout_element.h"
#include "frame/views/screen_targets.h"
#include "investigation/case_screen/card_list.h"
#include "investigation/suspects/accusation_stamp.h"
#include "investigation/suspects/suspect_profile.h"
#include "investigation/traits/trait_list.h"
#include "localization/localization_manager_interfaces.h"
#include "profile/saved/currency_stack.h"
#include "signals/call_to_action_signals.h"
#include "signals/investigation_signals.h"
#include "ui_kit/animation/tween_behaviours.h"
#include "ui_kit/widgets/task_button.h"

namespace tarnwick {
namespace {

using enum CaseComponentState;

// The values that differ between an open file and a thumbnail, kept together so that a switch
// replaces all of them.
struct CardLayout {
    Vec2 minSize;
    /// Of the picture and the action button.
    float scale;
    Vec2 contentPosition;
    Vec2 buttonPosition;
};

constexpr CardLayout kDetailLayout{SuspectView::kDetailSize, 1, {315, 107}, {0, -35}};
// The thumbnail draws the picture and button at 0.6 of their size in the file, so a picture 100
// units wide takes up 60.
constexpr CardLayout kThumbnailLayout{SuspectView::kThumbnailSize, 0.6F, {0, 50}, {0, 0}};

}  // namespace

void SuspectView::Describe(Fields& fields) {
    MediatedView::Describe(fields);
    fields.Add("suspectImage", suspectImage);
    fields.Add("nameText", nameText);
    fields.Add("expandButton", expandButton);
    fields.Add("contractButton", contractButton);
    fields.Add("interactButton", interactButton);
    fields.Add("layoutElement", layoutElement);
    fields.Add("suspectPictureTransform", suspectPictureTransform);
    fields.Add("suspectContentTransform", suspectContentTransform);
    fields.Add("expandIcon", expandIcon);
    fields.Add("suspectProfileView", suspectProfileView);
    fields.Add("suspectTraitListView", suspectTraitListView);
    fields.Add("taskButton", taskButton);
    fields.Add("detailObjects", detailObjects);
    fields.Add("AccusationStampView", AccusationStampView);
    fields.Add("animationTarget", animationTarget);
    fields.Add("FrameHighlight", FrameHighlight);
}

// Can be null while the card has no suspect. `RefreshView` checks for that, but the state and
// price methods below use the result directly and need a card with data.
std::shared_ptr<ISuspectModel> SuspectView::SuspectModel() const {
    return Data().As<ISuspectModel>();
}

void SuspectView::RefreshView() {
    const auto suspect = SuspectModel();
    // A refresh may come before the view is initialized or has a suspect, and is then skipped.
    if (!Initialized() || !suspect) {
        return;
    }
    const bool isDetail = type == SuspectViewType::Detail;
    expandButton->SetActive(!isDetail);
    expandIcon->SetActive(!isDetail);
    contractButton->SetActive(isDetail);
    for (const auto& detail : detailObjects) {
        detail->SetActive(isDetail);
    }
    // A thumbnail does not update its profile and traits, so a card must be refreshed after its
    // type changes to `Detail`.
    if (isDetail) {
        suspectProfileView->SetData(suspect);
        suspectTraitListView->SetData(std::make_shared<Traits>(suspect->GetMatchingTraits(Completed, false)));
    }
    suspectImage->SetSprite(suspect->VO().Sprite.CachedAsset());
    nameText->SetText(LocalizationManager->GetString(suspect->VO().NameKey));
    SetLayoutElementValues();
    RefreshInteractButton();
    RefreshAccusation();
}

void SuspectView::SetLayoutElementValues() {
    const CardLayout& layout = type == SuspectViewType::Detail ? kDetailLayout : kThumbnailLayout;
    layoutElement->MinWidth = layout.minSize.x;
    layoutElement->MinHeight = layout.minSize.y;
    suspectContentTransform->transform.anchoredPosition = layout.contentPosition;
    suspectPictureTransform->transform.scale = {layout.scale, layout.scale};
    // The button springs and pulses by its own scale, so its holder takes the card's.
    Transform& buttonHolder = interactButton->Node().Parent()->transform;
    buttonHolder.anchoredPosition = layout.buttonPosition;
    buttonHolder.scale = {layout.scale, layout.scale};
}

// Accusation takes precedence: once the case allows it, no interrogation is offered, not even an
// available one.
SuspectView::InteractionState SuspectView::GetInteractionState() const {
    const auto suspect = SuspectModel();
    if (CaseModel->AllowAccusation()) {
        // `AccuseSuspectCommand` completes a suspect as soon as the accusation is paid for, so a
        // completed one cannot be accused again from the card.
        return suspect->StateValue() == Completed ? InteractionState::Unknown : InteractionState::Accuse;
    }
    const auto interrogation = suspect->CurrentInterrogationCutscene();
    if (CaseModel->StateValue() == Completed || !interrogation) {
        return InteractionState::Unknown;
    }
    // Any state but `Available` counts as a repeat. `BeginSuspectInterogationCommand` sets the
    // cutscene to `Ready` after its first run, which brings the card here.
    return interrogation->StateValue() == Available ? InteractionState::Interrogate : InteractionState::Repeat;
}

// Repeats and cards without an action cost 0, which the click handler takes as a sign that no
// stars need to fly.
int SuspectView::StarPrice() const {
    // Cutscene and suspect definitions are both read through `ICosting`, so one helper serves
    // both.
    const auto starsFor = [](const ICosting& definition) {
        return definition.GetCostVO()->AmountOf(CurrencyType::Stars);
    };
    switch (GetInteractionState()) {
        case InteractionState::Interrogate: return starsFor(SuspectModel()->CurrentInterrogationCutscene()->VO());
        case InteractionState::Accuse: return starsFor(SuspectModel()->VO());
        default: return 0;
    }
}

// The state passed on is the one the button should display, not the suspect's own. A card with
// nothing to offer, for example, shows its talk task as `Completed`.
void SuspectView::RefreshInteractButton() {
    const auto show = [this](TaskType task, CaseComponentState state) {
        taskButton->SetData(task, state, CurrencyType::Stars, StarPrice());
    };
    switch (GetInteractionState()) {
        case InteractionState::Unknown: return show(TaskType::TalkToSuspect, Completed);
        case InteractionState::Interrogate: return show(TaskType::TalkToSuspect, Available);
        case InteractionState::Repeat: return show(TaskType::TalkToSuspect, Ready);
        case InteractionState::Accuse: return show(TaskType::AccuseSuspect, Ready);
    }
}

// A verdict exists only for a completed suspect. When the culprit is found, `AccuseSuspectCommand`
// completes all the others too, so they also get a stamp here.
SuspectView::AccusationState SuspectView::GetAccusationState() const {
    if (SuspectModel()->StateValue() != Completed) {
        return AccusationState::Unknown;
    }
    const auto knownTraits = ListOf(CaseModel->GetTraitModels(), IsKnown);
    // One missing trait is enough for innocence: with three known traits, a suspect who has two of
    // them is stamped innocent.
    return SuspectModel()->HasAllTraits(*knownTraits) ? AccusationState::Guilty : AccusationState::Innocent;
}

// Uses the instant methods rather than the animated ones, so a refresh does not replay the stamp's
// sound or animation.
void SuspectView::RefreshAccusation() {
    switch (GetAccusationState()) {
        case AccusationState::Unknown: return AccusationStampView->DisableAll();
        case AccusationState::Guilty: return AccusationStampView->ResetToGuiltyState();
        case AccusationState::Innocent: return AccusationStampView->ResetToInnocentState();
    }
}

// With the name "Card", the picture becomes "Card" and the action button "Card.Talk". Targets are
// registered whether or not they are active, so both the open and close buttons are included.
void SuspectView::RegisterTargets(const std::string& name) const {
    ScreenTargets& targets = ScreenTargets::Current();
    targets.Register(name, suspectPictureTransform);
    targets.Register(name + ".Photo", suspectImage->Object());
    targets.Register(name + ".Open", expandButton->Object());
    targets.Register(name + ".Lens", expandIcon);
    targets.Register(name + ".Close", contractButton->Object());
    targets.Register(name + ".Talk", interactButton->Object());
    // Held, the file's traits no longer describe themselves when pressed.
    targets.Register(name + ".Traits", suspectTraitListView->Object(),
                     Delegate<bool>(this, [this](bool held) { suspectTraitListView->SetInputEnabled(!held); }));
}

void SuspectView::Highlight() {
    FrameHighlight->GetComponent<Image>()->SetEnabled(true);
    FrameHighlight->GetComponent<LoopTweenGroup>()->StartLooping();
    FrameHighlight->GetComponent<TweenGroup>()->PlayGroup();
}

// Reverses `Highlight`. The loop is stopped before the group is cancelled, so no loop is still
// active when the animation ends.
void SuspectView::StopHighlight() {
    FrameHighlight->GetComponent<LoopTweenGroup>()->StopLooping();
    FrameHighlight->GetComponent<TweenGroup>()->CancelAll(false);
    FrameHighlight->GetComponent<Image>()->SetEnabled(false);
}

bool SuspectView::IsHighlightAnimationPlaying() const {
    return FrameHighlight->GetComponent<TweenGroup>()->IsPlaying();
}

void SuspectMediator::Init() {
    // The view reads the case model whenever it works out its button, so it must be in place
    // before the base class sets up the card.
    _view->CaseModel = _caseModel.Shared();
    MainMenuCaseComponentMediator::Init();
    // What the button offers depends on the case as well as the suspect, so a change in the case
    // alone must refresh the card.
    _caseModel->CaseChangedSignal.Add(this, [this] { RefreshState(); });
    _view->expandButton->OnClick.Add(this, [this] { SetViewType(SuspectViewType::Detail); });
    _view->contractButton->OnClick.Add(this, [this] { SetViewType(SuspectViewType::Thumbnail); });
    _view->interactButton->OnClick.Add(this, &SuspectMediator::OnInteractButtonClicked);
    _selectTaskSignal->Add(this, &SuspectMediator::OnSelectTask);
    _identifySuspectsWithTraitSignal->Add(this, &SuspectMediator::OnIdentifySuspectsWithTrait);
    _stopIdentifySuspectWithTraitSignal->Add(this, [this] { _view->StopHighlight(); });
}

// Only requests the change. The view's `type` is not touched here, because the strip sets it.
void SuspectMediator::SetViewType(SuspectViewType type) {
    _setSuspectViewStateSignal->Dispatch(type, ViewData());
}

void SuspectMediator::OnInteractButtonClicked() {
    // Read once, so that the signals sent below cannot change which action this click performs.
    const bool isAccusation = _caseModel->AllowAccusation();
    // An accusation made from a thumbnail asks for the file to be opened first.
    if (isAccusation && _view->type == SuspectViewType::Thumbnail) {
        SetViewType(SuspectViewType::Detail);
    }
    // The flight is registered before the signal that leads to the payment. A price of 0 registers
    // none, which matches `BeginSuspectInterogationCommand`, since it does not wait for an
    // animation when the interrogation is free.
    if (const int price = _view->StarPrice(); price > 0) {
        _currencyAnimationService->RegisterForTransaction(price, CurrencyType::Stars, TransactionType::Debit,
                                                          _view->animationTarget->transform.Position());
    }
    if (isAccusation) {
        _accuseSuspectSignal->Dispatch(ViewData());
    } else {
        _beginSuspectInterogationSignal->Dispatch(ViewData());
    }
}

void SuspectMediator::OnSelectTask(const std::shared_ptr<TaskModel>& task) {
    // Each card listens to the same signal, so this picks out the one whose suspect the task
    // refers to.
    if (task->TaskType == TaskType::TalkToSuspect && task->ReferenceObject == ViewData()) {
        _callToActionStartSignal->Dispatch(_view->interactButton->Object());
    }
}

void SuspectMediator::OnIdentifySuspectsWithTrait(const std::shared_ptr<TraitVO>& trait) {
    // Looks up the suspect's own model of the trait, which is null if the suspect does not have
    // it.
    const auto ownTrait = ViewData()->GetCaseComponentModelForVO(*trait);
    // The trait must also be completed on this suspect. A highlight that is already playing is
    // left to run rather than started again.
    if (ownTrait && ownTrait->StateValue() == Completed && !_view->IsHighlightAnimationPlaying()) {
        _view->Highlight();
    }
}

}  // namespace tarnwick
