/*
 * Loads assets from an open bundle, either at once or after its files have been prepared in the
 * background. The asynchronous loads go through LoadWhenPrepared, which runs the real load once
 * preparing has ended and settles a second promise with the outcome. Each of them holds the bundle
 * and its library, so Unload can drop the bundle's own reference while they are under way.
 */
#include "engine/scene/bundle.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/scene/asset_library.h"
#include "engine/scene/background_work.h"
#include "engine/scene/template.h"

namespace tarnwick {
namespace {

/// Gives what `load` returns or throws, once the files are prepared.
template <class Load>
auto LoadWhenPrepared(AssetLibrary* library, const std::vector<std::string>& files, Load load) {
    const Promise<decltype(load())> loaded;
    // An unloaded bundle has no library; an empty job stands in, so that the promise still settles
    // in a later frame.
    const Promise<> prepared = library ? library->Prepare(files) : Engine::Get<BackgroundWork>().Run([] {});
    prepared.Finally([loaded, load] {
        try {
            loaded.Resolve(load());
        } catch (const std::exception&) {
            loaded.Reject(std::current_exception());
        }
    });
    return loaded;
}

}  // namespace

std::shared_ptr<Bundle> Bundle::Open(const std::filesystem::path& path, std::uint32_t crc) {
    return std::make_shared<Bundle>(std::make_shared<AssetLibrary>(path, crc));
}

std::filesystem::path Bundle::StreamingFolder() {
    return Engine::Options().assetsFolder / "streaming";
}

Promise<std::vector<std::shared_ptr<Asset>>> Bundle::LoadAllAsync() {
    const auto files = _library ? _library->Files() : std::vector<std::string>();
    // Without a library the list of files is empty, so the loop never touches the null pointer.
    // One file that throws fails the whole promise.
    return LoadWhenPrepared(_library.get(), files, [self = shared_from_this(), library = _library, files] {
        std::vector<std::shared_ptr<Asset>> assets;
        for (const std::string& file : files) {
            assets.push_back(self->Keep(library->Load(file)));
        }
        return assets;
    });
}

bool Bundle::Contains(std::string_view name) const {
    return _library && !_library->FilesNamed(name).empty();
}

bool Bundle::HasScenes() const {
    const auto isScene = [](const std::string& file) { return file.ends_with(Scene::kEnding); };
    return _library && std::ranges::any_of(_library->Files(), isScene);
}

void Bundle::Unload(bool destroyAssets) {
    if (_library && destroyAssets) {
        // Needs the library, so it comes before the reference is dropped.
        _library->RetireAssets();
    }
    _library = nullptr;
    _loaded.clear();
}

std::shared_ptr<Asset> Bundle::Load(const std::shared_ptr<AssetLibrary>& library, std::string_view name,
                                    AssetType type) {
    std::shared_ptr<Record> found;
    // Each candidate is stored before it is tested, so a refused one may stay in `found`; it is
    // read only when the search succeeds.
    const auto take = [&](const std::shared_ptr<Record>& candidate) { return type.Fits(*(found = candidate)); };
    return library && library->FindOwnAsset(name, take) ? Keep(std::static_pointer_cast<Asset>(found)) : nullptr;
}

Promise<std::shared_ptr<Asset>> Bundle::LoadAsync(std::string_view name, AssetType type) {
    const auto files = _library ? _library->FilesNamed(name) : std::vector<std::string>();
    // The name is copied, because the caller's view may be gone by the time the load runs.
    return LoadWhenPrepared(_library.get(), files,
                            [self = shared_from_this(), library = _library, name = std::string(name), type] {
                                return self->Load(library, name, type);
                            });
}

std::shared_ptr<Asset> Bundle::Keep(std::shared_ptr<Asset> asset) {
    // A load that ends after Unload still gives its asset to the caller, but the bundle no longer
    // holds on to it.
    if (IsAlive()) {
        _loaded.insert(asset);
    }
    return asset;
}

}  // namespace tarnwick
