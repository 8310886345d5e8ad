/*
 * Takes one character slot through a dialog. A load signal offers a character, which the slot
 * accepts if side and index are its own and it is free or already holds that character. A show
 * signal then starts the move that fits the slot's state, and its end is reported with
 * ShowDialogCharacterCompleteSignal. A line's loads must precede its show signal, which acts on
 * the flags they set.
 */
#include "case/dialogs/overlay/dialog_character_mediator.h"

#include "case/dialogs/dialog_signals.h"
#include "case/dialogs/overlay/dialog_model.h"
#include "case/dialogs/script_manager.h"

namespace tarnwick {

namespace {

// A leaving character is looked up in CharactersShow too, and gets an empty reference when it is
// not there.
AssetReferenceVO PictureOf(const DialogCharacterInfo& info, const ExtendedDialogVO& line) {
    if (info.IsPartner) {
        return line.GetPartnerSprite(info.CharacterId);
    }
    return info.IsTalk ? line.Image : line.GetCharacterShowSprite(info.CharacterId);
}

}  // namespace

void DialogCharacterMediator::OnRegister() {
    // Init records the slot number that OnLoad compares, and the sibling position that the reset
    // below restores.
    _view->Init();
    _dialogCharacterLoadSignal->Add(this, &DialogCharacterMediator::OnLoad);
    _showCharactersSignal->Add(this, &DialogCharacterMediator::OnShowCharacter);
    _showDialogSignal->Add(this, &DialogCharacterMediator::OnShowCharacter);
    _skipDialogAnimationsSignal->Add(this, [this] { _view->dialogCharacterAnimationView->Finish(); });
    _resetDialogSignal->Add(this, &DialogCharacterMediator::OnReset);
    _view->dialogCharacterAnimationView->transitionCompleted.Add(this, &DialogCharacterMediator::OnCompleteAnimation);
    OnReset();
}

void DialogCharacterMediator::OnLoad(const DialogCharacterInfo& info) {
    const bool isThisSlot = info.Side == _view->side && info.Index == _view->Index();
    if (isThisSlot && (_characterID.empty() || _characterID == info.CharacterId)) {
        Dress(info);
    }
    const bool isThisCharacter = _characterID == info.CharacterId;
    // Infos for other characters clear this as well, so the speaker's has to be the last of a
    // line. _isLeaving, in contrast, changes only with an info for the slot's own character.
    _isSpeaker = isThisCharacter && info.IsTalk;
    if (isThisCharacter) {
        _isLeaving = info.IsLeaving;
    }
}

void DialogCharacterMediator::Dress(const DialogCharacterInfo& info) {
    const ExtendedDialogVO& line = _scriptManager->CurrentDialog();
    _view->SetCharacter(_dialogModel->GetSpriteByName(PictureOf(info, line).AssetID()));
    _view->SetFacialExpression(_dialogModel->GetSpriteByName(line.FacialExpression.AssetID()));
    _view->SetAnimation(_dialogModel->GetAnimationByName(line.Animation.AssetID()));
    // The slot is claimed only when it has a picture; if the sprite is missing, it stays free and
    // unregistered. Once _characterID is set, later lines skip this block, so the character
    // registers once until the next reset.
    if (_characterID.empty() && _view->HasCharacter()) {
        _characterID = info.CharacterId;
        _dialogCharacterRegisterSignal->Dispatch();
    }
}

void DialogCharacterMediator::OnShowCharacter() {
    // The first line may start while the moves that began under the cover are running. Their end completes it.
    if (_characterID.empty() || _view->dialogCharacterAnimationView->IsAnimated()) {
        return;
    }
    // Someone who already stands in the right place needs no move, but the line still needs its
    // completion, so it is reported directly. For a speaker this also restarts the clip.
    if (_isSpeaker && _state == CharacterState::Front) {
        OnCompleteAnimation(CharacterTransition::OnFront);
    } else if (_isSpeaker) {
        _view->OnFront(_state == CharacterState::None);
    } else if (_state == CharacterState::Back && !_isLeaving) {
        OnCompleteAnimation(CharacterTransition::OnBack);
    } else {
        // Also reached from None: a character who is present but silent goes straight to the back,
        // without an intro.
        _view->OnBack(_isLeaving);
    }
}

void DialogCharacterMediator::OnCompleteAnimation(CharacterTransition transition) {
    const bool isInFront = transition == CharacterTransition::OnIntro || transition == CharacterTransition::OnFront;
    // Someone who has left counts as Back too and keeps the slot until the reset, so later lines
    // in which they are silent complete at once.
    _state = isInFront ? CharacterState::Front : CharacterState::Back;
    _isLeaving = false;
    if (isInFront) {
        _view->PlayAnimation();
    }
    _showDialogCharacterCompleteSignal->Dispatch();
}

void DialogCharacterMediator::OnReset() {
    _characterID.clear();
    _state = CharacterState::None;
    _view->Reset();
}

}  // namespace tarnwick
