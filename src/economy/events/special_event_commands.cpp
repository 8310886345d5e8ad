/*
 * Holds the commands that carry the concert from invitation to reward, and the one that opens the
 * starter pack. Validation offers the popup if the concert is available and not running; the timer
 * command starts the event and asks for a save. The reward command gives the energy at once but
 * stays alive until the bandstand's animation ends, then shows the popup again and completes the
 * event. All of them ask the events service for the model, and do nothing for the concert if there
 * is none.
 */
#include "economy/events/special_event_commands.h"

#include "config/game/common_configs.h"
#include "config/game/offer_configs.h"
#include "config/game_config_database_interface.h"
#include "economy/events/special_event_model.h"
#include "economy/events/special_events_service.h"
#include "localization/localization_manager_interfaces.h"
#include "profile/currency_service_interface.h"
#include "profile/profile_signals.h"
#include "signals/analytics_signals.h"
#include "ui_kit/popups/generic_popup_model.h"
#include "ui_kit/popups/popup_asset_references.h"
#include "ui_kit/popups/popup_manager_interfaces.h"

namespace tarnwick {
namespace {

/// The texts are the model's at this moment; the popup's mediator decides on its links when it shows.
void ShowConcertPopup(ISpecialEventModel& model, IExtendedLocalizationManager& localization, IPopupManager& popups) {
    // The model gives ids, which are translated here, so the popup keeps its wording even if the
    // concert's state changes while it is open.
    const auto data = std::make_shared<GenericPopupModel>(localization.GetString(model.GetTitle()),
                                                          localization.GetString(model.GetDescription()));
    popups.ShowNow(MakePopup({
        .AssetReference = PopupAssetReferences::LumiraPopup,
        .Data = data,
        .Id = PopupAssetReferences::LumiraPopup.PopupId,
        .Unique = true,
        .AllowCloseWhenClickingOutside = true,
    }));
}

}  // namespace

void ValidateSpecialEventsCommand::CheckForLumira() {
    const auto model = _specialEventsService->GetModelByType(SpecialEventType::LumiraConcert);
    // A running concert has already been announced, so it is not offered again. Nothing is started
    // here; that happens when the popup closes.
    if (!model || !model->IsAvailable(EventType()) || model->IsStarted()) {
        return;
    }
    ShowConcertPopup(*model, *_localizationManager, *_popupManager);
}

int ValidateSpecialEventsSagaMapCommand::GetEnergyCap() const {
    // The map takes its cap from the starter pack's configuration, while the main menu uses the
    // common cost per game mode.
    return _gameConfigDatabase->StarterPackConfig->EnergyRemaining;
}

int ValidateSpecialEventsMainMenuCommand::GetEnergyCap() const {
    return _gameConfigDatabase->CommonConfig->EnergyCostPerGameMode;
}

void LumiraConcertShowPopupCommand::Execute() {
    const auto model = _specialEventsService->GetModelByType(SpecialEventType::LumiraConcert);
    if (!model) {
        return;
    }
    // Availability is not checked, so this can also show the text for a concert already collected
    // today.
    ShowConcertPopup(*model, *_localizationManager, *_popupManager);
    _analyticsNamedEventSignal->Dispatch("Marketing.LumiraConcert_Popup",
                                         {{"context", model->IsStarted() ? "auto" : "manual"}});
}

void LumiraConcertStartTimerCommand::Execute() {
    if (const auto model = _specialEventsService->GetModelByType(SpecialEventType::LumiraConcert)) {
        model->StartEvent();
        // Requested after the start, so that the save comes with the timer already set.
        _requestSaveSignal->Dispatch();
    }
}

void LumiraConcertCollectRewardCommand::Execute() {
    // Kept in a member, because OnAnimationComplete needs the same model later.
    _model = _specialEventsService->GetModelByType(SpecialEventType::LumiraConcert);
    const auto config = _gameConfigDatabase->LumiraConcertConfig;
    // Leaves before Retain, so a command with nothing to give is not held.
    if (!_model || !config) {
        return;
    }
    // Keeps the command alive beyond Execute; the matching Release is in OnAnimationComplete, so
    // it lasts until the completion signal arrives.
    Retain();
    _currencyService->Collect(CurrencyType::Energy, config->EnergyReward, true);
    _animationCompleteSignal->AddOnce(this, &LumiraConcertCollectRewardCommand::OnAnimationComplete);
    _analyticsNamedEventSignal->Dispatch("Marketing.LumiraConcert_Reward",
                                         {{"energy_reward", std::to_string(config->EnergyReward)}});
}

void LumiraConcertCollectRewardCommand::OnAnimationComplete() {
    Release();
    // Shown while the timer still runs, so that it thanks the player for coming rather than inviting them.
    ShowConcertPopup(*_model, *_localizationManager, *_popupManager);
    _requestSaveSignal->Dispatch();
    // Clears the timer and records today as found, which makes the concert unavailable. Closing
    // the popup just shown therefore does not start it anew.
    _model->CompleteEvent(true);
}

PopupRequest StarterPackPopupCommand::GetPayload() {
    // Carries no data object, unlike the concert's popup, which needs its translated texts.
    return MakePopup({
        .AssetReference = PopupAssetReferences::StarterPackPopup,
        .Id = PopupAssetReferences::StarterPackPopup.PopupId,
        .Unique = true,
        .AllowCloseWhenClickingOutside = true,
    });
}

}  // namespace tarnwick
