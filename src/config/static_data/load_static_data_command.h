#pragma once

#include "config/static_data/database.h"
#include "di/command.h"
#include "di/injector.h"

namespace tarnwick {

class IAssetProvider;

/// Names the databases that the static data fills, in the order in which they are loaded.
struct StaticDatabases {
    /// Each is bound under its own class.
    template <class... Databases>
    static StaticDatabases Of() {
        return {{[](Injector& injector) -> std::shared_ptr<IDatabase> { return injector.Get<Databases>(); }...}};
    }

    std::vector<std::shared_ptr<IDatabase> (*)(Injector&)> Resolvers;
};

/// Reads "static_data" into the databases.
class LoadEntityComponentSystemDataCommand : public Command {
public:
    void Execute() override;

private:
    Inject<IAssetProvider> _assetProvider{this};
    Inject<StaticDatabases> _databases{this};
};

}  // namespace tarnwick
