#pragma once

#include "engine/render/pixels.h"

namespace tarnwick {

/// Mixes each pixel with those up to `radius` pixels away; the edges repeat outwards. It suits `BackgroundWork`.
Pixels GaussianBlur(const Pixels& source, int radius);

}  // namespace tarnwick
