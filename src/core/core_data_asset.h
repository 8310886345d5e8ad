#pragma once

#include "engine/scene/asset.h"

namespace tarnwick {

/// The bases of authored data assets. An `Asset` already keeps its name, so they add nothing to it.
using CoreDataAsset = Asset;
using CoreTempDataAsset = Asset;

}  // namespace tarnwick
