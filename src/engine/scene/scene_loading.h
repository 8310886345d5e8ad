#pragma once

#include <memory>
#include <string>

#include "engine/event/promise.h"

namespace tarnwick {

class Bundle;

enum class LoadSceneMode {
    Single,    ///< Replaces every root that is not kept across scenes.
    Additive,  ///< Leaves the loaded scenes as they are.
};

/// The empty scene, which needs no file.
inline constexpr const char* kBlankScene = "Blank";

// A scene is looked for in the bundle, if one is given, and then in the resources. One that is missing or faulty is
// an `AssetError` and leaves the loaded scenes untouched.

bool SceneExists(const std::string& name, const std::shared_ptr<Bundle>& bundle = nullptr);

void LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single,
               const std::shared_ptr<Bundle>& bundle = nullptr);

/// Resolves in a later frame, just after the scene's objects have woken.
Promise<> LoadSceneAsync(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single,
                         const std::shared_ptr<Bundle>& bundle = nullptr);

}  // namespace tarnwick
