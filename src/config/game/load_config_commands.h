#pragma once

#include "config/game_config_database_interface.h"
#include "di/command.h"

namespace tarnwick {

class AbstractLogger;
class IAssetProvider;

/// Hands a configuration's text to `OnSuccess`. Each text is fetched once, and from then on is there at once.
class AbstractLoadGameConfigCommand : public Command {
public:
    void Execute() override;

protected:
    explicit AbstractLoadGameConfigCommand(const char* assetName) : _assetName(assetName) {}

    virtual void OnSuccess(const std::string& data) = 0;

    Inject<IGameConfigDatabase> _gameConfigDatabase{this};
    Inject<AbstractLogger> _logger{this};

private:
    Inject<IAssetProvider> _assetProvider{this};
    std::string _assetName;
};

/// Loads the configuration "Common".
class LoadCommonGameConfigCommand : public AbstractLoadGameConfigCommand {
public:
    LoadCommonGameConfigCommand() : AbstractLoadGameConfigCommand(GameConfigs::Common) {}

private:
    void OnSuccess(const std::string& data) override;
};

/// Loads the configuration "Text".
class LoadTextConfigCommand : public AbstractLoadGameConfigCommand {
public:
    LoadTextConfigCommand() : AbstractLoadGameConfigCommand(GameConfigs::Text) {}

private:
    void OnSuccess(const std::string& data) override { _gameConfigDatabase->LoadTextConfig(data); }
};

/// Loads the configuration "Animations".
class LoadAnimationsConfigCommand : public AbstractLoadGameConfigCommand {
public:
    LoadAnimationsConfigCommand() : AbstractLoadGameConfigCommand(GameConfigs::Animations) {}

private:
    void OnSuccess(const std::string& data) override { _gameConfigDatabase->LoadAnimationsConfig(data); }
};

/// Loads the configuration "Leveling".
class LoadLevelingConfigCommand : public AbstractLoadGameConfigCommand {
public:
    LoadLevelingConfigCommand() : AbstractLoadGameConfigCommand(GameConfigs::Leveling) {}

private:
    void OnSuccess(const std::string& data) override { _gameConfigDatabase->LoadLevelingConfig(data); }
};

/// Loads the configuration "RateThisApp".
class LoadRateThisAppConfigCommand : public AbstractLoadGameConfigCommand {
public:
    LoadRateThisAppConfigCommand() : AbstractLoadGameConfigCommand(GameConfigs::RateThisApp) {}

private:
    void OnSuccess(const std::string& data) override { _gameConfigDatabase->LoadRateThisAppConfig(data); }
};

/// Loads the configuration "LumiraConcert".
class LoadLumiraConcertConfigCommand : public AbstractLoadGameConfigCommand {
public:
    LoadLumiraConcertConfigCommand() : AbstractLoadGameConfigCommand(GameConfigs::LumiraConcert) {}

private:
    void OnSuccess(const std::string& data) override { _gameConfigDatabase->LoadLumiraConcertConfig(data); }
};

/// Loads the configuration "StarterPack".
class LoadStarterPackConfigCommand : public AbstractLoadGameConfigCommand {
public:
    LoadStarterPackConfigCommand() : AbstractLoadGameConfigCommand(GameConfigs::StarterPack) {}

private:
    void OnSuccess(const std::string& data) override { _gameConfigDatabase->LoadStarterPackConfig(data); }
};

/// Loads the configuration "LoadingTips".
class LoadLoadingTipsConfigCommand : public AbstractLoadGameConfigCommand {
public:
    LoadLoadingTipsConfigCommand() : AbstractLoadGameConfigCommand(GameConfigs::LoadingTips) {}

private:
    void OnSuccess(const std::string& data) override { _gameConfigDatabase->LoadLoadingTipsConfig(data); }
};

/// Only fetches the crime scenes' configuration, which a case's defaults then evaluate for each of its scenes.
class PreloadGameConfigCommand : public AbstractLoadGameConfigCommand {
public:
    PreloadGameConfigCommand() : AbstractLoadGameConfigCommand(GameConfigs::HiddenObjectGame) {}

private:
    void OnSuccess(const std::string& /*data*/) override {}
};

}  // namespace tarnwick
