#pragma once

#include <optional>
#include <string>
#include <vector>

#include "di/inject.h"
#include "engine/reflect/ordered_map.h"

namespace tarnwick {

class Fields;
class PlayerModel;

/// An app store's receipt, as the game keeps it.
struct VendricPurchaseReceipt {
    std::string Store;
    std::string TransactionId;
    std::string Payload;

    void Describe(Fields& fields);
};

/// A receipt and the product that it paid for.
struct PurchaseReceiptRecord : VendricPurchaseReceipt {
    std::string ProductId;

    void Describe(Fields& fields);
};

/// Records by their transaction id.
using PurchaseRecords = OrderedMap<std::string, PurchaseReceiptRecord>;

/// The ledger of real-money purchases, as it is saved.
struct InAppPurchaseTransactionEntry {
    PurchaseRecords CompletedTransactions;
    /// Bought, but not granted yet.
    PurchaseRecords PendingTransactions;

    void Describe(Fields& fields);
};

namespace InAppPurchaseTransactionEntryExtension {

std::string Serialize(const InAppPurchaseTransactionEntry& entry);
/// Empty if the text is no ledger.
std::optional<InAppPurchaseTransactionEntry> TryDeserialize(const std::string& data);
/// An unreadable text gives an empty ledger.
InAppPurchaseTransactionEntry Deserialize(const std::string& data);
/// The records of `compareTo` that `source` lacks.
PurchaseRecords GetUncompletedTransaction(const PurchaseRecords& source, const PurchaseRecords& compareTo);

}  // namespace InAppPurchaseTransactionEntryExtension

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
