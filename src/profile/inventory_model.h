#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace tarnwick {

class Fields;

/// The text that an inventory entry stores.
struct InventoryEntryProperties {
    static constexpr int kCurrentVersion = 1;

    /// As `PlayerProgressionService` encodes it.
    std::string Progression;
    std::string CheckSum;
    int Version = 0;

    void Describe(Fields& fields);
};

/// A case's progression, its progression details, or the purchase ledger.
struct InventoryEntry {
    static constexpr int GetCaseInventoryEntryId(int caseNumber) { return caseNumber * 2; }
    static constexpr int GetCaseDetailInventoryEntryId(int caseNumber) { return caseNumber * 2 + 1; }
    static constexpr int GetTransactionInventoryEntryId() { return 1; }

    int Id = 0;
    /// The case id, or "1" for the ledger.
    std::string StaticId;
    InventoryEntryProperties Properties;
    std::string Type;

    /// Entries of old saves have no id yet.
    bool IsNew() const { return Id == 0; }
    /// Whether the game can tell what the entry holds, from its type and the id of what it belongs to. One that it
    /// cannot is kept as it is, and never looked up or replaced.
    bool IsPlaceable() const;

    void Describe(Fields& fields);
};

using InventoryEntryList = std::vector<InventoryEntry>;

/// The player's inventory entries, and which of them the backend has not seen yet.
class InventoryModel {
public:
    static constexpr const char* kProgressionEntryType = "ProgressionEntry";
    static constexpr const char* kProgressionDetailsEntryType = "ProgressionDetailsEntry";
    static constexpr const char* kTransactionsEntryType = "TransactionEntry";

    InventoryEntryList InventoryEntries;
    /// The ids of entries created or changed since the last backend save.
    std::set<int> InventoryEntriesToSave;

    /// Null if there is none. Adding an entry invalidates the pointer.
    InventoryEntry* GetInventoryEntry(std::string_view staticId, std::string_view type);
    InventoryEntryList GetInventoryEntryByType(std::string_view type) const;

    // The first two give an entry without an id its id. They throw `JsonError` when there is none, but an entry that
    // cannot be placed holds its id: the progress may be in that one, and read as none the case would start afresh.
    std::optional<std::string> GetProgressionForCase(std::string_view caseId, int caseNumber);
    std::optional<std::string> GetProgressionDetailsForCase(std::string_view caseId, int caseNumber);
    std::optional<std::string> GetProgressionTransaction();

    // These throw `JsonError` rather than add an entry beside one of the same id that cannot be placed.
    void SetProgressionForCase(int caseNumber, std::string_view caseId, std::string progression);
    void SetProgressionDetailForCase(int caseNumber, std::string_view caseId, std::string progressionDetail);
    void SetCompleteTransation(std::string transactions);

    void Describe(Fields& fields);

private:
    std::optional<std::string> GetInventoryItem(int id, std::string_view staticId, std::string_view type);
    std::optional<std::string> GetCaseItem(int id, std::string_view caseId, std::string_view type);
    void ThrowIfUnplaced(int id) const;
    void SetInventoryItem(int id, std::string_view staticId, std::string_view type, std::string progression);
};

}  // namespace tarnwick
