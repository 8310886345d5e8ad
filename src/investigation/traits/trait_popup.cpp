/*
 * Fills a popup with trait buttons and reports its dismissal. TraitPopupView lets the generic
 * popup draw itself, then makes a button for each model of a TraitPopupModel; each button's
 * mediator initializes and draws it, with the glow following the model's IsNew flag.
 */
#include "investigation/traits/trait_popup.h"

#include "engine/animation/animator.h"
#include "engine/reflect/fields.h"
#include "engine/render/image.h"
#include "engine/text/text.h"
#include "investigation/case_screen/card_list.h"
#include "investigation/suspects/suspect_signals.h"
#include "ui_kit/popups/info_bubble.h"
#include "ui_kit/popups/popup_signals.h"

namespace tarnwick {

void TraitButtonView::Describe(Fields& fields) {
    MediatedView::Describe(fields);
    fields.Add("Image", Image);
    fields.Add("InfoBubbleProxy", InfoBubbleProxy);
    fields.Add("Highlight", Highlight);
    fields.Add("highlightAnimator", highlightAnimator);
}

void TraitButtonView::RefreshView() {
    if (const auto model = CastedTraitPopupButtonModel()) {
        RefreshHighlight(false);
        Image->SetSprite(model->Sprite);
        InfoBubbleProxy->SetText("", model->InfoBubbleText);
    }
}

void TraitButtonView::RefreshHighlight(bool forceEnabled) {
    // Forcing the glow skips the model, so it works without data; passing false needs a model,
    // which RefreshView has checked for.
    const bool isOn = forceEnabled || CastedTraitPopupButtonModel()->IsNew;
    Highlight->SetActive(isOn);
    if (isOn) {
        highlightAnimator->SetBool("Stop", false);
        highlightAnimator->Play("Anim_Highlight_Trait", 0);
    }
}

void TraitButtonMediator::PostConstruct() {
    _view->Init();
    _view->RefreshView();
}

void TraitPopupView::Describe(Fields& fields) {
    GenericPopupView::Describe(fields);
    fields.Add("traitsLayout", traitsLayout);
    fields.Add("traitButtonPrefab", traitButtonPrefab);
    fields.Add("pictureCaption", pictureCaption).Optional();
}

void TraitPopupView::RefreshView() {
    GenericPopupView::RefreshView();
    // With data of another type the generic part is still drawn, and the buttons and caption stay
    // as they were.
    if (const auto model = Data().As<TraitPopupModel>()) {
        ShowCards(TraitButtonViews, model->traitPopupButtonModels, traitButtonPrefab, traitsLayout);
        if (pictureCaption) {
            pictureCaption->SetText(model->PictureCaption);
            pictureCaption->Node().Parent()->SetActive(!model->PictureCaption.empty());
        }
    }
}

void TraitPopupMediator::OnRegister() {
    GenericPopupMediator::OnRegister();
    // AddOnce drops the listener after its first call, so one registration reports at most one
    // dismissal.
    _closePopupWithGameObjectSignal->AddOnce(this, [this] { _traitPopupDismissedSignal->Dispatch(); });
}

}  // namespace tarnwick
