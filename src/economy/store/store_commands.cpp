/*
 * Opens the bucks store only after a network check has answered and the purchase service has
 * something to sell. Execute blocks input and starts the check, and the answer comes back through
 * one of two signals. Either handler drops its counterpart's subscription, then opens the store or
 * shows an error popup, and ends in Finish, which gives input back and lets the command go.
 */
#include "economy/store/store_commands.h"

#include "backend/network/connection_utility.h"
#include "economy/purchase/in_app_purchase_service.h"
#include "economy/store/store_signals.h"
#include "localization/localization_manager_interfaces.h"
#include "ui_kit/input/input_signals.h"
#include "ui_kit/popups/generic_popup_model.h"
#include "ui_kit/popups/popup_manager_interfaces.h"

namespace tarnwick {

void CheckForIAPsCommand::Execute() {
    // The answer may come after Execute returns, so the command is held until Finish releases it.
    Retain();
    _enableGlobalInputBlockingSignal->Dispatch();
    // Both listeners are added before the check starts, so that even an immediate answer is heard.
    _connectionUtility->GoodInternetConnection.AddOnce(this, &CheckForIAPsCommand::OnGoodConnection);
    _connectionUtility->BadInternetConnection.AddOnce(this, &CheckForIAPsCommand::OnBadConnection);
    _connectionUtility->CheckNetworkConnection(true);
}

void CheckForIAPsCommand::OnGoodConnection() {
    // AddOnce takes off only the listener that fired. The other would stay and react to a later
    // check.
    _connectionUtility->BadInternetConnection.RemoveAll(this);
    // A good connection with nothing for sale gets the same popup as a bad one.
    if (_inAppPurchaseService->GetFilteredIAPs().empty()) {
        ShowErrorPopup();
    } else {
        _openStoreSignal->Dispatch(StoreType::HardCurrency);
        _analyticsUIStoreOpenSignal->Dispatch(CurrencyType::Hard, *_activationType);
    }
    Finish();
}

void CheckForIAPsCommand::OnBadConnection() {
    _connectionUtility->GoodInternetConnection.RemoveAll(this);
    ShowErrorPopup();
    Finish();
}

void CheckForIAPsCommand::ShowErrorPopup() {
    const PopupRequest popup = MakeMessagePopup(_localizationManager->GetString("ID_ERROR_CONNECTIONPROBLEM_TITLE"),
                                                _localizationManager->GetString("ID_ERROR_CONNECTIONPROBLEM_BODY"),
                                                {ClosingButton(_localizationManager->GetString("ID_OK"))});
    popup->Data.Get<GenericPopupModel>().ShowCloseButton = true;
    _popupManager->ShowNow(popup);
}

void CheckForIAPsCommand::Finish() {
    _disableGlobalInputBlockingSignal->Dispatch();
    Release();
}

}  // namespace tarnwick
