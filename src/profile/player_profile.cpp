#include "profile/player_profile.h"

#include "engine/reflect/fields.h"

namespace tarnwick {
namespace {

/// A timer's id is saved only as its key.
PlayerProfileValues::TimerMap CloneTimers(const PlayerProfileValues::TimerMap& timers) {
    PlayerProfileValues::TimerMap clones;
    for (const auto& [id, timer] : timers) {
        if (timer) {
            clones[id] = timer->Clone();
            clones[id]->Id = id;
        }
    }
    return clones;
}

}  // namespace

void PlayerProfileValues::Describe(Fields& fields) {
    fields.Add("LastSaveDate", LastSaveDate).Key("lSD");
    // The reader of every copy refuses a profile that lacks its version or its balances, so every save writes both.
    fields.Add("Version", Version).Key("v").AlwaysWrite();
    fields.Add("LastAccessedCaseId", LastAccessedCaseId).Key("lACI");
    fields.Add("LastAccessedCaseNumber", LastAccessedCaseNumber).Key("lACN");
    fields.Add("LastAccessedCaseNumberChapterId", LastAccessedCaseNumberChapterId).Key("lACNCN");
    fields.Add("LastPlayedSceneNumber", LastPlayedSceneNumber).Key("lPSN");
    fields.Add("LastPlayedSceneStarsAttained", LastPlayedSceneStarsAttained).Key("lPSSA");
    fields.Add("LastUnlockedCaseId", LastUnlockedCaseId).Key("lUCI");
    fields.Add("LastUnlockedChapterNumber", LastUnlockedChapterNumber).Key("lUCpN");
    fields.Add("LastUnlockedCaseNumber", LastUnlockedCaseNumber).Key("lUCN");
    fields.Add("CaseGateLockCaseId", CaseGateLockCaseId).Key("pUCI");
    fields.Add("UnlockedNeighbourhoodIds", UnlockedNeighbourhoodIds).Key("uNI");
    fields.Add("CurrentLevel", CurrentLevel).Key("cL").Default(1);
    fields.Add("Currencies", Currencies).Key("c").AlwaysWrite();
    fields
        .Property("Timers", this, &PlayerProfileValues::Timers,
                  [](PlayerProfileValues& self, const TimerMap& read) { self.Timers = CloneTimers(read); })
        .Key("t");
    fields.Add("Partners", Partners).Key("p");
    fields.Add("LastEnergyTimeStamp", LastEnergyTimeStamp).Key("lET");
    fields.Add("LastContentGateTimeStamp", LastContentGateTimeStamp).Key("lCGT");
    fields.Add("HasPurchased", HasPurchased).Key("hP");
    fields.Add("HasPurchasedStarterPack", HasPurchasedStarterPack).Key("hPSP");
    fields.Add("StarterPackAutoTriggerNum", StarterPackAutoTriggerNum).Key("sPATN");
    fields.Add("SpecialEventFoundDate", SpecialEventFoundDate).Key("sEFD");
    fields.Add("CanAccessSpecialEvent", CanAccessSpecialEvent).Key("cASE");
    fields.Add("LastActiveCaseStarsAvailable", LastActiveCaseStarsAvailable).Key("lACSA");
    fields.Add("HasAcceptedNotifications", HasAcceptedNotifications).Key("hAN");
    fields.Add("AnalyticsTutorialStepDone", AnalyticsTutorialStepDone).Key("aTSD");
    fields.Add("AnalyticsTutorialComplete", AnalyticsTutorialComplete).Key("aTC");
    fields.Add("CaseUnlockTimeStamps", CaseUnlockTimeStamps).Key("cUTS");
    fields.Add("lastAnalyticsTutorialComplete", lastAnalyticsTutorialComplete).Key("lAT").Default(-1);
    fields.Add("LastStarAttainedPerCaseScene", LastStarAttainedPerCaseScene).Key("lSAPCS");
    fields.Add("HasPendingCaseUnlockType", HasPendingCaseUnlockType).Key("hPCUT");
    fields.Add("HasOpenedStore", HasOpenedStore).Key("hOS");
    fields.Add("LastCaseUnlockType", LastCaseUnlockType).Key("lCUT");
    fields.Add("CaseSolved", CaseSolved).Key("cSd");
    fields.Add("CaseCompleted", CaseCompleted).Key("cC");
    fields.Add("CoinsSpent", CoinsSpent).Key("cS");
    fields.Add("NumberOfHintsUsed", NumberOfHintsUsed).Key("nOHU");
    fields.Add("BoostersPurchased", BoostersPurchased).Key("bP");
    fields.Add("NbOfGoldMedals", NbOfGoldMedals).Key("nOGM");
    fields.Add("AdViews", AdViews).Key("aV");
    fields.Add("Settings", Settings).Key("s");
    fields.Add("LastCompletedTutorialStep", LastCompletedTutorialStep).Key("lCTS");
    fields.Add("ProgressionFormatType", ProgressionFormatType).Key("pFT");
    fields.Add("AwardedFreeRewardIds", AwardedFreeRewardIds).Key("aFRI");
    fields.OmitDefaults();
}

void PlayerProfileProperties::SetData(const PlayerProfileValues& source) {
    PlayerProfileValues copy = source;
    copy.Timers = CloneTimers(source.Timers);
    copy.AnalyticsTutorialStepDone = AnalyticsTutorialStepDone;
    PlayerProfileValues::operator=(std::move(copy));
}

void PlayerProfileProperties::Dispose() {
    for (const auto& [id, timer] : Timers) {
        timer->Dispose();
    }
    Timers.clear();
}

int PlayerProfileProperties::Balance(CurrencyType currency) const {
    const int* balance = Currencies.Find(currency);
    return balance ? *balance : 0;
}

std::shared_ptr<TimerModel> PlayerProfileProperties::GetTimer(const std::string& timerId) const {
    const auto* timer = Timers.Find(timerId);
    return timer ? *timer : nullptr;
}

bool PlayerProfileProperties::SetTimer(const std::string& timerId, std::shared_ptr<TimerModel> timer) {
    return !timerId.empty() && timer && Timers.emplace(timerId, std::move(timer)).second;
}

int PlayerProfileProperties::GetAdViewCount(const std::string& adLocationId) const {
    const int* count = AdViews.Find(adLocationId);
    return count ? *count : 0;
}

void PlayerProfileProperties::IncrementAdViewCount(const std::string& adLocationId) {
    AdViewCountChangedSignal.Dispatch(adLocationId, ++AdViews[adLocationId]);
}

void PlayerProfileProperties::ResetAdViewCounts() {
    for (const auto& [adLocationId, count] : std::exchange(AdViews, {})) {
        AdViewCountChangedSignal.Dispatch(adLocationId, 0);
    }
}

template <class T>
T PlayerProfileProperties::GetSettingsValue(const std::string& key, T defaultValue) const {
    const Json* value = Settings.Find(key);
    if (!value) {
        return defaultValue;
    }
    if constexpr (std::is_same_v<T, bool>) {
        return value->IsBool() ? value->AsBool() : defaultValue;
    } else if constexpr (std::is_same_v<T, int>) {
        return value->IsInteger() && std::in_range<int>(value->AsInt64()) ? value->AsInt() : defaultValue;
    } else if constexpr (std::is_same_v<T, float>) {
        return value->IsNumber() ? value->AsFloat() : defaultValue;
    } else {
        return value->IsString() ? value->AsString() : defaultValue;
    }
}

template bool PlayerProfileProperties::GetSettingsValue(const std::string&, bool) const;
template int PlayerProfileProperties::GetSettingsValue(const std::string&, int) const;
template float PlayerProfileProperties::GetSettingsValue(const std::string&, float) const;
template std::string PlayerProfileProperties::GetSettingsValue(const std::string&, std::string) const;

std::shared_ptr<PlayerProfile> PlayerProfile::Clone() const {
    auto clone = std::make_shared<PlayerProfile>();
    clone->AccountId = AccountId;
    clone->InGame = InGame;
    clone->Properties.SetData(Properties);
    return clone;
}

void PlayerProfile::Describe(Fields& fields) {
    fields.Add("AccountId", AccountId).Key("account_id");
    // Required, so that some other document is never mistaken for a player who has nothing.
    fields.Add("Properties", Properties).Key("properties").Required().AlwaysWrite();
    fields.Add("InGame", InGame).Key("in_game");
}

}  // namespace tarnwick
