/*
 * Requests a table's asset under a name that starts with the current locale and, once it arrives,
 * files it with the manager and signals the change.
 */
#include "localization/localization_commands.h"

#include "content/asset_provider.h"
#include "localization/localization_manager_interfaces.h"
#include "localization/localization_signals.h"

namespace tarnwick {

void LoadLocalizationCommand::LoadTable(const std::string& name, const std::string& bundleId) {
    const auto loading =
        _assetProvider->LoadAsset<TextAsset>(_extendedLocalizationManager->GetLocale() + "_" + name, bundleId);
    loading.Then(this, [this](const std::shared_ptr<TextAsset>& asset) {
        // The empty locale means the manager's current one. OnLoaded runs before the signal, so a
        // subclass has the file key before listeners look texts up.
        OnLoaded(_extendedLocalizationManager->Load(asset, ""));
        _localizationUpdatedSignal->Dispatch();
    });
    ReleaseAfter(loading);
}

void LoadLocalizationCommand::LoadIncludedTable(const std::string& domain) {
    LoadTable(domain, "included/localization_" + domain + "_assets");
}

}  // namespace tarnwick
