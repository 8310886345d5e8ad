#pragma once

#include <memory>
#include <string>

#include "engine/render/sprite.h"
#include "engine/scene/template.h"

namespace tarnwick {

class Fields;

/// Names an asset of a dialog or a popup. Whoever needs the asset loads it.
class AssetReferenceVO {
public:
    AssetReferenceVO() = default;
    AssetReferenceVO(const std::string& assetId, std::string bundleId, std::string popupId = {});

    std::string BundleID;
    /// Empty unless the asset is a popup.
    std::string PopupId;

    const std::string& AssetID() const { return _assetID; }
    /// Keeps only the bare name: "a/b/Icon.png" becomes "Icon".
    void SetAssetID(const std::string& assetId);

    void Describe(Fields& fields);

    friend bool operator==(const AssetReferenceVO&, const AssetReferenceVO&) = default;

private:
    std::string _assetID;
};

/// Names an asset in authored data, `{"AssetName": ..., "BundleName": ...}`, and holds it once it is loaded.
/// Copies share the held asset, so a reference is stored and passed by value.
class IAssetDatabaseReference {
public:
    IAssetDatabaseReference() = default;
    IAssetDatabaseReference(std::string assetName, std::string bundleName);
    IAssetDatabaseReference(const IAssetDatabaseReference&) = default;
    IAssetDatabaseReference& operator=(const IAssetDatabaseReference&) = default;
    virtual ~IAssetDatabaseReference() = default;

    std::string AssetName;
    std::string BundleName;

    bool IsValid() const { return !AssetName.empty(); }
    /// False again once the asset was unloaded with its bundle.
    bool IsAssetCached() const;
    /// Lets go of the asset.
    void Dispose() { Hold(nullptr); }

    void Describe(Fields& fields);

protected:
    std::shared_ptr<Asset> Held() const { return IsAssetCached() ? *_cachedAsset : nullptr; }
    void Hold(std::shared_ptr<Asset> asset) { *_cachedAsset = std::move(asset); }

private:
    std::shared_ptr<std::shared_ptr<Asset>> _cachedAsset = std::make_shared<std::shared_ptr<Asset>>();
};

/// A reference to an asset of type `T`; a `CachedAssetLoader` fills it.
template <class T>
class AssetDatabaseReference : public IAssetDatabaseReference {
public:
    using IAssetDatabaseReference::IAssetDatabaseReference;

    /// Null unless `IsAssetCached`.
    std::shared_ptr<T> CachedAsset() const { return std::static_pointer_cast<T>(Held()); }
    void SetCachedAsset(std::shared_ptr<T> asset) { Hold(std::move(asset)); }
};

/// A reference to a picture.
class SpriteReference : public AssetDatabaseReference<Sprite> {
public:
    using AssetDatabaseReference::AssetDatabaseReference;
};

/// A reference to a template.
class GameObjectReference : public AssetDatabaseReference<Template> {
public:
    using AssetDatabaseReference::AssetDatabaseReference;
};

}  // namespace tarnwick
