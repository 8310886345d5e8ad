/*
 * Shows one trait's icon and, while it is held, a bubble with its description. Pressing selects
 * the object, and that selection yields an update event each frame until release or exit clears
 * it. The mediator turns those events into signals: identify while the touch is hard enough, stop
 * when the press ends. It must hand over the localization manager before the first refresh, which
 * reads texts through it.
 */
#include "investigation/traits/trait_list_element.h"

#include "case/model/story_model_interfaces.h"
#include "config/game/common_configs.h"
#include "config/game_config_database_interface.h"
#include "engine/engine.h"
#include "engine/platform/input.h"
#include "engine/reflect/fields.h"
#include "engine/render/image.h"
#include "engine/text/text.h"
#include "engine/ui/event_system.h"
#include "investigation/suspects/suspect_signals.h"
#include "localization/localization_manager_interfaces.h"
#include "ui_kit/animation/animation_adapter.h"

namespace tarnwick {
namespace {

void Select(const Ref<SceneObject>& object) {
    if (const auto eventSystem = EventSystem::Current()) {
        eventSystem->SetSelectedObject(object);
    }
}

}  // namespace

void SuspectTraitListElementView::Describe(Fields& fields) {
    MediatedView::Describe(fields);
    fields.Add("traitIcon", traitIcon);
    fields.Add("infoBubble", infoBubble);
    fields.Add("infoBubbleLabel", infoBubbleLabel);
    fields.Add("checkmark", checkmark);
    fields.Add("infoIcon", infoIcon);
    fields.Add("SelectedAnimationKey", SelectedAnimationKey);
    fields.Add("CheckMarkAnimationKey", CheckMarkAnimationKey);
}

std::shared_ptr<ITraitModel> SuspectTraitListElementView::CastedData() const {
    return Data().As<ITraitModel>();
}

void SuspectTraitListElementView::RefreshView() {
    const auto trait = CastedData();
    checkmark->SetActive(false);
    // An empty slot shows neither hint nor check mark, and its label and sprite are left as they
    // were.
    infoIcon->SetActive(trait != nullptr && EnableInput);
    if (trait) {
        const TraitVO& definition = trait->VO();
        infoBubbleLabel->SetText(
            LocalizationManager->GetString(isSuspect ? definition.SuspectDescriptionKey() : definition.DescriptionKey));
        traitIcon->SetSprite(definition.IconSprite.CachedAsset());
    }
}

Promise<> SuspectTraitListElementView::PlaySelectedAnimation() const {
    return GetComponent<IAnimationAdapter>()->Play(SelectedAnimationKey);
}

Promise<> SuspectTraitListElementView::PlayCheckMarkAnimation() const {
    return GetComponent<IAnimationAdapter>()->Play(CheckMarkAnimationKey);
}

void SuspectTraitListElementView::OnPointerDown(PointerEventData& /*event*/) {
    if (EnableInput) {
        _pointerDown = true;
        infoBubble->SetActive(CastedData() != nullptr);
        Select(Object());
    }
}

// EnableInput is not asked here, so a press that began before input was turned off still closes
// its bubble and drops the selection.
void SuspectTraitListElementView::OnPointerUp(PointerEventData& /*event*/) {
    _pointerDown = false;
    infoBubble->SetActive(false);
    Select({});
    TraitSelectionLost.Dispatch();
}

void SuspectTraitListElementView::OnPointerExit(PointerEventData& event) {
    if (_pointerDown) {
        OnPointerUp(event);
    }
}

void SuspectTraitListElementMediator::PostConstruct() {
    _view->LocalizationManager = _localizationManager.Shared();
    _view->Init();
    _view->RefreshView();
}

void SuspectTraitListElementMediator::OnRegister() {
    _view->TraitSelectionUpdate.Add(this, &SuspectTraitListElementMediator::OnTraitSelectionUpdate);
    // Sent after soft presses too, even if no identify signal came before, so listeners must
    // accept a stop without a start.
    _view->TraitSelectionLost.Add(this, [this] { _stopIdentifySuspectWithTraitSignal->Dispatch(); });
}

void SuspectTraitListElementMediator::OnTraitSelectionUpdate() {
    // Runs again each frame, so a hard press repeats the signal with the same trait.
    if (const auto trait = _view->CastedData(); trait && VerifyTouchPressure()) {
        _identifySuspectsWithTraitSignal->Dispatch(trait->TypedVO());
    }
}

bool SuspectTraitListElementMediator::VerifyTouchPressure() const {
    const auto touches = Engine::Get<Input>().Touches();
    // Without a touch, as with a mouse, the answer is no. The first touch alone is measured, and
    // pressure equal to the threshold is not enough.
    return !touches.empty() && touches.front().Pressure > _gameConfigDatabase->CommonConfig->ForceTouchPressure;
}

}  // namespace tarnwick
