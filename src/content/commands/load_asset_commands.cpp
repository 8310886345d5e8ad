/*
 * Places an instance of a loaded template in the scene, under a named parent if one is found, and
 * reports failed loads.
 */
#include "content/commands/load_asset_commands.h"

#include "core/scene/authored_search.h"
#include "engine/scene/world.h"
#include "frame/file_utils.h"
#include "frame/logging/abstract_logger.h"

namespace tarnwick {

std::string InstantiatePrefabFromBundleCommand::BundlePrefix() const {
    return FileUtils::IncludedBundlesPrefix;
}

// A standard exception thrown here is caught by the base's Deliver, so it too ends in
// OnAssetLoadFail.
void InstantiatePrefabFromBundleCommand::OnAssetLoadSuccess(const std::shared_ptr<Template>& prefab) {
    const Ref<SceneObject> instance = Instantiate(prefab);
    const std::string parentName = ParentName();
    if (const Ref<SceneObject> parent =
            parentName.empty() ? nullptr : FindAuthoredObject(parentName, "InstantiatePrefabFromBundleCommand")) {
        instance->SetParent(parent);
    }
}

void InstantiatePrefabFromBundleCommand::OnAssetLoadFail(const Error& error) {
    _logger->LogError("InstantiatePrefabFromBundleCommand failed for asset {0} {1}", AssetId(), FullBundleName());
    // Without this call only the base's Release would follow, and the command would not count as
    // failed.
    FailWith(error);
}

}  // namespace tarnwick
