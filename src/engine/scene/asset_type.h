#pragma once

#include <memory>
#include <string_view>

#include "engine/event/promise.h"
#include "engine/reflect/type_id.h"
#include "engine/scene/asset.h"

namespace tarnwick {

/// A class of assets as a value, for loading code that is not a template.
struct AssetType {
    std::string_view Name;
    bool (*Fits)(const Record&);

    template <class T>
    static AssetType Of() {
        return {TypeName<T>(), [](const Record& record) { return dynamic_cast<const T*>(&record) != nullptr; }};
    }
};

/// The same outcome, with the asset as a `T`.
template <class T>
Promise<std::shared_ptr<T>> AssetPromiseAs(const Promise<std::shared_ptr<Asset>>& untyped) {
    const Promise<std::shared_ptr<T>> typed;
    untyped.Then([typed](const std::shared_ptr<Asset>& asset) { typed.Resolve(std::dynamic_pointer_cast<T>(asset)); })
        .Fail([typed](const Error& error) { typed.Reject(error); });
    return typed;
}

}  // namespace tarnwick
