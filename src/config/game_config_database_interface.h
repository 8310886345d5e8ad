#pragma once

#include <memory>
#include <string>

#include "config/game/common_configs.h"
#include "config/game/offer_configs.h"
#include "config/game/play_configs.h"
#include "config/mode_types.h"

namespace tarnwick {

/// The configurations' names, which are also those of their assets.
namespace GameConfigs {

inline constexpr const char* Common = "Common";
inline constexpr const char* HiddenObjectGame = "HiddenObjectGame";
inline constexpr const char* Text = "Text";
inline constexpr const char* Animations = "Animations";
inline constexpr const char* Minigames = "Minigames";
inline constexpr const char* Leveling = "Leveling";
inline constexpr const char* RateThisApp = "RateThisApp";
inline constexpr const char* LumiraConcert = "LumiraConcert";
inline constexpr const char* StarterPack = "StarterPack";
inline constexpr const char* LoadingTips = "LoadingTips";

}  // namespace GameConfigs

/// The game's tunable numbers. Each configuration is null until it is loaded, and every load replaces it by a new
/// object. A malformed document throws and changes nothing.
class IGameConfigDatabase {
public:
    virtual ~IGameConfigDatabase() = default;

    /// Keeps a document's text, so that it can be loaded again for other tags.
    virtual void SaveConfigData(const std::string& key, std::string value) = 0;
    /// Empty for a document that was never saved.
    virtual std::string GetConfigData(const std::string& key) const = 0;

    virtual void LoadCommonConfig(const std::string& json) = 0;
    virtual void LoadTextConfig(const std::string& json) = 0;
    virtual void LoadAnimationsConfig(const std::string& json) = 0;
    virtual void LoadLevelingConfig(const std::string& json) = 0;
    virtual void LoadMinigamesConfig(const std::string& json, MinigameModeType modeType, const std::string& caseId) = 0;
    virtual void LoadGameConfig(const std::string& json, GameplayModeType modeType, const std::string& caseId) = 0;
    virtual void LoadRateThisAppConfig(const std::string& json) = 0;
    virtual void LoadLumiraConcertConfig(const std::string& json) = 0;
    virtual void LoadStarterPackConfig(const std::string& json) = 0;
    virtual void LoadLoadingTipsConfig(const std::string& json) = 0;

    std::shared_ptr<CommonVO> CommonConfig;
    std::shared_ptr<HiddenObjectGameVO> HiddenObjectGameConfig;  ///< For the mode and case last loaded.
    std::shared_ptr<AnimationsVO> AnimationsConfig;
    std::shared_ptr<MinigamesVO> MinigamesConfig;  ///< For the mode and case last loaded.
    std::shared_ptr<TextVO> TextConfig;
    std::shared_ptr<LevelingVO> LevelingConfig;
    std::shared_ptr<RateThisAppVO> RateThisAppConfig;
    std::shared_ptr<LumiraConcertVO> LumiraConcertConfig;
    std::shared_ptr<StarterPackVO> StarterPackConfig;
    std::shared_ptr<LoadingTipsVO> LoadingTipsConfig;
};

}  // namespace tarnwick
