#include "case/model/case_save_data.h"

#include <algorithm>
#include <limits>

#include "engine/reflect/fields.h"
#include "engine/reflect/type_registry.h"

namespace tarnwick {
namespace {

/// A field is written under its short key. Legacy documents hold it under its name.
template <class T>
Field& Store(Fields& fields, std::string_view key, std::string_view name, T& member) {
    return fields.Add(name, member).Key(key).Alias(name).OmitDefault();
}

/// A crime scene is played for one star at a time, up to five; past them it has no play.
constexpr int kMostSceneStars = 5;

constexpr std::string_view kLegacyPrefix = R"({"$type":)";
constexpr std::array<std::string_view, 10> kLegacyRecordTypes{
    "CaseModel",           "ChapterModel", "CrimeSceneModel", "CutsceneModel", "ForensicsClueModel",
    "LaboratoryClueModel", "SuspectModel", "TraitModel",      "RewardData",    "TransactionItemVO"};
constexpr std::array<std::string_view, 3> kLegacyMaps{"ActiveTasksStates", "HardCurrencyUsedToSkipForTimer",
                                                      "PlayCountByStar"};

/// Gives a legacy record, and those in it, the nesting of today's. Type names are only checked, never followed.
Json UpgradeLegacy(Json value) {
    if (const Json* items = value.Find("$values")) {
        value = *items;
    }
    if (value.IsArray()) {
        std::ranges::transform(value.Items(), value.Items().begin(), UpgradeLegacy);
    }
    if (!value.IsObject()) {
        return value;
    }

    const Json* type = value.Find("$type");
    if (type && std::ranges::count(kLegacyRecordTypes, TypeRegistry::ShortName(type->AsString())) == 0) {
        throw JsonError(fmt::format("\"{}\" is no record of a case", type->AsString()));
    }
    for (auto& [key, member] : value.Members()) {
        if (std::ranges::count(kLegacyMaps, key) == 0) {
            member = UpgradeLegacy(member);
        }
    }
    // A model's progress, and a clue's record, lay beside its other properties.
    if (value.Contains("CaseComponentVOIdentifier")) {
        for (const std::string_view nestedKey : {"Prog", "CM"}) {
            Json nested = value;
            value[nestedKey] = std::move(nested);
        }
    }
    return value;
}

Json ParseDocument(std::string_view text) {
    Json document = Json::Parse(text);
    return text.starts_with(kLegacyPrefix) ? UpgradeLegacy(std::move(document)) : document;
}

/// The lines of a reward that is owed.
struct OwedLines {
    std::vector<TransactionItemVO> Items;
    int LeftOut = 0;
};

}  // namespace

/// A line whose currency is none of them is left out, as an item of a list is: read as the line's default currency,
/// it paid coins, or named coins twice and so took the whole reward with it.
template <>
struct Codec<OwedLines> {
    static constexpr ValueShape kShape = ValueShape::Collection;

