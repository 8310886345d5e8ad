#pragma once

#include "profile/player_messages.h"

namespace tarnwick {

class PlayerProgressionService;

/// Reconciles the device's copy of a player with the backend's. Both copies have a profile, and the backend's has an
/// account.
namespace ProfileMerge {

/// The backend's social account has progress of its own, or is another person's than the device's.
bool MustKeepRemote(const InitPlayerProfileResponse& local, const InitPlayerProfileResponse& remote);
/// A social player's progress is never handed to a guest account.
bool MustKeepLocal(const InitPlayerProfileResponse& local, const InitPlayerProfileResponse& remote);

/// Compares experience, then the save dates, then the numbers of entries.
bool IsAhead(const InitPlayerProfileResponse& copy, const InitPlayerProfileResponse& other);
/// Both hold the same profile and the same entries, as after an upload that nothing has followed.
bool AreAlike(const InitPlayerProfileResponse& copy, const InitPlayerProfileResponse& other);

/// Adds the other copy's pending purchases to the kept copy's ledger, unless it knows them already.
void MergeTransactionsEntry(InitPlayerProfileResponse& kept, const InitPlayerProfileResponse& other,
                            const PlayerProgressionService& progressionService);

/// The entries that the other inventory lacks, or is not known to hold with the same text.
InventoryEntryList EntriesDifferingFrom(const InventoryEntryList& entries, const InventoryEntryList& others);

}  // namespace ProfileMerge
}  // namespace tarnwick
