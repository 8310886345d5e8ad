/*
 * Carries the purchase ledger between its model and the text kept in the player's inventory.
 * Loading decodes the stored text and hands it to the model; updating serializes the model and
 * stores it again through the same progression service. The two are tied by the model's unreadable
 * mark, which loading may raise and which then holds back the write.
 */
#include "economy/ledger/ledger_commands.h"

#include "economy/ledger/purchase_ledger.h"
#include "engine/platform/encoding.h"
#include "frame/logging/abstract_logger.h"
#include "profile/inventory_model.h"
#include "profile/player_model.h"
#include "profile/player_profile.h"
#include "profile/player_progression_service.h"

namespace tarnwick {

void LoadTransactionsCommand::Execute() {
    const std::string stored = _playerModel->GetInventoryModel()->GetProgressionTransaction().value_or("");
    const std::string text = stored.empty() ? "" : Decode(stored);
    // With nothing stored the model keeps its state, so an empty text never raises the unreadable
    // mark.
    if (text.empty()) {
        return;
    }
    _inAppPurchaseTransactionModel->Deserialize(text);
    if (_inAppPurchaseTransactionModel->IsStoredTextUnreadable()) {
        _logger->LogError("The purchase ledger is unreadable. It is kept as it is until the next purchase.");
    }
}

std::string LoadTransactionsCommand::Decode(const std::string& stored) const {
    try {
        return _playerProgressionService->Read(stored, _playerModel->Properties()).value_or(stored);
    } catch (const DecodeError&) {
        return stored;
    }
}

void UpdateInAppPurchasesCompletedCommandIfNeeded::Execute() {
    _logger->LogInfo("[SAVE] UpdateInAppPurchasesCompletedCommandIfNeeded::Execute()");
    // While the mark stands the model's ledger is empty, and writing it would replace the stored
    // text with nothing.
    if (_playerModel->GetPlayerProfile() && !_inAppPurchaseTransactionModel->IsStoredTextUnreadable()) {
        _playerModel->GetInventoryModel()->SetCompleteTransation(
            _playerProgressionService->Write(_inAppPurchaseTransactionModel->Serialize()));
    }
}

}  // namespace tarnwick