    static void Read(OwedLines& lines, const Json& json, JsonReader& reader) {
        lines.Items.clear();
        reader.ReadItems(json, [&](const Json& element) {
            TransactionItemVO line;
            const std::size_t kept = reader.KeptFields().size();
            reader.Read(line, element);
            if (reader.KeptFields().size() == kept) {
                lines.Items.push_back(line);
            } else {
                ++lines.LeftOut;
            }
        });
    }
    static Json Write(const OwedLines& lines, JsonWriter& writer) { return writer.Write(lines.Items); }
};

void CaseComponentProgressionSaveData::Describe(Fields& fields) {
    Store(fields, "Id", "CaseComponentVOIdentifier", CaseComponentVOIdentifier);
    // A state that is none of them leaves the component open to play rather than locked for good.
    Store(fields, "Val", "StateValue", StateValue).Fallback(static_cast<std::int64_t>(CaseComponentState::Available));
    Store(fields, "Unlck", "UnlockTimestamp", UnlockTimestamp);
}

void ComponentSaveData::Describe(Fields& fields) {
    Store(fields, "Prog", "CaseComponentProgression", CaseComponentProgression);
}

void ClueModelSaveData::Describe(Fields& fields) {
    ComponentSaveData::Describe(fields);
    Store(fields, "ResCM", "ResultCutsceneModels", ResultCutsceneModels);
}

void WrappedClueSaveData::Describe(Fields& fields) {
    Store(fields, "CM", "ClueModel", ClueModel);
}

void SuspectModelSaveData::Describe(Fields& fields) {
    ComponentSaveData::Describe(fields);
    Store(fields, "CICM", "CastedInterrogationCutsceneModels", CastedInterrogationCutsceneModels);
    Store(fields, "CTM", "CastedTraitModels", CastedTraitModels);
}

void CrimeSceneModelSaveData::Describe(Fields& fields) {
    ComponentSaveData::Describe(fields);
    Store(fields, "Scr", "Score", Score);
    Store(fields, "HiScr", "HighScore", HighScore);
    Store(fields, "SAtt", "StarsAttained", StarsAttained).Range(0, kMostSceneStars);
    Store(fields, "ParNF", "PartialStarFill", PartialStarFill);
    Store(fields, "PTNS", "PointsToNextStar", PointsToNextStar);
    Store(fields, "PCBS", "PlayCountByStar", PlayCountByStar);
    Store(fields, "CFCM", "CastedForensicsClueModels", CastedForensicsClueModels);
    Store(fields, "CLCM", "CastedLaboratoryClueModels", CastedLaboratoryClueModels);
}

void RewardSaveData::Describe(Fields& fields) {
    fields.Add("Id", Id);
    fields.Property(
        "currencyRewards", this, [](const RewardSaveData& reward) { return OwedLines{reward.currencyRewards}; },
        [](RewardSaveData& reward, OwedLines lines) {
            reward.currencyRewards = std::move(lines.Items);
            reward.LinesLeftOut = lines.LeftOut;
        });
}

void CaseProgressionSaveData::Describe(Fields& fields) {
    ComponentSaveData::Describe(fields);
    Store(fields, "Ver", "CaseVersion", CaseVersion);
    Store(fields, "HMO", "HighestMedalObtained", HighestMedalObtained);
    Store(fields, "SAtt", "StarsAttainedValue", StarsAttainedValue);
    Store(fields, "Strtd", "IsStarted", IsStarted);
}

void CaseProgressionDetailsSaveData::Describe(Fields& fields) {
    Store(fields, "SpdRn", "SpeedRunModeActivated", SpeedRunModeActivated);
    // The case's balance of stars, which play never takes below none.
    Store(fields, "SAcc", "StarsAccumulated", StarsAccumulated).Range(0, std::numeric_limits<int>::max());
    Store(fields, "1Strt", "IsCaseStartedForTheFirstTime", IsCaseStartedForTheFirstTime);
    Store(fields, "CulAr", "IsCulpritArrestedValue", IsCulpritArrestedValue);
    Store(fields, "NCU", "IsNextCaseUnlockedValue", IsNextCaseUnlockedValue);
    Store(fields, "FCTC", "FulfilledCaseTrackerConsumablesValue", FulfilledCaseTrackerConsumablesValue);
    Store(fields, "CCrSM", "CastedCrimeSceneModels", CastedCrimeSceneModels);
    Store(fields, "CCuSM", "CastedCutsceneModels", CastedCutsceneModels);
    Store(fields, "CFCM", "CastedForensicsClueModels", CastedForensicsClueModels);
    Store(fields, "CLCM", "CastedLaboratoryClueModels", CastedLaboratoryClueModels);
    Store(fields, "CSM", "CastedSuspectModels", CastedSuspectModels);
    Store(fields, "CTM", "CastedTraitModels", CastedTraitModels);
    Store(fields, "CChM", "CastedChapterModels", CastedChapterModels);
    Store(fields, "PUPId", "PendingUnlockPopupVOIds", PendingUnlockPopupVOIds);
    Store(fields, "PMedP", "PendingMedalPopups", PendingMedalPopups);
    Store(fields, "PRwdP", "PendingRewardPopups", PendingRewardPopups);
    Store(fields, "ATsk", "ActiveTasksStates", ActiveTasksStates);
    Store(fields, "TStmp", "SessionTimestamp", SessionTimestamp);
    Store(fields, "AccST", "AccumulatedSessionTime", AccumulatedSessionTime);
    Store(fields, "NbPla", "NbPlays", NbPlays);
    Store(fields, "NRJCo", "EnergyPacksCollected", EnergyPacksCollected);
    Store(fields, "NRJUs", "EnergyPacksUsed", EnergyPacksUsed);
    Store(fields, "NRJEa", "EnergyPacksEarned", EnergyPacksEarned);
    Store(fields, "ConSU", "ConsumablesSmallUsed", ConsumablesSmallUsed);
    Store(fields, "ConMU", "ConsumablesMediumUsed", ConsumablesMediumUsed);
    Store(fields, "ConLU", "ConsumablesLargeUsed", ConsumablesLargeUsed);
    Store(fields, "NRJU", "EnergyUsed", EnergyUsed);
    Store(fields, "NRJR", "EnergyReceived", EnergyReceived);
    Store(fields, "SCU", "SoftCurrencyUsed", SoftCurrencyUsed);
    Store(fields, "HCU", "HardCurrencyUsed", HardCurrencyUsed);
    Store(fields, "HCE", "HardCurrencyEarned", HardCurrencyEarned);
    Store(fields, "BHU", "BoosterHintUsed", BoosterHintUsed);
    Store(fields, "TmSkp", "TimersSkipped", TimersSkipped);
    Store(fields, "NEEC", "NotEnoughEnergyCounter", NotEnoughEnergyCounter);
    Store(fields, "NbAcc", "NbAccusations", NbAccusations);
    Store(fields, "HCUST", "HardCurrencyUsedToSkipForTimer", HardCurrencyUsedToSkipForTimer);
    Store(fields, "CUlkT", "CaseUnlockType", CaseUnlockType);
}

std::string CaseProgressionSaveData::Serialize() const {
    return ToJsonText(*this);
}

CaseProgressionSaveData CaseProgressionSaveData::Parse(std::string_view text) {
    return FromJson<CaseProgressionSaveData>(ParseDocument(text), {.Source = JsonSource::PlayerCopy});
}

std::string CaseProgressionDetailsSaveData::Serialize() const {
    return ToJsonText(*this);
}

CaseProgressionDetailsSaveData CaseProgressionDetailsSaveData::Parse(std::string_view text) {
    auto record = FromJson<CaseProgressionDetailsSaveData>(ParseDocument(text), {.Source = JsonSource::PlayerCopy});
    // Nothing is left of such a reward to pay, and its popup would show no line.
    std::erase_if(record.PendingRewardPopups, [](const RewardSaveData& reward) {
        return reward.currencyRewards.empty() && reward.LinesLeftOut > 0;
    });
    // A reward that is owed is paid when its popup closes, and no reward takes from the player's balances.
    for (RewardSaveData& reward : record.PendingRewardPopups) {
        for (TransactionItemVO& line : reward.currencyRewards) {
            line.amount = std::max(line.amount, 0);
        }
    }
    return record;
}

}  // namespace tarnwick
