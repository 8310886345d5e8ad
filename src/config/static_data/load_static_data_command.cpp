/*
 * Parses the static data asset once and hands the same `StaticDB` to each listed database, which
 * is resolved from the injector when its turn comes. A document that fails to parse throws before
 * any database is touched.
 */
#include "config/static_data/load_static_data_command.h"

#include "config/static_data/static_db.h"
#include "content/asset_provider.h"

namespace tarnwick {

void LoadEntityComponentSystemDataCommand::Execute() {
    ReleaseOrFailWith(_assetProvider->LoadStaticDataAsset("static_data"),
                      [this](const std::shared_ptr<TextAsset>& asset) {
                          const StaticDB staticDB = StaticDB::Parse(asset->Text());
                          for (const auto resolve : _databases->Resolvers) {
                              resolve(*GetInjector())->Load(staticDB);
                          }
                      });
}

}  // namespace tarnwick
