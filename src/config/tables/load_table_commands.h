#pragma once

#include "config/tables/dusting_data.h"
#include "config/tables/laboratory_analysis_cost_data.h"
#include "content/asset_provider.h"
#include "di/command.h"

namespace tarnwick {

/// Fills the table of `T` from its asset, unless it is loaded already.
template <class T>
class LoadConfigDataCommand : public Command {
public:
    void Execute() override {
        if (!_database->IsLoaded()) {
            ReleaseOrFailWith(_assetProvider->LoadStaticDataAsset(_assetName),
                              [this](const std::shared_ptr<TextAsset>& asset) { _database->Load(asset->Text()); });
        }
    }

protected:
    explicit LoadConfigDataCommand(const char* assetName) : _assetName(assetName) {}

private:
    Inject<IAssetProvider> _assetProvider{this};
    Inject<IConfigDatabase<T>> _database{this};
    std::string _assetName;
};

/// Loads the dusting game's adjustments.
class LoadDustingDataCommand : public LoadConfigDataCommand<DustingData> {
public:
    LoadDustingDataCommand() : LoadConfigDataCommand("DustingData") {}
};

/// Loads the laboratory's skip prices.
class LoadLaboratoryAnalysisCostDataCommand : public LoadConfigDataCommand<LaboratoryAnalysisCostData> {
public:
    LoadLaboratoryAnalysisCostDataCommand() : LoadConfigDataCommand("LaboratoryAnalysisCostData") {}
};

}  // namespace tarnwick
