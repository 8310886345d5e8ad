/*
 * Exchanges the evidence cards on one side of a dialog as the lines change. OnLoad puts the new
 * evidence aside, and the show signal plays the out tween. Its completion clears the old cards,
 * fills in the new ones and plays the in tween, whose completion is then reported by signal. A
 * side without evidence goes through the same steps, so it reports as well.
 */
#include "case/dialogs/overlay/dialog_evidence.h"

#include "case/dialogs/dialog_signals.h"
#include "case/dialogs/overlay/dialog_model.h"
#include "case/dialogs/script_manager.h"
#include "core/tween/tween_group.h"
#include "engine/reflect/fields.h"
#include "engine/render/canvas_group.h"
#include "engine/render/image.h"
#include "engine/text/text.h"
#include "localization/localization_manager_interfaces.h"

namespace tarnwick {

void DialogEvidenceView::Describe(Fields& fields) {
    MediatedView::Describe(fields);
    fields.Add("side", side);
}

void DialogEvidenceView::ShowEvidence() const {
    inTween->PlayGroup();
}

void DialogEvidenceView::HideEvidence() const {
    // Both tweens are cancelled first, so that one left over from the line before does not run
    // against the new out tween.
    inTween->CancelAll(false);
    outTween->CancelAll(false);
    outTween->PlayGroup();
}

void DialogEvidenceView::SkipAnimation() const {
    // The out tween has to come first. When ending it completes it, OnCompleteOut starts the in
    // tween, which the loop then finds playing and ends as well, so one skip covers the whole
    // exchange.
    for (const auto& tween : {outTween, inTween}) {
        if (tween->IsPlaying()) {
            tween->CancelAll(false);
            tween->EndTween();
        }
    }
}

void DialogEvidenceView::SetEvidences(int index, const std::string& name,
                                      const std::shared_ptr<Sprite>& picture) const {
    // Index 0 stands for the child DialogEvidence_0. Evidence for which there is no card is left
    // out silently.
    const auto card = Node().Find("DialogEvidence_" + std::to_string(index));
    if (!card) {
        return;
    }
    const auto image = card->Find("Background/Picture")->GetComponent<Image>();
    image->SetSprite(picture);
    // Without a sprite the picture is hidden, while the card and its name still appear.
    image->SetEnabled(picture != nullptr);
    card->Find("Background/Name/Text")->GetComponent<Text>()->SetText(name);
    card->GetComponent<CanvasGroup>()->Alpha = 1;
}

void DialogEvidenceView::ClearCards() const {
    // Only the alpha changes, so a hidden card keeps its old name and picture until SetEvidences
    // replaces them. Every child of this object needs a CanvasGroup.
    for (const auto& card : Node().Children()) {
        card->GetComponent<CanvasGroup>()->Alpha = 0;
    }
}

void DialogEvidenceView::Reset() const {
    inTween->CancelAll(false);
    outTween->CancelAll(false);
    ClearCards();
}

void DialogEvidenceMediator::OnRegister() {
    _dialogEvidenceLoadSignal->Add(this, &DialogEvidenceMediator::OnLoad);
    _showDialogSignal->Add(this, [this] { _view->HideEvidence(); });
    _skipDialogAnimationsSignal->Add(this, [this] { _view->SkipAnimation(); });
    _dialogCompletedSignal->Add(this, [this] { _view->Reset(); });
    _resetDialogSignal->Add(this, [this] { _view->Reset(); });
    _view->outTween->OnTweenComplete.Add(this, &DialogEvidenceMediator::OnCompleteOut);
    _view->inTween->OnTweenComplete.Add(this, [this] { _showDialogEvidencesCompleteSignal->Dispatch(); });
}

void DialogEvidenceMediator::OnLoad(EvidenceSide side) {
    // The list is a copy that waits until the old cards are out. A signal for the other side
    // empties it, so the last line's evidence does not return here.
    _evidences = side == _view->side ? _scriptManager->CurrentDialog().Evidences : std::vector<DialogEvidence>();
}

void DialogEvidenceMediator::OnCompleteOut() {
    // Clearing first matters when the new line has fewer cards: after three, a line with one fills
    // only card 0, and cards 1 and 2 would otherwise stay visible.
    _view->ClearCards();
    for (int index = 0; const DialogEvidence& evidence : _evidences) {
        _view->SetEvidences(index++, _extendedLocalizationManager->GetString(evidence.EvidenceID),
                            _dialogModel->GetSpriteByName(evidence.Sprite.AssetID()));
    }
    _view->ShowEvidence();
}

}  // namespace tarnwick
