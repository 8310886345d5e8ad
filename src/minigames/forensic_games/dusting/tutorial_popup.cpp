/*
 * Shows the lesson before a forensic game and holds back play until it is closed. The command
 * builds and shows the popup, the view picks the part that fits the game, and the mediator turns
 * the closing of this very popup into the signals that start play.
 */
#include "minigames/forensic_games/dusting/tutorial_popup.h"

#include "case/model/case_model_interface.h"
#include "engine/audio/audio.h"
#include "engine/reflect/fields.h"
#include "localization/localization_manager_interfaces.h"
#include "minigames/frame/forensic/forensic_signals.h"
#include "minigames/frame/play_signals.h"
#include "ui_kit/audio/sound_event_names.h"
#include "ui_kit/popups/popup_asset_references.h"
#include "ui_kit/popups/popup_manager_interfaces.h"
#include "ui_kit/popups/popup_signals.h"

namespace tarnwick {

void LoadMinigameTutorialPopupCommand::Execute() {
    const auto model = std::make_shared<GenericPopupModel>();
    model->TitleText = _localizationManager->GetString("ID_MINIGAME_DUSTING_POPUP_HEADER");
    model->GenericPopupButtonModels = {ClosingButton(_localizationManager->GetString("ID_MINIGAME_READY_BTN"))};
    const AssetReferenceVO& popup = PopupAssetReferences::MinigameTutorialPopup;
    _popupManager->ShowNow(MakePopup({.AssetReference = popup, .Data = model, .Id = popup.PopupId, .Unique = true}));
}

void MinigameTutorialPopupView::Describe(Fields& fields) {
    GenericPopupView::Describe(fields);
    fields.Add("DustingTutorial", DustingTutorial);
}

// Modes other than these two leave the object as it was.
void MinigameTutorialPopupView::SetMinigameModeType(MinigameModeType type) {
    if (type == MinigameModeType::Jigsaw || type == MinigameModeType::Dusting) {
        DustingTutorial->SetActive(type == MinigameModeType::Dusting);
    }
}

void MinigameTutorialPopupMediator::OnRegister() {
    GenericPopupMediator::OnRegister();
    // The clue under examination is read without a check, so it must be set in the case model
    // before the popup is registered.
    _tutorialView->SetMinigameModeType(_caseModel->ForensicsClueBeingAnalyzed->VO().MinigameMode);
    _closePopupWithGameObjectSignal->Add(this, &MinigameTutorialPopupMediator::OnTutorialPopupClosed);
}

void MinigameTutorialPopupMediator::OnTutorialPopupClosed(const Ref<SceneObject>& popup) {
    // Another popup may open and close over the lesson, while play must wait for the player to be ready.
    if (popup != _tutorialView->PopupRoot()) {
        return;
    }
    // Listening ends before the signals go out, so a further close signal for the same popup
    // cannot start play twice.
    _closePopupWithGameObjectSignal->Remove(this, &MinigameTutorialPopupMediator::OnTutorialPopupClosed);
    Audio::Get().PlaySound(SoundEventNames::GameplayModeStart);
    _minigameTutorialPopupClosed->Dispatch();
    _sceneReadySignal->Dispatch();
}

}  // namespace tarnwick
