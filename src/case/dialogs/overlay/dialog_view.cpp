/*
 * Holds the overlay's widgets and turns the mediator's requests into changes on them. Visibility
 * and input are separate switches, so the overlay can be seen while it is being prepared and take
 * touches only once a line plays.
 */
#include "case/dialogs/overlay/dialog_view.h"

#include "case/dialogs/overlay/blur_texture.h"
#include "engine/reflect/fields.h"
#include "engine/render/canvas_group.h"
#include "engine/render/image.h"
#include "engine/ui/button.h"

namespace tarnwick {

void SpriteDisabler::Describe(Fields& fields) {
    fields.Add("images", images);
}

void SpriteDisabler::ClearImages() const {
    for (const auto& image : images) {
        image->SetEnabled(false);
    }
}

void DialogView::Describe(Fields& fields) {
    MediatedView::Describe(fields);
    fields.Add("continueButton", continueButton);
    fields.Add("fullScreenContinueButton", fullScreenContinueButton);
    fields.Add("skipButton", skipButton);
    fields.Add("canvasGroup", canvasGroup);
    fields.Add("background", background);
    fields.Add("spriteDisabler", spriteDisabler);
    fields.Add("blurTexture", blurTexture);
}

void DialogView::SetVisible(bool visible) const {
    canvasGroup->Alpha = visible ? 1 : 0;
}

void DialogView::SetInteractable(bool interactable) const {
    canvasGroup->Interactable = interactable;
    canvasGroup->BlocksRaycasts = interactable;
}

void DialogView::SetCanContinue(bool canContinue) const {
    continueButton->Interactable = canContinue;
    fullScreenContinueButton->Interactable = canContinue;
}

bool DialogView::IsContinueHeld() const {
    return continueButton->IsHeld() || fullScreenContinueButton->IsHeld();
}

bool DialogView::SetBackground(const std::shared_ptr<Sprite>& picture) const {
    // True means that there is nothing to wait for: no picture was given, or a background is
    // already up. Only a new picture starts a blur.
    if (!picture || background->GetSprite()) {
        return true;
    }
    blurTexture->SetBlurTexture(picture);
    return false;
}

void DialogView::ClearBackground() const {
    // The blur stops first, as it could otherwise still write into the emptied background.
    // Emptying it lets the next `SetBackground` start a new blur.
    blurTexture->Stop();
    background->SetSprite(nullptr);
}

}  // namespace tarnwick
