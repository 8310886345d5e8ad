/*
 * Sets up a content service for tests: a loopback server for what is offered online, a shipped
 * folder for what comes with the game and a data folder for what is downloaded. The constructor
 * replaces the engine so that it uses these folders and points the settings of both items at the
 * server. A test then publishes or bakes assets, which keeps the matching manifest in step, runs a
 * task to its end with Finished and compares the data folder with what it expects.
 */
#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "config/build/security_utility.h"
#include "config/build_info.h"
#include "content/library/storage/storage_controller.h"
#include "content/update/manifest_data.h"
#include "core/serialization/serializer.h"
#include "engine/platform/files.h"
#include "loopback/loopback_file_server.h"
#include "support/engine_test.h"

namespace tarnwick {

/// A content service on loopback, with a shipped folder and a data folder of the test's own. `Publish` and `Bake`
/// describe what the service offers and what shipped with the game.
class ContentServiceTest : public EngineTest {
protected:
    using StorageId = ConfiguredItemStorageId;

    ContentServiceTest() {
        namespace fs = std::filesystem;
        fs::create_directories(assets.Path() / "streaming");
        // The link gives the engine the real resources, while the streaming folder beside it holds
        // just what a test bakes.
        fs::create_directory_symlink(TARNWICK_BINARY_DIR "/assets/resources", assets.Path() / "resources");
        // The old engine is destroyed before the new one is made. Assigning alone would construct
        // the second while the first still existed.
        engine.reset();
        engine =
            std::make_unique<Engine>(EngineOptions{.dataFolder = dataFolder.Path(), .assetsFolder = assets.Path()});
        Serializer::SetJsonSerializationAdapter(std::make_shared<TypedJsonAdapter>());
        Json::Object settings;
        for (const std::string item : {"data", "bundle"}) {
            const std::string connect = "service.wendrix-tessel-pull." + item + ".connect.";
            settings[connect + "IdList"] = Json::Array{"test"};
            settings[connect + "test.Protocol"] = "http";
            settings[connect + "test.HostId"] = "localhost";
            settings[connect + "test.HostPort"] = std::to_string(server.Port());
            settings[connect + "test.RootPath"] = "";
            settings["client.vendric." + item + ".package.default.UseProvider"] = "ContentManager";
            // Lists the data folder's storage ahead of the shipped one.
            settings["client.vendric." + item + ".default.ConfiguredItemStorageIdOrderList"] =
                Json::Array{"persistent", "streaming"};
            settings["client.vendric." + item + ".build.default.PackageCompressionType"] = "none";
            settings["client.vendric." + item + ".build.default.AssetBundleCompressionType"] = "uncompressed";
            settings["client.vendric." + item + ".VersionId"] = "1.0.0";
        }
        BuildInfo::UpdateData(settings);
        // Created once the settings above are in place.
        storage = std::make_shared<StorageController>();
        fs::create_directories(dataFolder.Path() / "data");
    }

    template <class Task>
    Task Finished(Task task) {
        // The limit keeps a stuck task from hanging the run. After 20 seconds the task is returned
        // unfinished and without a failure, so the caller has to check its status.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (task.Advance() && std::chrono::steady_clock::now() < deadline) {
            Step();
        }
        return task;
    }

    /// The path of an asset on the server.
    std::string ServerPath(const ContentServiceInfo& on, const std::string& assetId) const {
        return on.RootUrl().substr(server.Url().size()) + "/" + assetId;
    }

    /// Offers the asset, and lists it in the remote manifest, which is published at once.
    AssetData& Publish(const std::string& assetId, const std::string& body, const ContentServiceInfo& on) {
        server.Put(ServerPath(on, assetId), body);
        AssetData& entry = remote[on.Item].Content[assetId];
        // Overwrites the whole entry, so publishing an id again with another body also renews its
        // size and hash.
        entry = {.Name = assetId,
                 .Size = static_cast<std::int64_t>(body.size()),
                 .Hash = SecurityUtility::Md5Digest(body),
                 .VersionId = "1.0",
                 .BuildId = 2};
        PublishManifest(on);
        // A change made through this reference reaches the server only with another call of
        // PublishManifest, because the manifest is sent as text.
        return entry;
    }
    // Encodes all entries gathered for the item so far, not just the latest.
    void PublishManifest(const ContentServiceInfo& on) {
        server.Put(ServerPath(on, on.ManifestFileName()), Serializer::JsonEncode(remote[on.Item]));
    }

    /// Ships the asset with the game, and lists it in the baked manifest.
    void Bake(const std::string& assetId, const std::string& body, const ContentServiceInfo& on) {
        const std::filesystem::path folder = assets.Path() / "streaming" / EnumName(on.Item);
        // An asset id may contain folders of its own, which have to exist before the file is
        // written.
        std::filesystem::create_directories((folder / assetId).parent_path());
        Files::Write(folder / assetId, body);
        // Version 0.9 and build 1 are lower than the 1.0 and 2 that Publish gives, so a published
        // asset counts as newer than the baked one.
        baked[on.Item].Content[assetId] = {.Name = assetId,
                                           .Size = static_cast<std::int64_t>(body.size()),
                                           .Hash = SecurityUtility::Md5Digest(body),
                                           .VersionId = "0.9",
                                           .BuildId = 1};
        Files::Write(folder / on.ManifestFileName(), Serializer::JsonEncode(baked[on.Item]));
    }

    /// What the data folder holds for the item.
    std::filesystem::path Downloaded(const ContentServiceInfo& on, const std::string& assetId) const {
        // Builds the path only; the file need not exist.
        return dataFolder.Path() / EnumName(on.Item) / assetId;
    }
    /// The local manifest as it is stored.
    ManifestData StoredLocalManifest(const ContentServiceInfo& on) const {
        const auto text = Files::Read(Downloaded(on, on.ManifestFileName()));
        // Without a stored file the result is an empty manifest, so a test cannot tell a missing
        // manifest from an empty one here.
        return text ? Serializer::JsonDecode<ManifestData>(*text) : ManifestData();
    }

    TemporaryFolder assets;
    LoopbackFileServer server;
    std::shared_ptr<StorageController> storage;
    // Kept per item and added to by each Publish, as the one below is by each Bake, so earlier
    // assets stay listed.
    std::map<ConfiguredItem, ManifestData> remote;
    std::map<ConfiguredItem, ManifestData> baked;
    // Both descriptions are constructed before the constructor's body supplies the settings, so
    // their URLs are of use only after it.
    ContentServiceInfo data{ServiceId::WendrixTesselPull, ConfiguredItem::data};
    ContentServiceInfo bundles{ServiceId::WendrixTesselPull, ConfiguredItem::bundle};
};

}  // namespace tarnwick
