/*
 * Reads a saved profile whose keys may be the current short ones, the older long ones or a
 * mixture. The first pass uses the current names and shows the version; for old versions a second
 * pass over the same JSON looks for the long names. One table serves both directions, from current
 * to legacy for properties and from legacy to current for settings.
 */
#include "profile/migration/saved_player_profile.h"

#include <algorithm>

#include "engine/reflect/fields.h"

namespace tarnwick {
namespace {

// The highest version that still gets the second pass: 2 is read twice, 3 once.
constexpr int kLastLegacyVersion = 2;

struct RenamedKey {
    std::string_view current;
    std::string_view legacy;
};

// Names are matched exactly, so capitals and blanks in the legacy column must stay as the files
// have them.
constexpr RenamedKey kRenamedKeys[] = {
    {"lSD", "lastSaveDate"},
    {"v", "version"},
    {"lACI", "lastAccessedCaseId"},
    {"lACN", "lastAccessedCaseNumber"},
    {"lACNCN", "LastAccessedCaseNumberChapterNumber"},
    {"lPSN", "lastPlayedSceneNumber"},
    {"lPSSA", "lastPlayedSceneStarsAttained"},
    {"lUCI", "lastUnlockedCaseId"},
    {"lUCpN", "lastUnlockedChapterNumber"},
    {"lUCN", "lastUnlockedCaseNumber"},
    {"pUCI", "pendingUnlockCaseId"},
    {"uNI", "unlockedNeighbourhoodIds"},
    {"cL", "currentLevel"},
    {"c", "currencies"},
    {"t", "timers"},
    {"p", "partners"},
    {"lET", "lastEnergyTimestamp"},
    {"lCGT", " lastContentGateTimestamp"},  // The files really have this blank.
    {"hP", "hasPurchased"},
    {"sEFD", "specialEventFoundDate"},
    {"cASE", "canAccessSpecialEvent"},
    {"lACSA", "lastActiveCaseStarsAvailable"},
    {"hAN", "hasAcceptedNotifications"},
    {"cUTS", "caseUnlockTimeStamp"},
    {"aTC", "analyticsTutorialCompleted"},
    {"aTSD", "analyticsTutorialStepDone"},
    {"lSAPCS", "lastStarAttainedPerCaseScene"},
    {"hPCUT", "hasPendingCaseUnlockType"},
    {"hOS", "hasOpenedStore"},
    {"lCUT", "lastCaseUnlockType"},
    {"cSd", "caseSolved"},
    {"cC", "caseCompleted"},
    {"cS", "coinsSpent"},
    {"nOHU", "numberOfHintsUsed"},
    {"bP", "boostersPurchased"},
    {"nOGM", "nbOfGoldMedals"},
    {"aS", "adsSeen"},
    {"s", "settings"},
    {"lCTS", "lastCompletedTutorialStep"},
    {"pFT", "progressionFormatType"},
    {"t_ts", "timestamp"},
    {"t_cd", "completed"},
    {"MUSIC_E", "MUSIC_ENABLED"},
    {"SFX_E", "SFX_ENABLED"},
};

// Gives the key to look for in an old file: "v" becomes "version". A name that is not in the table
// comes back unchanged.
std::string ResolvePropertyName(std::string_view name) {
    const auto* renamed = std::ranges::find(kRenamedKeys, name, &RenamedKey::current);
    return std::string(renamed == std::end(kRenamedKeys) ? name : renamed->legacy);
}

constexpr JsonDialect kLegacyContractResolver{.Source = JsonSource::PlayerCopy, .RenameKey = &ResolvePropertyName};

/// The settings are a map, whose keys no dialect renames.
void RenameLegacySettings(Json::Object& settings) {
    // Works the other way round from ResolvePropertyName: "MUSIC_ENABLED" becomes "MUSIC_E". If
    // the short key is there already, its value wins and the long key stays beside it, so no key
    // occurs twice.
    for (auto& [key, value] : settings) {
        const auto* renamed = std::ranges::find(kRenamedKeys, key, &RenamedKey::legacy);
        if (renamed != std::end(kRenamedKeys) && !settings.contains(renamed->current)) {
            key = renamed->current;
        }
    }
}

}  // namespace

void Codec<SavedPlayerProfile>::Read(SavedPlayerProfile& profile, const Json& json, JsonReader& reader) {
    // Must run first, because the version tested below is the one this pass leaves in the profile.
    reader.Read<PlayerProfile>(profile, json);
    if (profile.Properties.Version <= kLastLegacyVersion) {
        // Read on top: an old profile can be saved with the short keys before its version has been raised.
        Populate<PlayerProfile>(profile, json, kLegacyContractResolver);
        // Follows both passes, so that settings found under either name of their parent key are in
        // the map by now.
        RenameLegacySettings(profile.Properties.Settings);
    }
}

}  // namespace tarnwick
