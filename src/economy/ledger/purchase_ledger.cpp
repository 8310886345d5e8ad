#include "economy/ledger/purchase_ledger.h"

#include "engine/reflect/fields.h"
#include "frame/json/tarnwick_json_adapter.h"
#include "profile/player_model.h"

namespace tarnwick {

void VendricPurchaseReceipt::Describe(Fields& fields) {
    fields.Add("Store", Store);
    fields.Add("TransactionId", TransactionId);
    fields.Add("Payload", Payload);
}

void PurchaseReceiptRecord::Describe(Fields& fields) {
    VendricPurchaseReceipt::Describe(fields);
    fields.Add("ProductId", ProductId);
}

void InAppPurchaseTransactionEntry::Describe(Fields& fields) {
    fields.Add("CompletedTransactions", CompletedTransactions);
    fields.Add("PendingTransactions", PendingTransactions);
}

namespace InAppPurchaseTransactionEntryExtension {

std::string Serialize(const InAppPurchaseTransactionEntry& entry) {
    return TarnwickJsonAdapter().JsonEncode(entry);
}

std::optional<InAppPurchaseTransactionEntry> TryDeserialize(const std::string& data) {
    try {
        return TarnwickJsonAdapter().JsonDecode<std::optional<InAppPurchaseTransactionEntry>>(data);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

InAppPurchaseTransactionEntry Deserialize(const std::string& data) {
    return TryDeserialize(data).value_or(InAppPurchaseTransactionEntry());
}

PurchaseRecords GetUncompletedTransaction(const PurchaseRecords& source, const PurchaseRecords& compareTo) {
    PurchaseRecords uncompleted;
    for (const auto& [key, record] : compareTo) {
        if (!source.contains(record.TransactionId)) {
            uncompleted.emplace(record.TransactionId, record);
        }
    }
    return uncompleted;
}

}  // namespace InAppPurchaseTransactionEntryExtension

void InAppPurchaseTransactionModel::PostConstruct() {
    _playerModel->PlayerProfileUpdatedSignal.Add(this, [this] {
        if (!_playerModel->GetPlayerProfile()) {
            _inAppPurchaseTransactionEntry = {};
            _isStoredTextUnreadable = false;
        }
    });
}

bool InAppPurchaseTransactionModel::AddPendingTransaction(const PurchaseReceiptRecord& record) {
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
