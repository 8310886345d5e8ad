/*
 * Finds a scene by name, builds its objects, puts them into the world and then dispatches
 * SceneLoaded. Both ways of loading meet in Enter: LoadScene calls it directly, while
 * LoadSceneAsync calls it once the scene has loaded and reports the outcome through its own
 * promise.
 */
#include "engine/scene/scene_loading.h"

#include "engine/scene/asset_library.h"
#include "engine/scene/resources.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"

namespace tarnwick {
namespace {

std::string FileOf(const std::string& name) {
    return name + Scene::kEnding;
}

Bundle& HolderOf(const std::string& name, const std::shared_ptr<Bundle>& bundle) {
    // The resources are also the answer when neither holds the file, so callers must still check
    // what they find.
    return bundle && bundle->Contains(FileOf(name)) ? *bundle : Resources::All();
}

void Enter(const std::string& name, const std::shared_ptr<Scene>& scene, LoadSceneMode mode) {
    if (!scene && name != kBlankScene) {
        throw AssetError("There is no scene named \"" + name + '"');
    }
    // Everything is built before the world is touched, so a throw from Build leaves the loaded
    // scenes alone. The blank scene may come without a file and then enters with no roots.
    std::vector<std::unique_ptr<SceneObject>> roots;
    if (scene) {
        const AssetReadPass pass;
        roots = scene->Build();
    }
    if (mode == LoadSceneMode::Single) {
        Engine::Get<World>().ReplaceScenes(name, std::move(roots));
    } else {
        Engine::Get<World>().AddScene(name, std::move(roots));
    }
    Engine::Get<World>().SceneLoaded().Dispatch(name);
}

}  // namespace

bool SceneExists(const std::string& name, const std::shared_ptr<Bundle>& bundle) {
    return name == kBlankScene || HolderOf(name, bundle).Contains(FileOf(name));
}

void LoadScene(const std::string& name, LoadSceneMode mode, const std::shared_ptr<Bundle>& bundle) {
    Enter(name, HolderOf(name, bundle).Load<Scene>(FileOf(name)), mode);
}

Promise<> LoadSceneAsync(const std::string& name, LoadSceneMode mode, const std::shared_ptr<Bundle>& bundle) {
    const Promise<> entered;
    HolderOf(name, bundle)
        .LoadAsync<Scene>(FileOf(name))
        .Then([=](const std::shared_ptr<Scene>& scene) {
            try {
                Enter(name, scene, mode);
                entered.Resolve();
            } catch (const std::exception&) {
                // An error from Enter comes after a successful load, so it is passed on here.
                entered.Reject(std::current_exception());
            }
        })
        .Fail([entered](const Error& error) { entered.Reject(error); });
    return entered;
}

}  // namespace tarnwick
