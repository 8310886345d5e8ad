#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "di/signal.h"
#include "engine/reflect/json.h"
#include "profile/player_progression_format_descriptor.h"
#include "profile/saved/case_enums.h"
#include "profile/saved/currency_type.h"
#include "profile/saved/timer_model.h"
#include "profile/tutorial_steps.h"

namespace tarnwick {

/// What a profile saves, in the order of the file.
struct PlayerProfileValues {
    using TimerMap = OrderedMap<std::string, std::shared_ptr<TimerModel>>;

    /// The epoch second of the last save on the device.
    int LastSaveDate = 0;
    /// The save version; 2 or less marks a profile with the long legacy keys.
    int Version = 0;
    std::string LastAccessedCaseId;
    int LastAccessedCaseNumber = 0;
    std::string LastAccessedCaseNumberChapterId;
    int LastPlayedSceneNumber = 0;
    int LastPlayedSceneStarsAttained = 0;
    std::string LastUnlockedCaseId;
    int LastUnlockedChapterNumber = 0;
    int LastUnlockedCaseNumber = 0;
    /// The case that waits behind a content gate.
    std::string CaseGateLockCaseId;
    std::vector<std::string> UnlockedNeighbourhoodIds;
    /// Level 1 is not written, so it must be what an absent key leaves.
    int CurrentLevel = 1;
    OrderedMap<CurrencyType, int> Currencies;
    TimerMap Timers;
    /// Start times by partner id.
    OrderedMap<std::string, int> Partners;
    int LastEnergyTimeStamp = 0;
    int LastContentGateTimeStamp = 0;
    bool HasPurchased = false;
    bool HasPurchasedStarterPack = false;
    int StarterPackAutoTriggerNum = 0;
    int SpecialEventFoundDate = 0;
    bool CanAccessSpecialEvent = false;
    int LastActiveCaseStarsAvailable = 0;
    bool HasAcceptedNotifications = false;
    /// These two are only found in old saves; `lastAnalyticsTutorialComplete` replaces them.
    std::optional<OrderedMap<int, bool>> AnalyticsTutorialStepDone;
    std::optional<std::vector<int>> AnalyticsTutorialComplete;
    /// By case number.
    OrderedMap<int, int> CaseUnlockTimeStamps;
    int lastAnalyticsTutorialComplete = 0;
    OrderedMap<std::string, int> LastStarAttainedPerCaseScene;
    bool HasPendingCaseUnlockType = false;
    bool HasOpenedStore = false;
    CaseUnlockType LastCaseUnlockType = CaseUnlockType::Free;
    int CaseSolved = 0;
    int CaseCompleted = 0;
    int CoinsSpent = 0;
    int NumberOfHintsUsed = 0;
    int BoostersPurchased = 0;
    int NbOfGoldMedals = 0;
    /// By ad location id.
    OrderedMap<std::string, int> AdViews;
    Json::Object Settings;
    TutorialSteps LastCompletedTutorialStep = TutorialSteps::None;
    /// The format of the inventory's texts.
    std::string ProgressionFormatType;
    /// The free rewards that this player was given, saved together with what they brought.
    std::vector<std::string> AwardedFreeRewardIds;

    void Describe(Fields& fields);
};

/// Everything the game keeps about a player apart from the inventory. Copy it with `SetData`.
class PlayerProfileProperties : public PlayerProfileValues, public IPlayerProgressionFormatDescriptor {
public:
    Signal<std::string, int> AdViewCountChangedSignal;  // ad location id, count

    PlayerProfileProperties() = default;
    PlayerProfileProperties(const PlayerProfileProperties&) = delete;
    PlayerProfileProperties& operator=(const PlayerProfileProperties&) = delete;

    /// Takes the source's values, with timers of its own. The listeners stay.
    void SetData(const PlayerProfileValues& source);
    /// Disposes the timers and forgets them.
    void Dispose();

    bool IsTutorialCompleted() const { return LastCompletedTutorialStep == TutorialSteps::Completed; }
    /// 0 for a currency that the player never had.
    int Balance(CurrencyType currency) const;

    /// Null if there is none.
    std::shared_ptr<TimerModel> GetTimer(const std::string& timerId) const;
    /// False, with nothing stored, when the id is taken or empty or the timer is null.
    bool SetTimer(const std::string& timerId, std::shared_ptr<TimerModel> timer);
    bool RemoveTimer(const std::string& timerId) { return Timers.erase(timerId) > 0; }

    int GetPartnerStartTime(const std::string& partnerId) { return Partners[partnerId]; }
    void SetPartnerStartTime(const std::string& partnerId, int time) { Partners[partnerId] = time; }

    int GetAdViewCount(const std::string& adLocationId) const;
    void IncrementAdViewCount(const std::string& adLocationId);
    void ResetAdViewCounts();

    void SetSettingsValue(const std::string& key, Json value) { Settings[key] = std::move(value); }
    /// The default when the key is absent or holds another type. `T` is bool, int, float or std::string.
    template <class T>
    T GetSettingsValue(const std::string& key, T defaultValue) const;

    std::string GetFormattingType() const override { return ProgressionFormatType; }
    void SetFormattingType(std::string formattingType) override { ProgressionFormatType = std::move(formattingType); }
};

/// The profile record of the save file and the backend.
struct PlayerProfile {
    int AccountId = 0;
    PlayerProfileProperties Properties;
    /// Belongs to the backend; the game only carries it along.
    std::optional<bool> InGame;

    std::shared_ptr<PlayerProfile> Clone() const;

    void Describe(Fields& fields);
};

}  // namespace tarnwick
