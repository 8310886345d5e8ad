/*
 * Registers the drawing components by type and one sprite decoder for three picture endings.
 */
#include "engine/render/render_types.h"

#include "engine/engine.h"
#include "engine/reflect/type_registry.h"
#include "engine/render/canvas.h"
#include "engine/render/canvas_group.h"
#include "engine/render/effects.h"
#include "engine/render/image.h"
#include "engine/render/mask.h"
#include "engine/render/particle_emitter.h"
#include "engine/scene/asset_decoders.h"

namespace tarnwick {

void RegisterRenderTypes(TypeRegistry& types) {
    types.Add<Camera, Canvas, CanvasScaler, CanvasGroup, Image, RawImage, Mask, Shadow, Outline, ParticleEmitter>();
    // One decoder serves all three endings, since `Sprite::Decode` looks at the file's first
    // bytes, not its name, to decide how much to read.
    for (const char* ending : {".png", ".jpg", ".webp"}) {
        Engine::Get<AssetDecoders>().Add(
            ending, {.Decode = &Sprite::Decode, .SidecarEnding = ".sprite.json", .ReadsParts = true});
    }
}

}  // namespace tarnwick
