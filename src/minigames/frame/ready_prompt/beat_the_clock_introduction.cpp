/*
 * Shows the beat-the-clock popup and decides, once it has closed, whether play may begin. The
 * Start button only sets a flag, and OnClosed reads it: if set, play is announced, and if not, the
 * ready prompt returns with a button that runs the command again. The same command object serves
 * each round, so the flag lives across the popup's lifetime.
 */
#include "minigames/frame/ready_prompt/beat_the_clock_introduction.h"

#include "case/model/case_model_interface.h"
#include "config/game/play_configs.h"
#include "config/game_config_database_interface.h"
#include "engine/reflect/fields.h"
#include "engine/scene/world.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "localization/composite_format.h"
#include "minigames/frame/play_signals.h"
#include "minigames/frame/ready_prompt/ready_prompt.h"
#include "ui_kit/popups/generic_popup_button.h"
#include "ui_kit/popups/popup_asset_references.h"

namespace tarnwick {

void BTCGameIntroductionView::Describe(Fields& fields) {
    GenericPopupView::Describe(fields);
    fields.Add("TimeText", _timeText);
}

void BTCGameIntroductionView::RefreshView() {
    GenericPopupView::RefreshView();
    // Data of another kind leaves the dial as it is.
    if (const auto model = Data().As<BTCGameIntroductionPopupModel>()) {
        _timeText->SetText(model->Time);
    }
}

void BTCGameIntroductionPopupCommand::Execute() {
    // Cleared on each run, since the prompt's button calls Execute again.
    _started = false;
    if (const auto closed = AddPopup()) {
        closed->Then(this, &BTCGameIntroductionPopupCommand::OnClosed);
    }
}

void BTCGameIntroductionPopupCommand::OnClosed() {
    if (_started) {
        _sceneReadyAnimationCompletedSignal->Dispatch();
        return;
    }
    // The clock waits, and so does the room behind the prompt.
    const Ref<ReadyPromptView> prompt = FindComponent<ReadyPromptView>();
    // Without a complete prompt the player would have no way to start, so play begins at once.
    if (!prompt || !prompt->ReadyPromptBox || !prompt->ReadyPromptButton) {
        _sceneReadyAnimationCompletedSignal->Dispatch();
        return;
    }
    prompt->ReadyPromptBox->SetActive(true);
    prompt->ReadyPromptButton->SetActive(true);
    // Registered for one click, as each further dismissal adds a handler of its own.
    prompt->ReadyPromptButton->OnClick.AddOnce(this, [this, prompt] {
        prompt->ReadyPromptBox->SetActive(false);
        Execute();
    });
}

PopupRequest BTCGameIntroductionPopupCommand::GetPayload() {
    const int stars = _caseModel->CurrentlySelectedCrimeScene->StarsAttained;
    // One value feeds both the description and the dial, so the two agree.
    const int seconds = _gameConfigDatabase->HiddenObjectGameConfig->SecondsForStar.For(stars);
    const auto model = std::make_shared<BTCGameIntroductionPopupModel>(
        Localized("ID_BEAT_THE_CLOCK"), CompositeFormat(Localized("ID_BEAT_THE_CLOCK_DESCRIPTION"), seconds),
        PopupButtons{ClosingButton(Localized("ID_START"), Action(this, [this] { _started = true; }))});
    model->Time = std::to_string(seconds);
    const AssetReferenceVO& popup = PopupAssetReferences::BTCGameIntroductionPopup;
    return MakePopup({.AssetReference = popup,
                      .Data = model,
                      .Id = popup.PopupId,
                      .Unique = true,
                      .AllowCloseWhenClickingOutside = true});
}

}  // namespace tarnwick
