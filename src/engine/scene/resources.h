#pragma once

#include "engine/scene/bundle.h"

namespace tarnwick {

/// The assets that need no bundle: the kit, fonts, icons and the first scenes. Once loaded they stay for the run.
class Resources {
public:
    /// Opens them, and throws `AssetError` if they are missing.
    Resources();

    /// By path without the ending, "ui/button_primary". Null if there is no such `T`.
    template <class T>
    static std::shared_ptr<T> Load(std::string_view name) {
        return All().Load<T>(name);
    }

    template <class T>
    static Promise<std::shared_ptr<T>> LoadAsync(std::string_view name) {
        return All().LoadAsync<T>(name);
    }

    static Bundle& All();

    /// An asset is freed as soon as nothing holds it. This resolves once the objects destroyed so far, and the loads
    /// under way, have let go of theirs.
    static Promise<> UnloadUnusedAssets();

private:
    std::shared_ptr<Bundle> _bundle;
};

}  // namespace tarnwick
