/*
 * Answers which bundles a bundle depends on, from lists declared at run time or from a manifest.
 * Both controllers supply only the direct dependencies; the shared HasDependency follows them
 * recursively, and the run-time controller uses that search to refuse circles.
 */
#include "content/library/bundles/dependency_controllers.h"

#include <algorithm>

#include "content/library/content_logger.h"

namespace tarnwick {
namespace {

constexpr content::Logger kCustomLogger{"ContentManager.BundleManagerDependencyController"};
constexpr content::Logger kManifestLogger{"ContentManager.VendricAssetBundleDependencyController"};

// An unknown bundle and one with an empty list look the same to callers.
std::vector<std::string> ListOf(const std::map<std::string, std::vector<std::string>>& lists,
                                const std::string& bundleId) {
    return lists.contains(bundleId) ? lists.at(bundleId) : std::vector<std::string>();
}

}  // namespace

// Depth-first, without remembering visited bundles, so it ends only if the lists contain no
// circle. A bundle does not count as its own dependency.
bool IAssetBundleDependencyController::HasDependency(const std::string& bundleId,
                                                     const std::string& dependencyId) const {
    return std::ranges::any_of(FindDependentAssetBundleIdList(bundleId), [&](const std::string& direct) {
        return direct == dependencyId || HasDependency(direct, dependencyId);
    });
}

void CustomAssetBundleDependencyController::AddDependentAssetBundleId(const std::string& bundleId,
                                                                      const std::string& dependencyId) {
    std::vector<std::string>& dependencies = _assetBundleDependencyDict[bundleId];
    if (std::ranges::find(dependencies, dependencyId) != dependencies.end()) {
        return;
    }
    // NOLINTNEXTLINE(readability-suspicious-call-argument): a circle is a dependency the other way round.
    if (dependencyId == bundleId || HasDependency(dependencyId, bundleId)) {
        // With A on B and B on C declared, adding A to C asks whether A already needs C. The
        // search goes from A to B and finds C, so the request is refused.
        kCustomLogger.Error(
            "Failed to create dependency. A circular dependency would be create if [{0}] depends on [{1}]", bundleId,
            dependencyId);
        return;
    }
    dependencies.push_back(dependencyId);
}

std::vector<std::string> CustomAssetBundleDependencyController::FindDependentAssetBundleIdList(
    const std::string& bundleId) const {
    return ListOf(_assetBundleDependencyDict, bundleId);
}

// The call returns normally, so the log is the only sign that nothing was added.
void VendricAssetBundleDependencyController::AddDependentAssetBundleId(const std::string&, const std::string&) {
    kManifestLogger.Error(
        "AddDependentAssetBundleId is not supported when using bundle provider [Vendric]. Dependencies are generated "
        "at build time.");
}

std::vector<std::string> VendricAssetBundleDependencyController::FindDependentAssetBundleIdList(
    const std::string& bundleId) const {
    return ListOf(_assetBundleManifest.Dependencies, bundleId);
}

}  // namespace tarnwick
