/*
 * Takes a dialog script from its first line to its last, driven by signals. Preparing loads and
 * lays out the first line, showing plays it, and hiding resets the overlay. The script manager's
 * cursor holds the current line, and `_unfinished` counts what that line still waits for as its
 * parts report their ends. Script end, whether reached or skipped to, goes through
 * `CompleteDialog`.
 */
#include "case/dialogs/overlay/dialog_mediator.h"

#include "case/dialogs/overlay/blur_texture.h"
#include "case/dialogs/overlay/dialog_model.h"
#include "case/dialogs/overlay/dialog_view.h"
#include "case/dialogs/script_manager.h"
#include "engine/ui/button.h"
#include "frame/logging/abstract_logger.h"
#include "frame/views/screen_targets.h"
#include "signals/analytics_signals.h"

namespace tarnwick {

void DialogMediator::OnRegister() {
    _prepareDialogViewSignal->Add(this, &DialogMediator::OnPrepareDialogView);
    _showDialogViewSignal->Add(this, &DialogMediator::OnShowDialogView);
    _hideDialogViewSignal->Add(this, &DialogMediator::OnHideDialogView);
    _resetDialogSignal->Add(this, &DialogMediator::OnReset);

    _dialogCharacterRegisterSignal->Add(this, [this] { ++_charactersCount; });
    _dialogBackgroundLoadedSignal->Add(this, &DialogMediator::OnFirstLineReady);
    _showDialogTextCompleteSignal->Add(this, &DialogMediator::OnShowTextComplete);
    _showDialogCharacterCompleteSignal->Add(this, &DialogMediator::OnShowCharacterComplete);
    _showDialogEvidencesCompleteSignal->Add(this, &DialogMediator::OnShowEvidencesComplete);

    _view->blurTexture->Blurred.Add(this, [this] { _dialogBackgroundLoadedSignal->Dispatch(); });
    _view->continueButton->OnClick.Add(this, &DialogMediator::OnContinueButtonClicked);
    _view->fullScreenContinueButton->OnClick.Add(this, &DialogMediator::OnContinueButtonClicked);
    _view->skipButton->OnClick.Add(this, &DialogMediator::OnSkipButtonClicked);
    ScreenTargets::Current().Register("Dialog.Skip", _view->skipButton->Object(),
                                      Delegate<bool>(this, [this](bool held) { _view->skipButton->SetActive(!held); }));
    OnReset();
}

void DialogMediator::OnPrepareDialogView(const std::string& scriptId) {
    _scriptId = scriptId;
    _scriptManager->SetCurrentScript(scriptId);
    _scriptManager->NextDialog();
    // `SetCurrentScript` leaves no script for an unknown id, and `NextDialog` drops an empty one,
    // so one check covers both. `_scriptId` stays set, and `OnShowDialogView` then completes the
    // dialog with it.
    if (!_scriptManager->HasDialog()) {
        _logger->LogWarn("The dialog script {0} is unknown or empty", scriptId);
        _prepareDialogViewCompletedSignal->Dispatch();
        return;
    }
    _view->spriteDisabler->ClearImages();
    _view->SetVisible(true);
    StartRoutine(PrepareFirstLine());
}

Routine DialogMediator::PrepareFirstLine() {
    co_await LoadAssets();
    AssignSlots();
    LayOutLine();
    // False means that a blur has started, whose `Blurred` event reaches `OnFirstLineReady`
    // through the background signal. Otherwise no blur was started, so the call is made here.
    if (_view->SetBackground(_dialogModel->GetSpriteByName(_scriptManager->CurrentScript().Background.AssetID()))) {
        OnFirstLineReady();
    }
}

void DialogMediator::OnFirstLineReady() {
    _showDialogTextSignal->Dispatch();
    _showCharactersSignal->Dispatch();
    _prepareDialogViewCompletedSignal->Dispatch();
}

void DialogMediator::OnShowDialogView() {
    if (!_scriptManager->HasDialog()) {
        CompleteDialog();
        return;
    }
    _view->SetInteractable(true);
    PlayLine();
    _showDialogViewCompletedSignal->Dispatch();
}

void DialogMediator::OnHideDialogView() {
    _resetDialogSignal->Dispatch();
    _hideDialogViewCompletedSignal->Dispatch();
}

void DialogMediator::OnReset() {
    // Comes first, since a preparation that resumed later would ask for the script cleared below.
    StopAllRoutines();
    _scriptId.clear();
    _scriptManager->ClearScript();
    _charactersCount = 0;
    _view->SetVisible(false);
    _view->SetInteractable(false);
    _view->ClearBackground();
}

void DialogMediator::PlayLine() {
    // Set before the dispatch, during which a part may already report, as unanimated text does.
    // With evidences and two registered slots, the line waits for four reports.
    _unfinished = {
        .text = true, .evidences = !_scriptManager->CurrentDialog().Evidences.empty(), .characters = _charactersCount};
    _canFastForward = true;
    _finishedUnderPress = false;
    _showDialogSignal->Dispatch();
    RefreshNextButtonInteractivity();
}

void DialogMediator::OnShowTextComplete() {
    _unfinished.text = false;
    OnPartComplete();
}

void DialogMediator::OnShowCharacterComplete() {
    --_unfinished.characters;
    OnPartComplete();
}

void DialogMediator::OnShowEvidencesComplete() {
    _unfinished.evidences = false;
    OnPartComplete();
}

void DialogMediator::OnPartComplete() {
    if (IsCurrentDialogCompleted() && _canFastForward && _view->IsContinueHeld()) {
        _finishedUnderPress = true;
    }
    RefreshNextButtonInteractivity();
}

bool DialogMediator::IsCurrentDialogCompleted() const {
    return !_unfinished.text && !_unfinished.evidences && _unfinished.characters <= 0;
}

void DialogMediator::RefreshNextButtonInteractivity() {
    _view->SetCanContinue(_scriptManager->HasDialog() && (_canFastForward || IsCurrentDialogCompleted()));
}

void DialogMediator::OnContinueButtonClicked() {
    // The release of a press that outlasted the line is used up here, so the finished line stays
    // until the next click.
    if (std::exchange(_finishedUnderPress, false)) {
        _canFastForward = false;
    } else if (IsCurrentDialogCompleted()) {
        OnContinue();
    } else if (std::exchange(_canFastForward, false)) {
        // `_canFastForward` is already false, so parts ended by the skip don't count as finished
        // under the press, and further clicks do nothing until the last part reports.
        _skipDialogAnimationsSignal->Dispatch();
    }
}

void DialogMediator::OnContinue() {
    _scriptManager->NextDialog();
    if (_scriptManager->HasDialog()) {
        // Comes before `PlayLine` copies `_charactersCount`, so that a slot registered by then is
        // waited for.
        LayOutLine();
        PlayLine();
    } else {
        CompleteDialog();
    }
}

void DialogMediator::OnSkipButtonClicked() {
    // The overlay stays on screen for a while after the script has ended.
    if (_scriptManager->HasDialog()) {
        // With the script gone, a second click does nothing and `CompleteDialog` turns the
        // continue buttons off. The analytics signal goes out before that call empties the id.
        _scriptManager->ClearScript();
        _analyticsDialogSkippedSignal->Dispatch(_scriptId);
        CompleteDialog();
    }
}

void DialogMediator::CompleteDialog() {
    RefreshNextButtonInteractivity();
    // The id is emptied before listeners run, so one that prepares another script at once keeps
    // its new id.
    _dialogCompletedSignal->Dispatch(std::exchange(_scriptId, {}));
}

}  // namespace tarnwick
