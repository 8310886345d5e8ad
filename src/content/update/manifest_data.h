#pragma once

#include <string>

#include "content/library/content_service_info.h"
#include "engine/reflect/ordered_map.h"

namespace tarnwick {

class Fields;

/// The assets of one content service as a manifest lists them: what the device holds, what shipped with the game,
/// or what the service publishes. Each entry is keyed by its asset id, which is also its `Name`.
struct ManifestData {
    OrderedMap<std::string, AssetData> Content;

    /// A copy that shares nothing with this one.
    ManifestData Clone() const { return *this; }

    void Describe(Fields& fields);
};

}  // namespace tarnwick
