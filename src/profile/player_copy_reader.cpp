#include "profile/player_copy_reader.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/reflect/fields.h"
#include "frame/json/tarnwick_json_adapter.h"
#include "profile/migration/saved_player_profile.h"
#include "profile/player_profile.h"
#include "profile/player_progression_service.h"

namespace tarnwick {
namespace {

/// Both origins' documents are read alike. A null member is as good as none.
constexpr JsonDialect kCopyDialect = [] {
    JsonDialect dialect = kPlayerCopyResolver;
    dialect.IgnoreNulls = true;
    return dialect;
}();

/// A null member is as good as none. Profiles of the first versions spell the keys out.
bool HoldsEither(const Json& object, std::string_view key, std::string_view legacyKey) {
    const auto holds = [&](std::string_view name) {
        const Json* member = object.Find(name);
        return member && !member->IsNull();
    };
    return holds(key) || holds(legacyKey);
}

/// Why the profile cannot be read as the player; empty if it can. A profile whose properties are empty or absent is a
/// new player's.
std::string FlawOfProfile(const Json& profile) {
    if (!profile.IsObject()) {
        return "lacks its profile";
    }
    const Json* properties = profile.Find("properties");
    if (properties && properties->IsObject() && properties->Size() > 0 &&
        !(HoldsEither(*properties, "v", "version") && HoldsEither(*properties, "c", "currencies"))) {
        return "lacks its version or its balances";
    }
    return "";
}

/// The list of entries in the inventory document, or null if it holds none that can be read.
const Json* EntriesOf(const PlayerCopy& copy) {
    static const Json kNoEntries = Json::Array();
    const Json& inventory = copy.Inventory;
    if (copy.From == PlayerCopy::Origin::Gateway) {
        return &inventory;
    }
    if (!inventory.IsObject()) {
        return nullptr;
    }
    // Every save writes its entries, or leaves an empty inventory an empty object (which may still carry its stamp).
    const std::size_t stamps = inventory.Contains("save_stamp") ? 1 : 0;
    return inventory.Size() > stamps ? inventory.Find("inventoryEntries") : &kNoEntries;
}

/// Why the list of entries cannot be read as the player's inventory; empty if it can.
std::string FlawOfEntries(const Json* entries) {
    if (!entries || !entries->IsArray()) {
        return "lacks its inventory";
    }
    // A null would be read as an entry that holds nothing.
    if (std::ranges::any_of(entries->Items(), &Json::IsNull)) {
        return "holds a null in its inventory";
    }
    return "";
}

/// Reads the document into `value`; gives why it cannot, or empty.
template <class T>
std::string Decode(T& value, const Json& document, std::vector<std::string>& keptFields) {
    JsonReader reader(kCopyDialect);
    try {
        reader.Read(value, document);
    } catch (const JsonError& error) {
        // Its message names the place and the kind of value, never a text that the copy holds.
        return std::string("cannot be read: ") + error.what();
    }
    keptFields = reader.KeptFields();
    return "";
}

/// Whether the reader kept the tutorial step's value because it was none of the steps. The field is found by its
/// member, so that the rule follows a change of its name.
bool KeptTutorialStep(PlayerProfileProperties& properties, const std::vector<std::string>& keptFields) {
    const Fields fields = Fields::Of(properties);
    const auto step = std::ranges::find_if(fields.All(), [&](const Field& field) {
        return field.As<TutorialSteps>() == &properties.LastCompletedTutorialStep;
    });
    return step != fields.All().end() && std::ranges::count(keptFields, step->Name()) > 0;
}

/// Brings into range what the JSON could not: a balance below 0, and a tutorial step that kept its value because it
/// was none of the steps.
void Settle(PlayerProfile& profile, const InventoryEntryList& inventory, const std::vector<std::string>& keptFields) {
    PlayerProfileProperties& properties = profile.Properties;
    // No balance goes below 0 in play, so a saved one that does was not written by the game.
    for (auto& [currency, balance] : properties.Currencies) {
        if (balance < 0) {
            Log::Warning("A saved balance of {} is below 0, and counts as 0", EnumName(currency));
            balance = 0;
        }
    }
    if (KeptTutorialStep(properties, keptFields)) {
        // The tutorial starts over on the first case's desk, which a player whose progress lies past it has left.
        const bool hasProgress = properties.Balance(CurrencyType::Xp) > 0 || !inventory.empty();
        properties.LastCompletedTutorialStep = hasProgress ? TutorialSteps::Completed : TutorialSteps::None;
        Log::Warning("The saved tutorial step counts as {}", EnumName(properties.LastCompletedTutorialStep));
    }
}

/// Why play cannot use the progress in the profile's format; empty if it can.
std::string FlawOfFormat(const PlayerProfile& profile, const ProgressionFormats& formats) {
    // Every case would seem untouched, and each save would replace progress with a text that never reads back. A
    // profile that names no format is older than the compressed one, or a new player's.
    const std::string format = profile.Properties.GetFormattingType();
    return format.empty() || formats.CanRead(format)
               ? ""
               : "stores its progress in the format \"" + format + "\", which this version does not know";
}

}  // namespace

PlayerCopyReading PlayerCopyReader::Read(const PlayerCopy& copy, const ProgressionFormats& formats) {
    PlayerCopyReading reading;
    std::vector<std::string> keptFields;
    std::string profileFlaw = FlawOfProfile(copy.Profile);
    if (profileFlaw.empty()) {
        // Every profile is read with the keys of the first versions too, wherever it was kept.
        auto profile = std::make_shared<SavedPlayerProfile>();
        profileFlaw = Decode<SavedPlayerProfile>(*profile, copy.Profile, keptFields);
        if (profileFlaw.empty()) {
            reading.Profile = std::move(profile);
        }
    }

    const Json* entries = EntriesOf(copy);
    std::string inventoryFlaw = FlawOfEntries(entries);
    if (inventoryFlaw.empty()) {
        InventoryEntryList inventory;
        std::vector<std::string> unused;
        inventoryFlaw = Decode(inventory, *entries, unused);
        if (inventoryFlaw.empty()) {
            reading.Inventory = std::move(inventory);
        }
    }

    reading.Flaw = profileFlaw.empty() ? inventoryFlaw : profileFlaw;
    if (!reading.IsDamaged()) {
        Settle(*reading.Profile, *reading.Inventory, keptFields);
        reading.Flaw = FlawOfFormat(*reading.Profile, formats);
    }
    return reading;
}

}  // namespace tarnwick
