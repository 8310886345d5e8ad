/*
 * Forwards bundle requests to the content manager instance, which it holds by reference, wrapping
 * the wanted version in an `AssetHash` for the lookup.
 */
#include "content/provider/bundle_loader.h"

#include "content/library/content_manager.h"

namespace tarnwick {

ContentManagerWrapper::ContentManagerWrapper() : _contentManagerInstance(ContentManager::Instance()) {}

BundleTask ContentManagerWrapper::Load(const std::string& bundleId, ConfiguredItem item, const Hash128& version) {
    return _contentManagerInstance->LoadAsset<std::shared_ptr<Bundle>>(item, bundleId, AssetHash(version, 0));
}

}  // namespace tarnwick
