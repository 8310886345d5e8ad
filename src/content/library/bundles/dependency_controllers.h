#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/bundle_manifest.h"

namespace tarnwick {

/// Knows which bundles a bundle needs. It only answers: loading a bundle never loads those.
class IAssetBundleDependencyController {
public:
    virtual ~IAssetBundleDependencyController() = default;

    virtual void AddDependentAssetBundleId(const std::string& bundleId, const std::string& dependencyId) = 0;
    virtual std::vector<std::string> FindDependentAssetBundleIdList(const std::string& bundleId) const = 0;
    /// Directly or through other bundles.
    bool HasDependency(const std::string& bundleId, const std::string& dependencyId) const;
};

/// Dependencies that are declared at run time. One that would close a circle is refused.
class CustomAssetBundleDependencyController : public IAssetBundleDependencyController {
public:
    void AddDependentAssetBundleId(const std::string& bundleId, const std::string& dependencyId) override;
    std::vector<std::string> FindDependentAssetBundleIdList(const std::string& bundleId) const override;

private:
    std::map<std::string, std::vector<std::string>> _assetBundleDependencyDict;
};

/// The dependencies of a bundle manifest, to which nothing can be added.
class VendricAssetBundleDependencyController : public IAssetBundleDependencyController {
public:
    explicit VendricAssetBundleDependencyController(BundleManifest manifest)
        : _assetBundleManifest(std::move(manifest)) {}

    void AddDependentAssetBundleId(const std::string& bundleId, const std::string& dependencyId) override;
    std::vector<std::string> FindDependentAssetBundleIdList(const std::string& bundleId) const override;

private:
    BundleManifest _assetBundleManifest;
};

}  // namespace tarnwick
