#pragma once

#include <string>

#include "config/build/build_enums.h"
#include "content/library/content_task.h"
#include "engine/event/ref.h"
#include "engine/scene/bundle_cache.h"

namespace tarnwick {

class ContentManager;

/// The seam between the asset provider and the content library.
class IBundleLoader {
public:
    virtual ~IBundleLoader() = default;
    /// `version` is the one to look for in the bundle cache.
    virtual BundleTask Load(const std::string& bundleId, ConfiguredItem item, const Hash128& version) = 0;
    BundleTask Load(const std::string& bundleId, ConfiguredItem item) { return Load(bundleId, item, {}); }
};

/// Loads bundles through the content manager's storages.
class ContentManagerWrapper : public IBundleLoader {
public:
    ContentManagerWrapper();

    using IBundleLoader::Load;
    BundleTask Load(const std::string& bundleId, ConfiguredItem item, const Hash128& version) override;

private:
    Ref<ContentManager> _contentManagerInstance;
};

/// The shipped files are one of those storages, so they need no loader of their own.
using StreamingAssetsContentLoader = ContentManagerWrapper;

}  // namespace tarnwick
