/*
 * Names the purchase ledger's fields for saving, turns the ledger into JSON text and back, and
 * compares two sets of records. Writing and reading go through the same adapter and resolver, so
 * they have to change together.
 */
#include "profile/saved/purchase_records.h"

#include "engine/reflect/fields.h"
#include "frame/json/tarnwick_json_adapter.h"

namespace tarnwick {

void VendricPurchaseReceipt::Describe(Fields& fields) {
    fields.Add("Store", Store);
    fields.Add("TransactionId", TransactionId);
    fields.Add("Payload", Payload);
}

void PurchaseReceiptRecord::Describe(Fields& fields) {
    // The base's fields are added to the same `fields`, ahead of the product's.
    VendricPurchaseReceipt::Describe(fields);
    fields.Add("ProductId", ProductId);
}

void InAppPurchaseTransactionEntry::Describe(Fields& fields) {
    fields.Add("CompletedTransactions", CompletedTransactions);
    fields.Add("PendingTransactions", PendingTransactions);
}

namespace InAppPurchaseTransactionEntryExtension {

std::string Serialize(const InAppPurchaseTransactionEntry& entry) {
    return TarnwickJsonAdapter(kPlayerCopyResolver).JsonEncode(entry);
}

std::optional<InAppPurchaseTransactionEntry> TryDeserialize(const std::string& data) {
    try {
        return TarnwickJsonAdapter(kPlayerCopyResolver).JsonDecode<std::optional<InAppPurchaseTransactionEntry>>(data);
    } catch (const JsonError&) {
        // Only a `JsonError` counts as unreadable text; another exception passes through here and
        // through `Deserialize`.
        return std::nullopt;
    }
}

InAppPurchaseTransactionEntry Deserialize(const std::string& data) {
    return TryDeserialize(data).value_or(InAppPurchaseTransactionEntry());
}

PurchaseRecords GetUncompletedTransaction(const PurchaseRecords& source, const PurchaseRecords& compareTo) {
    PurchaseRecords uncompleted;
    for (const auto& [key, record] : compareTo) {
        // The test uses the record's own id, not its key in `compareTo`. With A in `source` and A
        // and B in `compareTo`, the result holds B alone.
        if (!source.contains(record.TransactionId)) {
            uncompleted.emplace(record.TransactionId, record);
        }
    }
    return uncompleted;
}

}  // namespace InAppPurchaseTransactionEntryExtension

}  // namespace tarnwick
