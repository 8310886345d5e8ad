#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/event/promise.h"
#include "engine/scene/archive.h"
#include "engine/scene/asset_decoders.h"

namespace tarnwick {

using AssetTaker = FunctionRef<bool(const std::shared_ptr<Record>&)>;

/// While one is open, every asset that a library reads stays loaded, so that a template that what is being read or
/// built names many times is read once. A read opens one of its own.
class AssetReadPass {
public:
    AssetReadPass();
    ~AssetReadPass();
    AssetReadPass(const AssetReadPass&) = delete;
    AssetReadPass& operator=(const AssetReadPass&) = delete;
};

/// Makes the assets of one archive. Its bundle holds it, and so do the templates that came from it: they look their
/// assets up when they are instantiated, which may be long after the bundle was unloaded.
class AssetLibrary : public LinkResolver, public std::enable_shared_from_this<AssetLibrary> {
public:
    AssetLibrary(const std::filesystem::path& path, std::uint32_t crc);

    const std::filesystem::path& Path() const { return _archive->Path(); }
    /// Every file that is an asset.
    std::vector<std::string> Files() const;
    /// The files that answer to an asset's name, or to that name with its ending.
    std::vector<std::string> FilesNamed(std::string_view name) const;

    /// The same object for as long as anyone holds it, even across a reopening. Throws `AssetError`.
    std::shared_ptr<Asset> Load(const std::string& file);
    /// Offers this archive's assets of that name.
    bool FindOwnAsset(std::string_view name, AssetTaker take);
    /// Offers this archive's assets of that name, then the resources'.
    bool FindAsset(std::string_view name, AssetTaker take) override;
    bool FindTarget(std::string_view, FunctionRef<bool(Tracked&)>) override { return false; }

    /// Decodes on a worker the pictures, sounds and fonts that the files are or name, so that loading them is quick.
    /// Resolves in a later frame; on a manual clock always in the next.
    Promise<> Prepare(const std::vector<std::string>& files);

    /// Marks the archive's loaded assets as dead and forgets them.
    void RetireAssets();

private:
    friend class AssetReadPass;
    using LiveAssets = std::map<std::string, std::weak_ptr<Asset>>;
    struct Decoding;
    struct Plan;
    struct Shared;

    AssetLibrary* Fallback() const;
    void AddToPlan(const std::string& file, Plan& plan);
    void AddNamesToPlan(const Json& json, Plan& plan);
    std::shared_ptr<Asset> Decode(const std::string& file, std::string name, const AssetDecoder& decoder) const;
    std::shared_ptr<Asset> Read(const std::string& file, const AssetDecoder& decoder);
    std::shared_ptr<Asset> FindLive(const std::string& file);
    std::shared_ptr<Asset> Adopt(const std::string& file, std::shared_ptr<Asset> asset);

    /// Shared with the assets that read their files again.
    std::shared_ptr<const Archive> _archive;
    std::shared_ptr<LiveAssets> _live;
    /// Only decoded assets are kept: the others may be, or hold, templates, which hold this library.
    std::set<std::shared_ptr<Asset>> _decoded;
    std::set<std::string> _beingRead;
    /// Files that a plan has parsed, for the read that follows it to take rather than parse again.
    std::map<std::string, Json> _parsed;
};

}  // namespace tarnwick
