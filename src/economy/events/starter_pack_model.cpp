/*
 * Decides whether the starter pack may be offered and records its purchase. The connection state
 * is kept from the network callbacks, so an availability query uses the last known answer and asks
 * for a fresh one. The purchase itself is a flag in the player's properties, which makes
 * completion outlast this object.
 */
#include "economy/events/starter_pack_model.h"

#include "backend/network/connection_utility.h"
#include "config/game/offer_configs.h"
#include "config/game_config_database_interface.h"
#include "economy/store/store_signals.h"
#include "frame/lifecycle/application_model.h"
#include "profile/player_model.h"
#include "profile/player_profile.h"
#include "ui_kit/popups/popup_asset_references.h"
#include "ui_kit/popups/popup_signals.h"

namespace tarnwick {

void StarterPackModel::Init() {
    if (const auto config = _gameConfigDatabase->StarterPackConfig) {
        packSuffix = config->ActivePack;
    }
    // Both listeners are added before the first check, so its answer cannot be missed.
    _connectionUtility->BadInternetConnection.Add(this, &StarterPackModel::OnConnectionFailure);
    _connectionUtility->GoodInternetConnection.Add(this, &StarterPackModel::OnConnectionSuccess);
    _connectionUtility->CheckNetworkConnection();
}

// Without a loaded profile the pack counts as not bought.
bool StarterPackModel::IsCompleted() {
    return _playerModel->GetPlayerProfile() && _playerModel->Properties().HasPurchasedStarterPack;
}

bool StarterPackModel::IsAvailable(SpecialEventLocation location) {
    // Read before the new check is started, so this call's result does not depend on how quickly
    // the check answers.
    const bool hadConnection = _hasConnection;
    _connectionUtility->CheckNetworkConnection();
    const auto config = _gameConfigDatabase->StarterPackConfig;
    // With onboarding switched off, the tutorial counts as done even without a profile.
    const bool tutorialDone = !_applicationModel->EnabledOnboarding ||
                              (_playerModel->GetPlayerProfile() && _playerModel->Properties().IsTutorialCompleted());
    return config && hadConnection && config->IsEventActive && tutorialDone && !IsCompleted() &&
           location != SpecialEventLocation::None;
}

void StarterPackModel::CompleteEvent(bool rewardCollected) {
    if (rewardCollected) {
        // Set before the signals go out, so that a listener asking IsCompleted already gets true.
        _playerModel->Properties().HasPurchasedStarterPack = true;
    }
    _closeStoreSignal->Dispatch();
    _closePopupWithAssetIDSignal->Dispatch(PopupAssetReferences::StarterPackPopup.AssetID());
    _specialEventUpdateSignal->Dispatch(SpecialEventType::StarterPack);
}

}  // namespace tarnwick
