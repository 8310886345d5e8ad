/*
 * Runs one tray slot, from its label to the preview shown while it is held. SetData fills the slot
 * and Activate opens it; Deactivate empties it again. A press starts the show animation and a
 * routine that counts down to the coloured picture, and a release stops that routine and plays the
 * hide animation. The state moves from Hidden through Showing to Shown and back through Hiding,
 * with the animator's exit completing either half.
 */
#include "minigames/hidden_object/tray_item.h"

#include <fmt/format.h>

#include "engine/animation/animator.h"
#include "engine/animation/tweens.h"
#include "engine/engine.h"
#include "engine/reflect/fields.h"
#include "engine/render/image.h"
#include "engine/text/text.h"
#include "minigames/frame/pickups/pickup.h"
#include "minigames/frame/pickups/ui_pickup.h"

namespace tarnwick {

void UITrayItem::Describe(Fields& fields) {
    fields.Add("ItemText", ItemText);
    fields.Add("LoadingPercentage", LoadingPercentage);
    fields.Add("PreviewGO", PreviewGO);
    fields.Add("PreviewOverlayGO", PreviewOverlayGO);
    fields.Add("PreviewItemGO", PreviewItemGO);
    fields.Add("WithItem", WithItem);
    fields.Add("WithNoItem", WithNoItem);
    fields.Add("ButtonGroup", ButtonGroup);
    fields.Add("Animator", _animator);
    fields.Add("HighlightAnimator", _highlightAnimator);
}

void UITrayItem::OnCreated() {
    _animator->Exited.Add(this, &UITrayItem::OnPreviewAnimationComplete);
}

void UITrayItem::SetData(const Ref<Pickup>& pickup, const std::string& itemText, float previewWaitSeconds) {
    _pickup = pickup;
    _previewWaitSeconds = previewWaitSeconds;
    ItemText->SetText(itemText);
    // The pickup must have a UIPickup whose item has an Image below it, as the preview borrows
    // that sprite.
    PreviewItemGO->SetSprite(pickup->GetComponent<UIPickup>()->Item()->GetComponentInChildren<Image>()->GetSprite());
    PreviewGO->SetActive(false);
}

void UITrayItem::Activate() {
    PreviewEnabled = true;
    WithNoItem->SetActive(false);
    WithItem->SetActive(true);
    // Starts flat and unfolds vertically, overshooting a little because of the easing.
    WithItem->transform.scale = {1, 0};
    Tweens::Scale(WithItem, {1, 1}, 0.3F).WithEase(EaseType::easeOutBack);
}

void UITrayItem::Deactivate() {
    _pickup = nullptr;
    PreviewEnabled = false;
    Unhighlight();
    // Called directly, because OnPointerUp does nothing once PreviewEnabled is false, and a slot
    // may be emptied while it is held.
    HidePreview();
    WithItem->SetActive(false);
    WithNoItem->SetActive(true);
}

void UITrayItem::OnPointerDown() {
    // A press during Hiding is accepted and starts the preview anew, while one during Showing or
    // Shown is ignored.
    if (PreviewEnabled && !PreviewActive()) {
        _state = TrayItemState::Showing;
        PreviewGO->SetActive(true);
        _animator->Play("OnShow");
        _previewRoutine = StartRoutine(RevealPreview());
    }
}

void UITrayItem::OnPointerUp() {
    if (PreviewEnabled) {
        HidePreview();
    }
}

void UITrayItem::HidePreview() {
    if (PreviewActive()) {
        _state = TrayItemState::Hiding;
        // Without this the countdown would go on and reveal the picture after the finger has left.
        _previewRoutine.Stop();
        _animator->Play("OnHide");
    }
}

Routine UITrayItem::RevealPreview() {
    LoadingPercentage->SetActive(true);
    PreviewItemGO->SetColor(Color::Black());
    float elapsed = 0;
    // With a wait of 2 seconds, 0.5 seconds in gives a progress of 0.25: the overlay is 0.75 full
    // and the text says 25%. A wait of 0 skips the loop, and with it the division, and shows the
    // picture at once.
    while (elapsed < _previewWaitSeconds) {
        const float progress = elapsed / _previewWaitSeconds;
        PreviewOverlayGO->SetFillAmount(1 - progress);
        LoadingPercentage->SetText(fmt::format("{:.0f}%", progress * 100));
        co_await NextFrame();
        elapsed += Engine::Time().delta;
    }
    PreviewOverlayGO->SetFillAmount(0);
    LoadingPercentage->SetActive(false);
    PreviewItemGO->SetColor(Color::White());
}

void UITrayItem::OnPreviewAnimationComplete() {
    // Showing becomes Shown and Hiding becomes Hidden. PreviewActive gives the same answer before
    // and after the change, so the next line keeps the preview visible only in the first case.
    _state = PreviewActive() ? TrayItemState::Shown : TrayItemState::Hidden;
    PreviewGO->SetActive(PreviewActive());
}

void UITrayItem::SetIsInHitzone(bool isInHitzone) {
    // Fades on a change only, since the tray's Refresh calls this repeatedly with the same value.
    if (std::exchange(_isInHitzone, isInHitzone) != isInHitzone) {
        FadeButton(!isInHitzone);
    }
}

void UITrayItem::FadeButton(bool toGray) const {
    // Inactive graphics are included, so that a part which is shown later already has the right
    // shade. The one named "Highlight" is left out and keeps its own colour.
    for (const Ref<Graphic>& graphic : ButtonGroup->GetComponentsInChildren<Graphic>(Inactive::Include)) {
        if (graphic->Node().name != "Highlight") {
            graphic->CrossFadeColor(Color::White().WithAlpha(toGray ? 0.5F : 1), 0.2F);
        }
    }
}

void UITrayItem::Highlight() const {
    if (IsActive()) {
        // Unhighlight leaves this flag set, so it is cleared before the state is played again.
        _highlightAnimator->SetBool("Stop", false);
        _highlightAnimator->Play("Anim_Highlight_Trait", 0);
    }
}

void UITrayItem::Unhighlight() const {
    _highlightAnimator->SetBool("Stop", true);
}

}  // namespace tarnwick
