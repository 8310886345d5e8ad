/*
 * Decides which of two copies of a player wins and carries purchases over from the copy that
 * loses. The two keep rules look at accounts alone, apart from one look at the backend copy's
 * experience, while the other comparisons look at progress and content. Nothing here holds state,
 * and only the ledger merge changes an argument, the kept copy's transactions entry.
 */
#include "profile/profile_merge.h"

#include <algorithm>
#include <tuple>

#include "engine/platform/encoding.h"
#include "engine/reflect/codec.h"
#include "profile/player_progression_service.h"
#include "profile/saved/purchase_records.h"

namespace tarnwick {
namespace {

/// Nothing when the text is damaged or in an unknown format.
std::optional<InAppPurchaseTransactionEntry> ReadLedger(const InventoryEntry& entry, const PlayerProfile& profile,
                                                        const PlayerProgressionService& progressionService) {
    try {
        // The text is read with the properties of the profile that the entry came with, so each
        // ledger must be passed with its own copy's profile.
        const auto text = progressionService.Read(entry.Properties.Progression, profile.Properties);
        return text ? InAppPurchaseTransactionEntryExtension::TryDeserialize(*text) : std::nullopt;
    } catch (const DecodeError&) {
        // A decoding failure counts as no ledger, so damaged text ends the merge quietly instead
        // of failing the caller. Other exceptions pass through.
        return std::nullopt;
    }
}

}  // namespace

bool ProfileMerge::MustKeepRemote(const InitPlayerProfileResponse& local, const InitPlayerProfileResponse& remote) {
    if (!remote.Account->IsFacebook()) {
        return false;
    }
    // A device without an account is treated like a guest: it gives way only to a social account
    // with experience, so 0 there leaves the choice open.
    if (!local.Account || local.Account->IsGuest()) {
        return remote.Profile->Properties.Balance(CurrencyType::Xp) != 0;
    }
    return local.Account->IsFacebook() && local.Account->AccountId != remote.Account->AccountId;
}

bool ProfileMerge::MustKeepLocal(const InitPlayerProfileResponse& local, const InitPlayerProfileResponse& remote) {
    return remote.Account->IsGuest() && local.Account && local.Account->IsFacebook();
}

bool ProfileMerge::IsAhead(const InitPlayerProfileResponse& copy, const InitPlayerProfileResponse& other) {
    const auto progress = [](const InitPlayerProfileResponse& data) {
        const PlayerProfileProperties& properties = data.Profile->Properties;
        // Tuples compare from the left: 120 experience beats 100 whatever the dates, and the
        // number of entries counts only when both others are equal. On a full tie neither copy is
        // ahead of the other.
        return std::tuple(properties.Balance(CurrencyType::Xp), properties.LastSaveDate, data.Inventory.size());
    };
    return progress(copy) > progress(other);
}

bool ProfileMerge::AreAlike(const InitPlayerProfileResponse& copy, const InitPlayerProfileResponse& other) {
    const auto values = [](const InitPlayerProfileResponse& data) {
        return ToJsonText(static_cast<const PlayerProfileValues&>(data.Profile->Properties));
    };
    // Equal sizes make the one-way search enough, given ids that do not repeat. An entry with an
    // empty checksum makes the copies unlike.
    return copy.Inventory.size() == other.Inventory.size() &&
           EntriesDifferingFrom(copy.Inventory, other.Inventory).empty() && values(copy) == values(other);
}

void ProfileMerge::MergeTransactionsEntry(InitPlayerProfileResponse& kept, const InitPlayerProfileResponse& other,
                                          const PlayerProgressionService& progressionService) {
    const auto keptEntry =
        std::ranges::find(kept.Inventory, InventoryModel::kTransactionsEntryType, &InventoryEntry::Type);
    const auto otherEntry =
        std::ranges::find(other.Inventory, InventoryModel::kTransactionsEntryType, &InventoryEntry::Type);
    if (keptEntry == kept.Inventory.end() || otherEntry == other.Inventory.end()) {
        return;
    }
    auto ledger = ReadLedger(*keptEntry, *kept.Profile, progressionService);
    const auto otherLedger = ReadLedger(*otherEntry, *other.Profile, progressionService);
    if (!ledger || !otherLedger) {
        return;
    }

    const std::size_t knownCount = ledger->PendingTransactions.size();
    for (const auto& [transactionId, record] : otherLedger->PendingTransactions) {
        // With A pending and B completed in the kept ledger, and A, B and C pending in the other,
        // only C is added. Skipping B keeps a finished purchase from becoming pending again, and
        // emplace leaves the kept record of A as it is.
        if (!ledger->CompletedTransactions.contains(transactionId)) {
            ledger->PendingTransactions.emplace(transactionId, record);
        }
    }
    if (ledger->PendingTransactions.size() > knownCount) {
        // The checksum stays, so that the next save of the ledger counts as a change.
        keptEntry->Properties.Progression =
            progressionService.Write(InAppPurchaseTransactionEntryExtension::Serialize(*ledger));
    }
}

InventoryEntryList ProfileMerge::EntriesDifferingFrom(const InventoryEntryList& entries,
                                                      const InventoryEntryList& others) {
    InventoryEntryList differing;
    std::ranges::copy_if(entries, std::back_inserter(differing), [&](const InventoryEntry& entry) {
        const auto twin = std::ranges::find(others, entry.Id, &InventoryEntry::Id);
        const std::string& checkSum = entry.Properties.CheckSum;
        // The missing twin must be tested first, since the last test reads through it. An empty
        // checksum proves nothing, so such an entry counts as differing even if its twin's is
        // empty too.
        return twin == others.end() || checkSum.empty() || checkSum != twin->Properties.CheckSum;
    });
    return differing;
}

}  // namespace tarnwick
