#pragma once

#include <optional>
#include <string>

#include "engine/reflect/ordered_map.h"

namespace tarnwick {

class Fields;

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

}  // namespace tarnwick
