#pragma once

namespace tarnwick {

class BindableTypes;

/// The analytics commands that the game modes' binding texts may name.
void RegisterAnalyticsBindables(BindableTypes& types);

}  // namespace tarnwick
