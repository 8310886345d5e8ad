/*
 * Takes a configuration's text from the database if it was saved there, and otherwise fetches the
 * asset, saves its text and hands it on to the subclass's `OnSuccess`.
 */
#include "config/game/load_config_commands.h"

#include "content/asset_provider.h"
#include "frame/logging/abstract_logger.h"

namespace tarnwick {

void AbstractLoadGameConfigCommand::Execute() {
    // An empty text counts as not saved, so an empty asset is requested again each time.
    if (const std::string cached = _gameConfigDatabase->GetConfigData(_assetName); !cached.empty()) {
        OnSuccess(cached);
        return;
    }
    ReleaseOrFailWith(_assetProvider->LoadStaticDataAsset(_assetName), [this](const std::shared_ptr<TextAsset>& asset) {
        _gameConfigDatabase->SaveConfigData(_assetName, asset->Text());
        OnSuccess(asset->Text());
    });
}

void LoadCommonGameConfigCommand::OnSuccess(const std::string& data) {
    _logger->LogInfo("Common Game Config: {0}", data);
    _gameConfigDatabase->LoadCommonConfig(data);
}

}  // namespace tarnwick
