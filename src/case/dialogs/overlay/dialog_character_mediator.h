/*
 * Declares the mediator that keeps one slot's state between the lines of a dialog. OnLoad notes
 * who stands here and what the coming line asks of them, OnShowCharacter turns that into a move,
 * and OnCompleteAnimation records where the move ended.
 */
#pragma once

#include <string>

#include "case/dialogs/overlay/dialog_character_view.h"
#include "di/mediator.h"

namespace tarnwick {

class IDialogModel;
class IScriptManager;
struct ResetDialogSignal;

/// Brings its slot's character forward to speak, and back or away while another does.
class DialogCharacterMediator : public Mediator {
public:
    void OnRegister() override;

private:
    // None lasts from a reset until the first completed move, and makes a speaker's first move an
    // intro.
    enum class CharacterState { None, Front, Back };

    void OnLoad(const DialogCharacterInfo& info);
    void Dress(const DialogCharacterInfo& info);
    void OnShowCharacter();
    void OnCompleteAnimation(CharacterTransition transition);
    void OnReset();

    InjectView<DialogCharacterView> _view{this};
    Inject<IScriptManager> _scriptManager{this};
    Inject<IDialogModel> _dialogModel{this};
    Inject<DialogCharacterLoadSignal> _dialogCharacterLoadSignal{this};
    Inject<DialogCharacterRegisterSignal> _dialogCharacterRegisterSignal{this};
    Inject<ShowCharactersSignal> _showCharactersSignal{this};
    Inject<ShowDialogSignal> _showDialogSignal{this};
    Inject<SkipDialogAnimationsSignal> _skipDialogAnimationsSignal{this};
    Inject<ShowDialogCharacterCompleteSignal> _showDialogCharacterCompleteSignal{this};
    Inject<ResetDialogSignal> _resetDialogSignal{this};

    /// Empty while the slot is free.
    std::string _characterID;
    CharacterState _state = CharacterState::None;
    // Holds for the line that was loaded last.
    bool _isSpeaker = false;
    // Set by an info that says so, and cleared when a move completes, so that one departure is
    // played once.
    bool _isLeaving = false;
};

}  // namespace tarnwick
