#include "profile/player_copy_reader.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/reflect/json.h"
#include "profile/player_profile.h"
#include "profile/player_progression_service.h"

namespace tarnwick {
namespace {

/// A null member is as good as none. Profiles of the first versions spell the keys out.
bool HoldsEither(const Json& object, std::string_view key, std::string_view legacyKey) {
    const auto holds = [&](std::string_view name) {
        const Json* member = object.Find(name);
        return member && !member->IsNull();
    };
    return holds(key) || holds(legacyKey);
}

}  // namespace

std::string PlayerCopyReader::FlawOfProfile(const Json& profile) {
    const Json* properties = profile.IsObject() ? profile.Find("properties") : nullptr;
    if (properties && properties->IsObject() && properties->Size() > 0 &&
        !(HoldsEither(*properties, "v", "version") && HoldsEither(*properties, "c", "currencies"))) {
        return "lacks its version or its balances";
    }
    return "";
}

std::string PlayerCopyReader::FlawOfEntries(const Json& entries) {
    if (!entries.IsArray()) {
        return "lacks its inventory";
    }
    if (std::ranges::any_of(entries.Items(), &Json::IsNull)) {
        return "holds a null in its inventory";
    }
    return "";
}

std::string PlayerCopyReader::FlawOfFormat(const PlayerProfile& profile, const PlayerProgressionService& progression) {
    // Every case would seem untouched, and each save would replace progress with a text that never reads back. A
    // profile that names no format is older than the compressed one, or a new player's.
    const std::string format = profile.Properties.GetFormattingType();
    return format.empty() || progression.CanReadFormattingType(format)
               ? ""
               : "stores its progress in the format \"" + format + "\", which this version does not know";
}

void PlayerCopyReader::Settle(PlayerProfile& profile, const InventoryEntryList& inventory,
                              const std::vector<std::string>& keptFields) {
    PlayerProfileProperties& properties = profile.Properties;
    // No balance goes below 0 in play, so a saved one that does was not written by the game.
    for (auto& [currency, balance] : properties.Currencies) {
        if (balance < 0) {
            Log::Warning("A saved balance of {} is below 0, and counts as 0", EnumName(currency));
            balance = 0;
        }
    }
    if (std::ranges::count(keptFields, "LastCompletedTutorialStep") > 0) {
        // The tutorial starts over on the first case's desk, which a player whose progress lies past it has left.
        const bool hasProgress = properties.Balance(CurrencyType::Xp) > 0 || !inventory.empty();
        properties.LastCompletedTutorialStep = hasProgress ? TutorialSteps::Completed : TutorialSteps::None;
        Log::Warning("The saved tutorial step counts as {}", EnumName(properties.LastCompletedTutorialStep));
    }
}

}  // namespace tarnwick
