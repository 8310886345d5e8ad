#include "app/game_types.h"
#include "engine/scene/asset_library.h"
#include "engine/scene/resources.h"
#include "engine/scene/template.h"
#include "frame/file_utils.h"
#include "support/engine_test.h"

namespace tarnwick {
namespace {

using BuiltAssetsTest = EngineTest;

void ExpectAllToLoad(const Bundle& bundle) {
    const auto files = bundle.Library()->Files();
    const std::string path = bundle.Library()->Path();
    EXPECT_TRUE(!files.empty() || path.ends_with(FileUtils::CommonAssetsBundleId)) << path << " is empty";
    for (const std::string& file : files) {
        try {
            if (const auto objects = std::dynamic_pointer_cast<AuthoredObjects>(bundle.Library()->Load(file))) {
                objects->Build();
            }
        } catch (const AssetError& error) {
            ADD_FAILURE() << error.what();
        }
    }
}

TEST_F(BuiltAssetsTest, EveryFileLoadsAndEverySceneAndTemplateBuilds) {
    RegisterGameTypes();
    ExpectAllToLoad(Resources::All());
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Bundle::StreamingFolder() / "bundle")) {
        if (entry.is_regular_file()) {
            ExpectAllToLoad(*Bundle::Open(entry.path()));
        }
    }
}

}  // namespace
}  // namespace tarnwick
