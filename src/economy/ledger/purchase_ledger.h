#pragma once

#include <string>
#include <vector>

#include "di/inject.h"
#include "profile/saved/purchase_records.h"

namespace tarnwick {

class PlayerModel;

/// The player's ledger, in which a transaction is pending or completed but never both. It goes with the profile.
class InAppPurchaseTransactionModel : public Injectable {
public:
    void PostConstruct() override;

    /// False if the transaction is known already.
    bool AddPendingTransaction(const PurchaseReceiptRecord& record);
    /// False if the transaction is completed already.
    bool AddCompleteTransaction(const PurchaseReceiptRecord& record);

    bool TransactionPendingsToComplete() const { return !_inAppPurchaseTransactionEntry.PendingTransactions.empty(); }
    bool IsTransactionCompleted(const std::string& transactionId) const;
    std::vector<PurchaseReceiptRecord> GetTransactionPending() const;

    std::string Serialize() const;
    /// Replaces the ledger. An unreadable text leaves it empty, and `IsStoredTextUnreadable`.
    void Deserialize(const std::string& data);

    /// The stored text may still be recovered, so only a new purchase is worth overwriting it. That clears this mark.
    bool IsStoredTextUnreadable() const { return _isStoredTextUnreadable; }

private:
    Inject<PlayerModel> _playerModel{this};

    InAppPurchaseTransactionEntry _inAppPurchaseTransactionEntry;
    bool _isStoredTextUnreadable = false;
};

}  // namespace tarnwick
