/*
 * Normalises asset names and tells whether a shared reference still holds a living asset; it also
 * describes the fields of both kinds of reference.
 */
#include "content/asset_references.h"

#include <filesystem>

#include "engine/reflect/fields.h"

namespace tarnwick {

AssetReferenceVO::AssetReferenceVO(const std::string& assetId, std::string bundleId, std::string popupId)
    : BundleID(std::move(bundleId)), PopupId(std::move(popupId)) {
    SetAssetID(assetId);
}

void AssetReferenceVO::SetAssetID(const std::string& assetId) {
    // Only the last extension goes: "a/b/Icon.min.png" becomes "Icon.min", and an empty id stays
    // empty.
    _assetID = std::filesystem::path(assetId).stem().string();
}

void AssetReferenceVO::Describe(Fields& fields) {
    fields.Property("AssetID", this, &AssetReferenceVO::AssetID, &AssetReferenceVO::SetAssetID);
    fields.Add("BundleID", BundleID);
    fields.Add("PopupId", PopupId);
}

IAssetDatabaseReference::IAssetDatabaseReference(std::string assetName, std::string bundleName)
    : AssetName(std::move(assetName)), BundleName(std::move(bundleName)) {}

bool IAssetDatabaseReference::IsAssetCached() const {
    // A non-null pointer is not enough, because the shared slot still points at the asset after an
    // unload has ended its life.
    const std::shared_ptr<Asset>& asset = *_cachedAsset;
    return asset && asset->IsAlive();
}

void IAssetDatabaseReference::Describe(Fields& fields) {
    fields.Add("AssetName", AssetName);
    fields.Add("BundleName", BundleName);
}

}  // namespace tarnwick
