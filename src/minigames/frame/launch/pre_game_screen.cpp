#include "minigames/frame/launch/pre_game_screen.h"

#include "engine/reflect/fields.h"
#include "engine/render/image.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "localization/localization_manager_interfaces.h"
#include "minigames/frame/launch/launch_commands.h"
#include "signals/economy_signals.h"
#include "signals/minigames_signals.h"

namespace tarnwick {

void PreGameView::Describe(Fields& fields) {
    MediatedView::Describe(fields);
    fields.Add("playButton", playButton);
    fields.Add("playButtonLabel", playButtonLabel);
    fields.Add("partnerTitleLabel", partnerTitleLabel);
    fields.Add("boosterTitleLabel", boosterTitleLabel);
    fields.Add("background", background);
}

void PreGameView::RefreshView() {
    playButtonLabel->SetText(LocalizationManager->GetString("ID_PREGAME_BUTTON_PLAY"));
    boosterTitleLabel->SetText(LocalizationManager->GetString("ID_PREGAME_HEADER"));
    partnerTitleLabel->SetText(LocalizationManager->GetString("ID_PREGAME_SELECTPARTNER_TITLE"));
}

void PreGameMediator::OnRegister() {
    _view->LocalizationManager = _localizationManager.Shared();
    _view->Init();
    _view->RefreshView();
    _view->background->SetSprite(_preGameModel->PregGameBackground);
    _view->playButton->OnClick.Add(this, [this] { _preHOGSceneCompleteSignal->Dispatch(); });
    _showAdsContainerSignal->Dispatch(AdsLocation::PreGame);
    _enterPreGameSignal->Dispatch();
}

void PreGameMediator::OnRemove() {
    _exitPreGameSignal->Dispatch();
    _hideAdsContainerSignal->Dispatch();
}

}  // namespace tarnwick
