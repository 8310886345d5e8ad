#pragma once

#include <map>

#include "config/game_config_database_interface.h"
#include "di/inject.h"

namespace tarnwick {

class AbstractLogger;
struct GameConfigProperty;

/// Builds the typed configurations from their documents, choosing each value by the mode and the case.
class GameConfigDatabase : public IGameConfigDatabase, public Injectable {
public:
    void SaveConfigData(const std::string& key, std::string value) override;
    std::string GetConfigData(const std::string& key) const override;

    void LoadCommonConfig(const std::string& json) override;
    void LoadTextConfig(const std::string& json) override;
    void LoadAnimationsConfig(const std::string& json) override;
    void LoadLevelingConfig(const std::string& json) override;
    void LoadRateThisAppConfig(const std::string& json) override;
    void LoadLumiraConcertConfig(const std::string& json) override;
    void LoadStarterPackConfig(const std::string& json) override;
    void LoadMinigamesConfig(const std::string& json, MinigameModeType modeType, const std::string& caseId) override;
    void LoadGameConfig(const std::string& json, GameplayModeType modeType, const std::string& caseId) override;
    void LoadLoadingTipsConfig(const std::string& json) override;

protected:
    /// Follows every load that remote resources may override.
    virtual void OnConfigLoaded(const std::string& /*name*/) {}

private:
    struct Tags {
        std::string Primary;
        std::string Secondary;
    };

    /// `name` is the document's, which its errors name.
    template <class T>
    std::shared_ptr<T> LoadConfig(const char* name, const std::string& json, const Tags& tags = {}) const;
    void Fill(const Fields& target, const std::string& json, const Tags& tags) const;
    std::string ChooseValue(const GameConfigProperty& property, const Tags& tags) const;

    Inject<AbstractLogger> _logger{this};
    std::map<std::string, std::string> _configsData;
};

}  // namespace tarnwick
