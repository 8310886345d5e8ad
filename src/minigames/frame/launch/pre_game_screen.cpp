/*
 * Connects the pre-game screen to the profile and the game model. On registration the mediator
 * fills the view, hooks up its buttons and then announces the screen; on removal it announces the
 * exit. Booster taps change the activation states in the game model, and the bag is redrawn from
 * that model and the currency service, so the view holds no booster state itself.
 */
#include "minigames/frame/launch/pre_game_screen.h"

#include "case/model/game_model.h"
#include "engine/reflect/fields.h"
#include "engine/render/image.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "localization/localization_manager_interfaces.h"
#include "minigames/frame/launch/launch_commands.h"
#include "profile/currency_service_interface.h"
#include "profile/saved/booster_type.h"
#include "signals/economy_signals.h"
#include "signals/investigation_signals.h"
#include "signals/minigames_signals.h"

namespace tarnwick {

void PreGameView::Describe(Fields& fields) {
    MediatedView::Describe(fields);
    fields.Add("playButton", playButton);
    fields.Add("playButtonLabel", playButtonLabel);
    fields.Add("partnerTitleLabel", partnerTitleLabel);
    fields.Add("boosterTitleLabel", boosterTitleLabel);
    fields.Add("background", background);
    fields.Add("backButton", backButton).Optional();
    fields.Add("bagBoosters", bagBoosters).Optional();
}

void PreGameView::RefreshView() {
    playButtonLabel->SetText(LocalizationManager->GetString("ID_PREGAME_BUTTON_PLAY"));
    boosterTitleLabel->SetText(LocalizationManager->GetString("ID_PREGAME_HEADER"));
    partnerTitleLabel->SetText(LocalizationManager->GetString("ID_PREGAME_SELECTPARTNER_TITLE"));
}

void PreGameMediator::OnRegister() {
    // Has to be set before RefreshView, which reads all three labels through it.
    _view->LocalizationManager = _localizationManager.Shared();
    _view->Init();
    _view->RefreshView();
    _view->background->SetSprite(_preGameModel->PregGameBackground);
    _view->playButton->OnClick.Add(this, [this] { _preHOGSceneCompleteSignal->Dispatch(); });
    // The back button is an optional field, so a layout may leave it out.
    if (_view->backButton) {
        _view->backButton->OnClick.Add(this, [this] { _startMainMenuSignal->Dispatch(); });
    }
    for (int index = 0; index < std::ssize(_view->bagBoosters); ++index) {
        // The socket's position is the booster's enum value, so reordering either the sockets or
        // BoosterType changes which booster a tap toggles.
        const auto type = static_cast<BoosterType>(index);
        _view->bagBoosters[index]->OnClick.Add(this, [this, type] { ToggleBooster(type); });
        // A booster bought here goes into the game, and shows so.
        _currencyService->GetChangeSignalForCurrency(BoosterTypeExtensions::ToMappedCurrencyType(type))
            .Add(this, [this, type] { ShowInBag(type); });
    }
    _showAdsContainerSignal->Dispatch(AdsLocation::PreGame);
    _enterPreGameSignal->Dispatch();
}

void PreGameMediator::ToggleBooster(BoosterType type) {
    // An empty socket has nothing to take out; the booster's own button buys one.
    if (!IsHeld(type)) {
        return;
    }
    // Only the choice to take the booster along flips here; the number held stays as it is.
    _gameModel->BoosterActivationStates[type] = !_gameModel->IsBoosterActive(type);
    ShowInBag(type);
}

bool PreGameMediator::IsHeld(BoosterType type) const {
    // Holding a booster means being able to pay one unit of the currency it is mapped to.
    return _currencyService->CanAfford(BoosterTypeExtensions::ToMappedCurrencyType(type), 1, false);
}

// Draws one of three states. An active booster is shown ticked at full alpha; one held but
// inactive is shown unticked at 0.35; one neither active nor held is hidden.
void PreGameMediator::ShowInBag(BoosterType type) const {
    constexpr float kLeftOutAlpha = 0.35F;
    const auto index = static_cast<std::size_t>(type);
    // A layout with fewer sockets than boosters ends up with a null group, as does a socket
    // without an "Active" child, and both are left alone.
    const Ref<SceneObject> group =
        index < _view->bagBoosters.size() ? _view->bagBoosters[index]->Node().Find("Active") : Ref<SceneObject>();
    if (!group) {
        return;
    }
    const bool active = _gameModel->IsBoosterActive(type);
    const bool leftOut = !active && IsHeld(type);
    group->SetActive(active || leftOut);
    if (const Ref<SceneObject> check = group->Find("Check")) {
        check->SetActive(active);
    }
    if (const Ref<SceneObject> icon = group->Find("Icon")) {
        if (const auto image = icon->GetComponent<Image>()) {
            // Alpha is written in both cases, so that a booster put back loses its fade.
            image->SetAlpha(leftOut ? kLeftOutAlpha : 1);
        }
    }
}

// Mirrors the end of OnRegister, so that the ads container shown for this screen does not outlive
// it.
void PreGameMediator::OnRemove() {
    _exitPreGameSignal->Dispatch();
    _hideAdsContainerSignal->Dispatch();
}

}  // namespace tarnwick
