#pragma once

namespace tarnwick {

class TypeRegistry;

/// Lets data name the audio components, and bundles hold sounds.
void RegisterAudioTypes(TypeRegistry& types);

}  // namespace tarnwick
