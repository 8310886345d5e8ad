/*
 * Hands the one registry to the registration function of each engine area in turn, render first
 * and audio last, so that a single call covers them all.
 */
#include "engine/engine_types.h"

#include "engine/animation/animation_types.h"
#include "engine/audio/audio_types.h"
#include "engine/render/render_types.h"
#include "engine/text/text_types.h"
#include "engine/ui/layout/layout_types.h"
#include "engine/ui/ui_types.h"

namespace tarnwick {

void RegisterEngineTypes(TypeRegistry& types) {
    RegisterRenderTypes(types);
    RegisterTextTypes(types);
    RegisterLayoutTypes(types);
    RegisterUiTypes(types);
    RegisterAnimationTypes(types);
    RegisterAudioTypes(types);
}

}  // namespace tarnwick
