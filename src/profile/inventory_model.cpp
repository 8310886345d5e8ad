/*
 * Holds the player's progression texts as entries that are looked up by static id and type, while
 * numeric ids mark what the backend still has to receive. Reads and writes for a case derive its
 * id from the case number, and refuse to go on when an entry that cannot be placed occupies that
 * id. Writes compare checksums, so an id is marked only when the text has changed. The purchase
 * ledger uses the same storage without the check for unplaced entries.
 */
#include "profile/inventory_model.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/reflect/json.h"
#include "frame/helpers/tarnwick_utils.h"

namespace tarnwick {
namespace {

constexpr std::string_view kTransactionsStaticId = "1";

}  // namespace

void InventoryEntryProperties::Describe(Fields& fields) {
    fields.Add("Progression", Progression).Key("progression");
    fields.Add("CheckSum", CheckSum);
    fields.Add("Version", Version);
}

void InventoryEntry::Describe(Fields& fields) {
    fields.Add("Id", Id).Key("id");
    fields.Add("StaticId", StaticId).Key("static_id");
    fields.Add("Properties", Properties).Key("properties");
    fields.Add("Type", Type).Key("type");
}

bool InventoryEntry::IsPlaceable() const {
    // The whole type text must match, including upper and lower case.
    const bool isKnown = Type == InventoryModel::kProgressionEntryType ||
                         Type == InventoryModel::kProgressionDetailsEntryType ||
                         Type == InventoryModel::kTransactionsEntryType;
    return isKnown && !StaticId.empty();
}

// If two entries share static id and type, the first in the list is used and the other is ignored.
InventoryEntry* InventoryModel::GetInventoryEntry(std::string_view staticId, std::string_view type) {
    const auto found = std::ranges::find_if(InventoryEntries, [&](const InventoryEntry& entry) {
        return entry.StaticId == staticId && entry.Type == type;
    });
    return found == InventoryEntries.end() ? nullptr : &*found;
}

// Returns copies, so changes made to them do not reach the model.
InventoryEntryList InventoryModel::GetInventoryEntryByType(std::string_view type) const {
    InventoryEntryList entries;
    std::ranges::copy_if(InventoryEntries, std::back_inserter(entries),
                         [&](const InventoryEntry& entry) { return entry.Type == type; });
    return entries;
}

// Case 3 has id 6 for its progression and 7 for its details. Case numbers must start at 1: case 0
// would give 0, which means no id, and 1, which is the ledger's.
std::optional<std::string> InventoryModel::GetProgressionForCase(std::string_view caseId, int caseNumber) {
    return GetCaseItem(InventoryEntry::GetCaseInventoryEntryId(caseNumber), caseId, kProgressionEntryType);
}

std::optional<std::string> InventoryModel::GetProgressionDetailsForCase(std::string_view caseId, int caseNumber) {
    return GetCaseItem(InventoryEntry::GetCaseDetailInventoryEntryId(caseNumber), caseId, kProgressionDetailsEntryType);
}

std::optional<std::string> InventoryModel::GetProgressionTransaction() {
    return GetInventoryItem(InventoryEntry::GetTransactionInventoryEntryId(), kTransactionsStaticId,
                            kTransactionsEntryType);
}

void InventoryModel::SetProgressionForCase(int caseNumber, std::string_view caseId, std::string progression) {
    // The check is needed only when an entry would be added. An existing one is updated in place,
    // so no second entry with that id arises.
    if (!GetInventoryEntry(caseId, kProgressionEntryType)) {
        ThrowIfUnplaced(InventoryEntry::GetCaseInventoryEntryId(caseNumber));
    }
    SetInventoryItem(InventoryEntry::GetCaseInventoryEntryId(caseNumber), caseId, kProgressionEntryType,
                     std::move(progression));
}

void InventoryModel::SetProgressionDetailForCase(int caseNumber, std::string_view caseId,
                                                 std::string progressionDetail) {
    if (!GetInventoryEntry(caseId, kProgressionDetailsEntryType)) {
        ThrowIfUnplaced(InventoryEntry::GetCaseDetailInventoryEntryId(caseNumber));
    }
    SetInventoryItem(InventoryEntry::GetCaseDetailInventoryEntryId(caseNumber), caseId, kProgressionDetailsEntryType,
                     std::move(progressionDetail));
}

void InventoryModel::SetCompleteTransation(std::string transactions) {
    SetInventoryItem(InventoryEntry::GetTransactionInventoryEntryId(), kTransactionsStaticId, kTransactionsEntryType,
                     std::move(transactions));
}

void InventoryModel::Describe(Fields& fields) {
    fields.Add("InventoryEntries", InventoryEntries).Key("inventoryEntries");
}

std::optional<std::string> InventoryModel::GetInventoryItem(int id, std::string_view staticId, std::string_view type) {
    InventoryEntry* entry = GetInventoryEntry(staticId, type);
    if (!entry) {
        return std::nullopt;
    }
    // Old entries get their id on reading, since writing does not give one to an existing entry.
    // Until then an id in the set to save matches no entry. An id already present is kept, even if
    // it differs.
    if (entry->IsNew()) {
        entry->Id = id;
    }
    return entry->Properties.Progression;
}

std::optional<std::string> InventoryModel::GetCaseItem(int id, std::string_view caseId, std::string_view type) {
    auto progression = GetInventoryItem(id, caseId, type);
    // Empty text is still a value and is returned; only a missing entry leads to the check. Null
    // therefore means that the case has no progress and nothing unplaced holds its id.
    if (!progression) {
        ThrowIfUnplaced(id);
    }
    return progression;
}

void InventoryModel::ThrowIfUnplaced(int id) const {
    const auto unplaced = std::ranges::find_if(
        InventoryEntries, [&](const InventoryEntry& entry) { return entry.Id == id && !entry.IsPlaceable(); });
    if (unplaced != InventoryEntries.end()) {
        throw JsonError(
            fmt::format("the inventory's entry {} is of the type \"{}\" for \"{}\", which the game cannot place", id,
                        unplaced->Type, unplaced->StaticId));
    }
}

void InventoryModel::SetInventoryItem(int id, std::string_view staticId, std::string_view type,
                                      std::string progression) {
    InventoryEntry* entry = GetInventoryEntry(staticId, type);
    if (!entry) {
        // The new entry has an empty checksum, which no MD5 equals, so the first write marks it
        // for saving even when the text is empty.
        entry = &InventoryEntries.emplace_back(
            InventoryEntry{.Id = id, .StaticId = std::string(staticId), .Type = std::string(type)});
    } else if (entry->Properties.CheckSum.empty()) {
        // An entry without a checksum gets that of its present text before the comparison.
        // Otherwise writing the same text again would count as a change.
        entry->Properties.CheckSum = TarnwickUtils::CreateMD5(entry->Properties.Progression);
    }

    InventoryEntryProperties& stored = entry->Properties;
    // If case 3 goes from text A to B, id 6 joins the set. Going back to A before the save leaves
    // it there, and the set holds it once however often the text changes.
    if (std::string checkSum = TarnwickUtils::CreateMD5(progression); checkSum != stored.CheckSum) {
        stored.CheckSum = std::move(checkSum);
        stored.Version = InventoryEntryProperties::kCurrentVersion;
        InventoryEntriesToSave.insert(id);
    }
    // The text is moved last, because the checksum has to be taken from it first.
    stored.Progression = std::move(progression);
}

}  // namespace tarnwick
