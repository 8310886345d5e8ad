/*
 * Opens the built asset archives to check that their files load and that scenes and templates
 * build, and checks that the types named in the binding texts can be found. Both tests register
 * the game's types first, because building and the lookup by name depend on them. Failures are
 * recorded without stopping the loops, so one run can show several broken files or names.
 */
#include <fstream>

#include "app/game_types.h"
#include "di/bindable_types.h"
#include "engine/engine.h"
#include "engine/reflect/json.h"
#include "engine/scene/asset_library.h"
#include "engine/scene/resources.h"
#include "engine/scene/template.h"
#include "frame/file_utils.h"
#include "support/engine_test.h"

namespace tarnwick {
namespace {

using BuiltAssetsTest = EngineTest;

// The cheats' scenes and templates name components that only the debugging builds have.
bool IsLeftOutOfThisBuild(const std::string& archivePath, const std::string& file) {
#if TARNWICK_DEBUGGER
    (void)archivePath;
    (void)file;
    return false;
#else
    // The archive's name is what follows the last "/bundle/": "/out/bundle/ui/menu" gives
    // "ui/menu". A path without that mark stands for the resources. The file is left out if the
    // source tree has one of the same name in the cheats' folder for that archive.
    const std::string bundleMark = "/bundle/";
    const auto bundleAt = archivePath.rfind(bundleMark);
    const std::string archive =
        bundleAt == std::string::npos ? "resources" : archivePath.substr(bundleAt + bundleMark.size());
    return std::filesystem::exists(std::filesystem::path(TARNWICK_SOURCE_DIR) / "assets/cheats" / archive / file);
#endif
}

void ExpectAllToLoad(const Bundle& bundle) {
    const auto files = bundle.Library()->Files();
    const std::string path = bundle.Library()->Path();
    // An archive without files is a failure, except for the common assets bundle, which may be
    // empty.
    EXPECT_TRUE(!files.empty() || path.ends_with(FileUtils::CommonAssetsBundleId)) << path << " is empty";
    for (const std::string& file : files) {
        // Has to come before the load, which would fail on components that this build doesn't
        // have.
        if (IsLeftOutOfThisBuild(path, file)) {
            continue;
        }
        try {
            // The cast gives null for a file that holds no authored objects, and then loading it
            // is the whole check. Scenes and templates must be built too, as loading alone doesn't
            // create their objects.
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

TEST_F(BuiltAssetsTest, EveryTypeThatTheBindingTextsNameIsBindable) {
    RegisterGameTypes();
    const auto& bindables = Engine::Get<BindableTypes>();
    // Reads the texts from the source tree, not from a built archive.
    const auto folder = std::filesystem::path(TARNWICK_SOURCE_DIR) / "assets/minigames/included/gamebindings_assets";
    int named = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::ifstream file(entry.path());
        const Json records = Json::Parse(std::string(std::istreambuf_iterator<char>(file), {}));
        for (const Json& record : records.Items()) {
            for (const auto& [key, value] : record.Members()) {
                // The values of these two keys aren't looked up as types.
                if (key == "Options" || key == "ToName") {
                    continue;
                }
                // A single value is wrapped into an array of one, so that both forms go through
                // the same loop.
                for (const Json& name : value.IsArray() ? value.Items() : Json::Array{value}) {
                    ++named;
                    EXPECT_NE(bindables.Find(name.AsString()), nullptr)
                        << entry.path().filename().string() << " names " << name.AsString();
                }
            }
        }
    }
    // The loops pass without a single check if the records name nothing, so the count shows that
    // they really looked.
    EXPECT_GT(named, 100);
}

}  // namespace
}  // namespace tarnwick
