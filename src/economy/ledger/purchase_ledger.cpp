/*
 * Keeps the purchase ledger as two maps keyed by transaction id, pending and completed, and turns
 * it into text and back. A bought transaction enters as pending and moves to completed when it is
 * granted; either step clears the unreadable mark.
 */
#include "economy/ledger/purchase_ledger.h"

#include "profile/player_model.h"

namespace tarnwick {

void InAppPurchaseTransactionModel::PostConstruct() {
    _playerModel->PlayerProfileUpdatedSignal.Add(this, [this] {
        // An update that leaves a profile in place keeps the ledger. It is emptied once the
        // profile is gone, so one player's transactions do not pass to the next.
        if (!_playerModel->GetPlayerProfile()) {
            _inAppPurchaseTransactionEntry = {};
            _isStoredTextUnreadable = false;
        }
    });
}

bool InAppPurchaseTransactionModel::AddPendingTransaction(const PurchaseReceiptRecord& record) {
    // The completed map is checked first, since emplace looks at the pending one alone and would
    // let a granted transaction back in.
    if (IsTransactionCompleted(record.TransactionId) ||
        !_inAppPurchaseTransactionEntry.PendingTransactions.emplace(record.TransactionId, record).second) {
        return false;
    }
    _isStoredTextUnreadable = false;
    return true;
}

bool InAppPurchaseTransactionModel::AddCompleteTransaction(const PurchaseReceiptRecord& record) {
    if (!_inAppPurchaseTransactionEntry.CompletedTransactions.emplace(record.TransactionId, record).second) {
        return false;
    }
    // Erasing an id that was never pending does nothing, so completing needs no earlier pending
    // entry.
    _inAppPurchaseTransactionEntry.PendingTransactions.erase(record.TransactionId);
    _isStoredTextUnreadable = false;
    return true;
}

bool InAppPurchaseTransactionModel::IsTransactionCompleted(const std::string& transactionId) const {
    return _inAppPurchaseTransactionEntry.CompletedTransactions.contains(transactionId);
}

std::vector<PurchaseReceiptRecord> InAppPurchaseTransactionModel::GetTransactionPending() const {
    std::vector<PurchaseReceiptRecord> pending;
    for (const auto& [id, record] : _inAppPurchaseTransactionEntry.PendingTransactions) {
        pending.push_back(record);
    }
    return pending;
}

std::string InAppPurchaseTransactionModel::Serialize() const {
    return InAppPurchaseTransactionEntryExtension::Serialize(_inAppPurchaseTransactionEntry);
}

void InAppPurchaseTransactionModel::Deserialize(const std::string& data) {
    const auto entry = InAppPurchaseTransactionEntryExtension::TryDeserialize(data);
    _inAppPurchaseTransactionEntry = entry.value_or(InAppPurchaseTransactionEntry());
    _isStoredTextUnreadable = !entry;
}

}  // namespace tarnwick
