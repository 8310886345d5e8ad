#pragma once

#include <string>

#include "di/signal.h"

namespace tarnwick {

/// A request for a scene. Only the name counts: the scene always replaces the loaded ones.
struct LoadSceneFromBundlePayload {
    std::string SceneName;
    std::string SceneBundleName;
    bool Additive = false;
    bool Async = true;
    bool UnloadOnDone = true;
};

struct LoadSceneFromBundleSignal : Signal<LoadSceneFromBundlePayload> {};
struct LoadSceneFromBundleWithDefaultTransitionSignal : Signal<LoadSceneFromBundlePayload> {};
struct AssetBundleLoadedSignal : Signal<std::string> {};  // bundle id

}  // namespace tarnwick
