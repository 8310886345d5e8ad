#pragma once

#include <memory>

#include "di/command.h"

namespace tarnwick {

class IAssetProvider;
class IGameConfigDatabase;
class TextAsset;
struct PlayerProfile;

/// What every new player starts with.
struct PlayerProfileTemplateModel {
    /// Null until start-up has loaded it. Its version is the current save version.
    std::shared_ptr<PlayerProfile> Profile;

    /// A copy of the template. Throws before that is loaded.
    std::shared_ptr<PlayerProfile> CreateProfile() const;
};

/// Loads the template, and gives it the configured starting coins.
class LoadPlayerProfileTemplateCommand : public Command {
public:
    void Execute() override;

private:
    void OnLoaded(const std::shared_ptr<TextAsset>& asset);

    Inject<IAssetProvider> _assetProvider{this};
    Inject<IGameConfigDatabase> _gameConfigDatabase{this};
    Inject<PlayerProfileTemplateModel> _playerProfileTemplateModel{this};
};

}  // namespace tarnwick
