/*
 * Turns authored JSON documents into typed configuration objects. A loader has `LoadConfig` build
 * a new object, which `Fill` sets property by property, with `ChooseValue` picking between the
 * default and the overrides for a mode or case. The result is stored only after that has
 * succeeded, so a document that throws leaves the earlier configuration in place, and
 * `OnConfigLoaded` is not called for it. The texts kept by `SaveConfigData` are a separate map,
 * which the loaders do not read.
 */
#include "config/game/game_config_database.h"

#include <fmt/format.h>

#include <string>
#include <utility>
#include <vector>

#include "config/game/game_config.h"
#include "config/game/play_configs.h"
#include "core/extensions/string_extensions.h"
#include "frame/json/tarnwick_json_adapter.h"
#include "frame/logging/abstract_logger.h"
#include "localization/composite_format.h"

namespace tarnwick {
namespace {

/// The level's catch-up takes a level's total of experience by the name that the format gives it, and counts on
/// totals that rise from none at level 1 to a top level that the table holds, and on experience that is only ever
/// earned. Other numbers, as a bundle put into the data folder may hold, would pay the gifts of levels never reached
/// for good, or take away those that were.
void CheckLeveling(LevelingVO& leveling) {
    // Level 1 needs no total, so the table covers one level more than it has entries: with 49
    // totals, `MaxLevel` may be from 1 to 50.
    const int mostLevels = static_cast<int>(leveling.XPRequirements.size()) + 1;
    if (leveling.MaxLevel < 1 || leveling.MaxLevel > mostLevels) {
        throw JsonError(fmt::format("Leveling: MaxLevel is {0}, not from 1 to {1}", leveling.MaxLevel, mostLevels));
    }
    const Fields fields = Fields::Of(leveling);
    // Starting from 0 makes the total of level 2 at least 1. A `MaxLevel` of 1 skips the loop
    // altogether.
    int below = 0;
    for (int level = 2; level <= leveling.MaxLevel; ++level) {
        std::string name;
        // The format comes from the document, so a malformed one is a mistake in the data and is
        // thrown as `JsonError`, like the others here.
        try {
            name = CompositeFormat(leveling.XPRequirementsPropertyFormat, level);
        } catch (const fmt::format_error&) {
            throw JsonError(fmt::format("Leveling: XPRequirementsPropertyFormat \"{0}\" names no level's total",
                                        leveling.XPRequirementsPropertyFormat));
        }
        const Field* field = fields.Find(name);
        // `As<int>` gives null for a field of another type, so a format that names such a member
        // is refused just like one that names nothing.
        const int* total = field ? field->As<int>() : nullptr;
        if (!total) {
            throw JsonError(fmt::format("Leveling: there is no {0}, the total of level {1}", name, level));
        }
        // Equal totals are refused too: after 100 and 250, a level 4 at 250 fails, since 250 <=
        // 250.
        if (*total <= below) {
            throw JsonError(
                fmt::format("Leveling: {0} is {1}, not above the {2} of the level below", name, *total, below));
        }
        below = *total;
    }
    std::vector<std::pair<std::string, int>> earned{{"XPEarnedStoryBeat", leveling.XPEarnedStoryBeat},
                                                    {"XPEarnedChapterComplete", leveling.XPEarnedChapterComplete}};
    for (std::size_t stars = 0; stars < leveling.XPEarned.Values.size(); ++stars) {
        earned.emplace_back(fmt::format("XPEarned{}Stars", stars), leveling.XPEarned.Values[stars]);
    }
    for (const auto& [name, value] : earned) {
        if (value < 0) {
            throw JsonError(fmt::format("Leveling: {0} is {1}, below 0", name, value));
        }
    }
}

}  // namespace

void GameConfigDatabase::SaveConfigData(const std::string& key, std::string value) {
    _configsData[key] = std::move(value);
}

// An unknown key gives an empty text, which a caller cannot tell from an empty text that was
// saved.
std::string GameConfigDatabase::GetConfigData(const std::string& key) const {
    return _configsData.contains(key) ? _configsData.at(key) : "";
}

void GameConfigDatabase::LoadCommonConfig(const std::string& json) {
    auto common = LoadConfig<CommonVO>(GameConfigs::Common, json);
    // They are a new player's coins, and a balance below none reads as none.
    if (common->StartingCoinValue < 0) {
        throw JsonError(fmt::format("Common: StartingCoinValue is {0}, below 0", common->StartingCoinValue));
    }
    CommonConfig = std::move(common);
    OnConfigLoaded(GameConfigs::Common);
}

void GameConfigDatabase::LoadTextConfig(const std::string& json) {
    TextConfig = LoadConfig<TextVO>(GameConfigs::Text, json);
    OnConfigLoaded(GameConfigs::Text);
}

void GameConfigDatabase::LoadAnimationsConfig(const std::string& json) {
    AnimationsConfig = LoadConfig<AnimationsVO>(GameConfigs::Animations, json);
    OnConfigLoaded(GameConfigs::Animations);
}

void GameConfigDatabase::LoadLevelingConfig(const std::string& json) {
    auto leveling = LoadConfig<LevelingVO>(GameConfigs::Leveling, json);
    // Runs outside `LoadConfig`, whose handler passes the configuration's name to the error, so
    // the messages of `CheckLeveling` begin with "Leveling" themselves.
    CheckLeveling(*leveling);
    LevelingConfig = std::move(leveling);
    OnConfigLoaded(GameConfigs::Leveling);
}

void GameConfigDatabase::LoadRateThisAppConfig(const std::string& json) {
    RateThisAppConfig = LoadConfig<RateThisAppVO>(GameConfigs::RateThisApp, json);
    OnConfigLoaded(GameConfigs::RateThisApp);
}

void GameConfigDatabase::LoadLumiraConcertConfig(const std::string& json) {
    LumiraConcertConfig = LoadConfig<LumiraConcertVO>(GameConfigs::LumiraConcert, json);
    OnConfigLoaded(GameConfigs::LumiraConcert);
}

void GameConfigDatabase::LoadStarterPackConfig(const std::string& json) {
    StarterPackConfig = LoadConfig<StarterPackVO>(GameConfigs::StarterPack, json);
    OnConfigLoaded(GameConfigs::StarterPack);
}

void GameConfigDatabase::LoadMinigamesConfig(const std::string& json, MinigameModeType modeType,
                                             const std::string& caseId) {
    // The two tags are matched against `PrimaryTag` and `SecondaryTag` of the overrides, so
    // documents have to spell the mode just as `EnumName` gives it.
    MinigamesConfig = LoadConfig<MinigamesVO>(GameConfigs::Minigames, json, {EnumName(modeType), caseId});
    OnConfigLoaded(GameConfigs::Minigames);
}

void GameConfigDatabase::LoadGameConfig(const std::string& json, GameplayModeType modeType, const std::string& caseId) {
    HiddenObjectGameConfig =
        LoadConfig<HiddenObjectGameVO>(GameConfigs::HiddenObjectGame, json, {EnumName(modeType), caseId});
    OnConfigLoaded(GameConfigs::HiddenObjectGame);
}

void GameConfigDatabase::LoadLoadingTipsConfig(const std::string& json) {
    LoadingTipsConfig = LoadConfig<LoadingTipsVO>(GameConfigs::LoadingTips, json);
    for (const int retiredTip : {1, 10, 12, 13, 14}) {
        // The comma is part of the match, so that taking out tip 1 does not cut into
        // "ID_LOADINGTIPS_TIP15".
        LoadingTipsConfig->Ids =
            StringExtensions::ReplaceAll(LoadingTipsConfig->Ids, fmt::format("ID_LOADINGTIPS_TIP{},", retiredTip), "");
    }
}

template <class T>
std::shared_ptr<T> GameConfigDatabase::LoadConfig(const char* name, const std::string& json, const Tags& tags) const {
    // A fresh object, so a property that the document leaves out falls back to its initializer and
    // not to the value loaded before.
    auto config = std::make_shared<T>();
    try {
        Fill(Fields::Of(*config), json, tags);
    } catch (JsonError& error) {
        error.Within(name);
        throw;
    }
    return config;
}

void GameConfigDatabase::Fill(const Fields& target, const std::string& json, const Tags& tags) const {
    const auto document = TarnwickJsonAdapter().JsonDecode<std::optional<GameConfig>>(json);
    if (!document) {
        throw JsonError("the document is not a game configuration");
    }
    // Values are set in the order of the document, so when an `Id` is listed twice the later one
    // holds.
    for (const GameConfigProperty& property : document->ConfigProperties) {
        const std::string value = ChooseValue(property, tags);
        const Field* field = target.Find(property.Id);
        // The name has to equal the `Id` exactly, whatever match `Find` accepts. An unknown
        // property is only logged, so the rest of the document still loads.
        if (!field || field->Name() != property.Id) {
            _logger->LogError(
                "ERROR: Trying to override non-existant property: {0} [ Consider removing this from Swrve ]",
                property.Id);
            continue;
        }
        // The document is authored, so a value that its property cannot hold is a mistake to refuse, as the other
        // authored tables do, not a number to guess or to leave at 0: "3000000000" or "1.5" for an integer.
        if (!SetPropertyValue(*field, value)) {
            throw JsonError(fmt::format("the value \"{0}\" of the property {1} is no {2}", value, property.Id,
                                        TypeName(field->Type())));
        }
        _logger->LogDebug("[Basic Data Type] > Set Value [ {0} ] for Attribute Property [ {1} ], type {2}", value,
                          property.Id, TypeName(field->Type()));
    }
}

// A match by mode beats a match by case alone; within each kind the last one wins, however general it is.
std::string GameConfigDatabase::ChooseValue(const GameConfigProperty& property, const Tags& tags) const {
    std::string primaryChoice;
    std::string secondaryChoice;
    for (const GameConfigOverride& candidate : property.Overrides) {
        const bool isForThisCase = candidate.SecondaryTag == tags.Secondary;
        // With a mode and case "C7", an override for the mode and C7 that gives 4, followed by one
        // for the mode alone that gives 6, yields 6: both match here and the later one overwrites.
        if (candidate.PrimaryTag == tags.Primary && (isForThisCase || candidate.SecondaryTag.empty())) {
            primaryChoice = candidate.Value;
        } else if (candidate.PrimaryTag.empty() && isForThisCase) {
            secondaryChoice = candidate.Value;
        }
    }
    const auto choose = [&](const std::string& value, const char* origin) {
        _logger->LogDebug("PropertyId: {0} | Value: {1} [{2}]", property.Id, value, origin);
        return value;
    };
    // Empty stands for no match, so a matching override whose value is empty gives way to the next
    // choice: the case's override, then the default.
    if (!primaryChoice.empty()) {
        return choose(primaryChoice, "PRIMARY TAG OVERRIDE");
    }
    return secondaryChoice.empty() ? choose(property.Value, "DEFAULT VALUE")
                                   : choose(secondaryChoice, "SECONDARY TAG OVERRIDE");
}

}  // namespace tarnwick
