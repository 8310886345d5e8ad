#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/reflect/json.h"
#include "profile/inventory_model.h"

namespace tarnwick {

class ProgressionFormats;
struct PlayerProfile;

/// A copy of the player as it came, each of its two documents as JSON: null for one that is missing.
struct PlayerCopy {
    enum class Origin {
        /// The device's files. The inventory is the file, which holds its entries under "inventoryEntries".
        Device,
        /// The gateway's answer. The inventory is its list of entries.
        Gateway,
    };

    Origin From = Origin::Device;
    /// The profile, with its "properties".
    Json Profile;
    Json Inventory;
};

/// What the reader made of a copy.
struct PlayerCopyReading {
    /// Null where the profile cannot be read as the player.
    std::shared_ptr<PlayerProfile> Profile;
    /// Nothing where the inventory cannot be read as the player's.
    std::optional<InventoryEntryList> Inventory;
    /// Why the copy cannot be played; empty if it can. A copy whose two documents read but whose progress play cannot
    /// use keeps both.
    std::string Flaw;

    /// A document is missing or unreadable, as opposed to a copy whose format this version does not know.
    bool IsDamaged() const { return !Profile || !Inventory; }
};

/// The one way in for every copy of the player, the device's files and the gateway's answer alike.
///
/// A copy that lacks what every save writes, or whose progress play cannot read, is refused: read as a player who has
/// nothing, it would be saved over the other copy. What no save of the game holds is brought into range instead, so
/// that the rest of the progress stays in play. Integers beyond their member and enumerations outside their names are
/// the player's-copy dialect's (`JsonSource::PlayerCopy`), which names the fields that kept their value; the records
/// declare the narrower ranges of their members.
///
/// Any thread may call it: it touches nothing but its arguments, and the engine's log, which any thread may write to.
/// It is given the formats that play can read, not the progression service, which only the frame thread may ask.
class PlayerCopyReader {
public:
    /// Reads both documents, each on its own, so that a sound one is still known when the other is not; settles the
    /// copy and judges its format only when both have read.
    static PlayerCopyReading Read(const PlayerCopy& copy, const ProgressionFormats& formats);
};

}  // namespace tarnwick
