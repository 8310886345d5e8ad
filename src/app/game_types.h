#pragma once

namespace tarnwick {

/// Makes every type that scenes, templates and data may name known to the running engine.
void RegisterGameTypes();

}  // namespace tarnwick
