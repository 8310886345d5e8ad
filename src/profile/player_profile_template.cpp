/*
 * Parses the shipped template asset into a profile and hands out clones of it. `CreateProfile`
 * works once the load begun by `Execute` has reached `OnLoaded`, which puts the finished profile
 * into the shared model.
 */
#include "profile/player_profile_template.h"

#include "config/game_config_database_interface.h"
#include "content/asset_provider.h"
#include "engine/reflect/fields.h"
#include "frame/file_utils.h"
#include "profile/player_profile.h"

namespace tarnwick {

std::shared_ptr<PlayerProfile> PlayerProfileTemplateModel::CreateProfile() const {
    if (!Profile) {
        throw std::logic_error("The player profile template is not loaded");
    }
    return Profile->Clone();
}

void LoadPlayerProfileTemplateCommand::Execute() {
    ReleaseOrFailWith(_assetProvider->LoadStaticDataAsset(FileUtils::PlayerProfileTemplateAssetId),
                      &LoadPlayerProfileTemplateCommand::OnLoaded);
}

void LoadPlayerProfileTemplateCommand::OnLoaded(const std::shared_ptr<TextAsset>& asset) {
    auto profile = std::make_shared<PlayerProfile>();
    // The template ships with the game, so a balance that it cannot hold is its author's mistake.
    Populate(*profile, Json::Parse(asset->Text()), JsonDialect{.Source = JsonSource::Authored});
    // Set after `Populate`, so the configured amount replaces a soft balance that the asset names.
    profile->Properties.Currencies[CurrencyType::Soft] = _gameConfigDatabase->CommonConfig->StartingCoinValue;
    // Published last, so a text that fails to parse leaves the model's earlier state alone.
    _playerProfileTemplateModel->Profile = std::move(profile);
}

}  // namespace tarnwick
