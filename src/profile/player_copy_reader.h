#pragma once

#include <string>
#include <vector>

#include "profile/inventory_model.h"

namespace tarnwick {

class Json;
class PlayerProgressionService;
struct PlayerProfile;

/// What every copy of the player passes before play sees it, the device's files and the gateway's answer alike.
///
/// A copy that lacks what every save writes, or whose progress play cannot read, is refused: read as a player who has
/// nothing, it would be saved over the other copy. What no save of the game holds is brought into range instead, so
/// that the rest of the progress stays in play. Integers beyond their member and enumerations outside their names are
/// the player's-copy dialect's (`JsonSource::PlayerCopy`), which names the fields that kept their value; the records
/// declare the narrower ranges of their members.
///
/// Any thread may call it: it touches nothing but its arguments, and the engine's log, which any thread may write to.
class PlayerCopyReader {
public:
    /// Why a profile's JSON cannot be read as the player; empty if it can. A profile whose properties are empty or
    /// absent is a new player's.
    static std::string FlawOfProfile(const Json& profile);
    /// The same for the gateway's list of entries.
    static std::string FlawOfEntries(const Json& entries);
    /// Why play cannot use the progress in the profile's format; empty if it can.
    static std::string FlawOfFormat(const PlayerProfile& profile, const PlayerProgressionService& progression);

    /// Brings into range what the JSON could not: a balance below 0, and a tutorial step that kept its value
    /// because it was none of the steps. `keptFields` are the reader's `JsonReader::KeptFields`.
    static void Settle(PlayerProfile& profile, const InventoryEntryList& inventory,
                       const std::vector<std::string>& keptFields);
};

}  // namespace tarnwick
