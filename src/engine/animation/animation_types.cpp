/*
 * Makes `Animator` known to the type registry and adds a decoder that turns the JSON of
 * ".animator.json" files into shared `AnimatorController` objects.
 */
#include "engine/animation/animation_types.h"

#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "engine/reflect/type_registry.h"
#include "engine/scene/asset_decoders.h"

namespace tarnwick {

void RegisterAnimationTypes(TypeRegistry& types) {
    types.Add<Animator>();
    const auto read = [](const Json& json, JsonReader& reader) {
        return std::make_shared<AnimatorController>(json, reader);
    };
    Engine::Get<AssetDecoders>().Add(".animator.json", {.Read = read});
}

}  // namespace tarnwick
