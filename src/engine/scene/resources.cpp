/*
 * Opens the "resources" folder as one bundle, and waits for unloading by sending an empty job
 * through the background work.
 */
#include "engine/scene/resources.h"

#include "engine/engine.h"
#include "engine/scene/background_work.h"

namespace tarnwick {

Resources::Resources() : _bundle(Bundle::Open(Engine::Options().assetsFolder / "resources")) {}

Bundle& Resources::All() {
    return *Engine::Get<Resources>()._bundle;
}

Promise<> Resources::UnloadUnusedAssets() {
    return Engine::Get<BackgroundWork>().Run([] {});
}

}  // namespace tarnwick
