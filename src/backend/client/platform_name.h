#pragma once

#include <string>

#include "config/build_info.h"
#include "engine/text/unicode.h"

namespace tarnwick {

/// The build's platform as the gateway spells it, such as "linux".
inline std::string BackendPlatformName() {
    return Unicode::ToLower(EnumName(BuildInfo::AppBuildTargetPlatform()));
}

}  // namespace tarnwick
