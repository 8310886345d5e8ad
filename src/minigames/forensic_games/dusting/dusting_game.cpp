/*
 * Runs the dusting game as a chain of states kept in the model. The mediator turns signals into
 * states: Init and PostInit when the model is ready, Dusting when the scene is, Completed when the
 * cover is cleared, and PostCompletion after the completion text. The view reads the state back
 * from the model and switches its parts.
 */
#include "minigames/forensic_games/dusting/dusting_game.h"

#include "core/tween/tween_group.h"
#include "engine/reflect/fields.h"
#include "engine/render/effects.h"
#include "engine/render/image.h"
#include "minigames/forensic_games/dusting/cleaning_vfx.h"
#include "minigames/frame/forensic/forensic_signals.h"
#include "minigames/frame/play_signals.h"

namespace tarnwick {

void DustingView::Describe(Fields& fields) {
    MediatedView::Describe(fields);
    fields.Add("Clue", Clue);
    fields.Add("Cover", Cover);
    fields.Add("Background", Background);
    fields.Add("ClueCompleteAnimation", ClueCompleteAnimation);
    fields.Add("CleaningVFX", CleaningVFX);
    fields.Add("ClueOutline", ClueOutline);
}

void DustingView::UpdateSprites() {
    // Before SetData there is no model, and the sprites stay as they are.
    if (const auto model = Data().As<DustingModel>()) {
        Clue->SetSprite(model->ClueSprite);
        Cover->SetSprite(model->CoverSprite);
        Background->SetSprite(model->BackgroundSprite);
        Background->SetEnabled(model->BackgroundSprite != nullptr);
    }
}

void DustingView::RefreshView() {
    const auto model = Data().As<DustingModel>();
    // A missing model counts as None, which changes nothing.
    switch (model ? model->State : DustingState::None) {
        case DustingState::Dusting: CleaningVFX->SetEnabled(true); break;
        case DustingState::Completed:
            CleaningVFX->SetEnabled(false);
            Cover->SetActive(false);
            ClueOutline->SetEnabled(true);
            ClueCompleteAnimation->PlayGroup();
            break;
        case DustingState::PostCompletion: Clue->SetActive(false); break;
        default: break;
    }
}

void DustingMediator::OnRegister() {
    // The listeners are added before the view's Init, so a signal that Init sets off would find
    // them.
    _dustingModel->ModelReadySignal.AddOnce(this, &DustingMediator::OnModelReady);
    _sceneReadySignal->AddOnce(this, [this] { SetState(DustingState::Dusting); });
    _coverTextureClearedSignal->AddOnce(this, &DustingMediator::OnCoverTextureCleared);
    _completionTextAnimationCompletedSignal->AddOnce(this, [this] { SetState(DustingState::PostCompletion); });
    _view->Init();
}

void DustingMediator::OnModelReady() {
    // The data must come first, since UpdateSprites and RefreshView both read the model through
    // it.
    _view->SetData(_dustingModel.Shared());
    _view->UpdateSprites();
    // The view does nothing for these two states; they matter only to listeners of the state
    // signal.
    SetState(DustingState::Init);
    SetState(DustingState::PostInit);
}

void DustingMediator::OnCoverTextureCleared() {
    // The state changes first, so whoever hears the end signal finds the game already Completed.
    SetState(DustingState::Completed);
    _endSignal->Dispatch();
}

void DustingMediator::SetState(DustingState state) {
    // Stored before it is announced, so that listeners and RefreshView both read the new state
    // from the model.
    _dustingModel->State = state;
    _dustingStateChangedSignal->Dispatch(state);
    _view->RefreshView();
}

}  // namespace tarnwick
