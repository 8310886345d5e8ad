/*
 * Completes a store purchase and guides the player when a currency runs short. A purchase either
 * spends, collects and asks for a save, or changes no balance and clears the animation data of its
 * price and reward. The missing currency command opens a store, starts the check for offers or
 * shows a popup, depending on the currency. Both use the animation service to drop flights that no
 * longer have a transaction behind them.
 */
#include "economy/currency/currency_commands.h"

#include "case/model/game_model.h"
#include "content/asset_cache.h"
#include "economy/flights/currency_animation_service.h"
#include "economy/store/store_signals.h"
#include "localization/localization_manager_interfaces.h"
#include "profile/currency_service_interface.h"
#include "profile/profile_signals.h"
#include "profile/saved/currency_stack.h"
#include "signals/investigation_signals.h"
#include "ui_kit/popups/generic_popup_model.h"
#include "ui_kit/popups/popup_manager_interfaces.h"

namespace tarnwick {

void CurrencyTransactionCommand::Execute() {
    if (_currencyService->CanAfford(*_priceData)) {
        // The result is not needed, because the same price has just been found affordable.
        _currencyService->Spend(*_priceData, true);
        _currencyService->Collect(*_rewardData, true);
        // Nothing else saves a purchase made away from a case.
        _requestSaveSignal->Dispatch();
        return;
    }
    const auto cancelFlight = [this](const std::vector<TransactionItemVO>& lines, TransactionType transactionType) {
        // An empty price or reward has no first line, and front() must not be called on it.
        if (!lines.empty()) {
            _currencyAnimationModel->CleanupAnimData(lines.front().amount, lines.front().currencyType, transactionType);
        }
    };
    cancelFlight(_priceData->currencyPrices, TransactionType::Debit);
    cancelFlight(_rewardData->currencyRewards, TransactionType::Credit);
}

void MissingCurrencyCommand::Execute() {
    switch (*_missingCurrency) {
        case CurrencyType::Soft: _openStoreSignal->Dispatch(StoreType::SoftCurrency); break;
        case CurrencyType::Hard: _checkForIAPsSignal->Dispatch(ActivationType::Auto); break;
        case CurrencyType::Stars: ShowMissingStarsPopup(); break;
        case CurrencyType::Energy: _openStoreSignal->Dispatch(StoreType::Energy); break;
        // Xp, for one, has nowhere to send the player, so nothing happens.
        default: break;
    }
}

void MissingCurrencyCommand::ShowMissingStarsPopup() {
    const PopupRequest popup = MakeMessagePopup(_localizationManager->GetString("ID_NOT_ENOUGH_STAR_POPUP_TITLE"),
                                                _localizationManager->GetString("ID_NOT_ENOUGH_STAR_POPUP_BODY"),
                                                {ClosingButton(_localizationManager->GetString("ID_CONTINUE"),
                                                               {this, &MissingCurrencyCommand::GoToCrimeScenes})});
    // The picture has to be set before ShowNow, so that the popup opens with it.
    popup->Data.Get<GenericPopupModel>().Picture =
        _assetCache->GenericPopupImages.at(GenericImage::MissingStars).CachedAsset();
    _popupManager->ShowNow(popup);
}

// Runs when the popup's button is pressed, not when the popup is shown.
void MissingCurrencyCommand::GoToCrimeScenes() {
    _hideTrackerSignal->Dispatch();
    _gameModel->SetActiveMainMenuSection(MainMenuSectionEnum::CrimeScenes);
    // Clears by currency alone, since the amount that was short is not known here.
    _currencyAnimationModel->CleanupAnimDataByCurrency(CurrencyType::Stars);
}

}  // namespace tarnwick
