#pragma once

#include <string>

#include "di/command.h"

namespace tarnwick {

class IAssetProvider;
class IExtendedLocalizationManager;
struct LocalizationUpdatedSignal;

/// Loads one table for the current locale. It never fails: without the table, texts show their keys.
class LoadLocalizationCommand : public Command {
protected:
    /// The table's asset is "<locale>_<name>".
    void LoadTable(const std::string& name, const std::string& bundleId);
    void LoadIncludedTable(const std::string& domain);
    virtual void OnLoaded(const std::string& /*fileKey*/) {}

private:
    Inject<IAssetProvider> _assetProvider{this};
    Inject<IExtendedLocalizationManager> _extendedLocalizationManager{this};
    Inject<LocalizationUpdatedSignal> _localizationUpdatedSignal{this};
};

/// Loads the few texts that are needed before the content is up to date.
class LoadUpdaterLocalizationCommand : public LoadLocalizationCommand {
public:
    void Execute() override { LoadIncludedTable("updater"); }
};

/// Loads the texts of the whole interface.
class LoadCommonLocalizationCommand : public LoadLocalizationCommand {
public:
    void Execute() override { LoadIncludedTable("common"); }
};

/// Loads the texts of the credits.
class LoadCreditsLocalizationCommand : public LoadLocalizationCommand {
public:
    void Execute() override { LoadIncludedTable("credits"); }
};

}  // namespace tarnwick
