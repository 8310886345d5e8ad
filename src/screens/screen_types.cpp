#include "screens/screen_types.h"

#include "engine/reflect/type_registry.h"
#include "screens/animation/animation_adapters.h"
#include "screens/animation/tween_behaviours.h"
#include "screens/audio/sound_commands.h"
#include "screens/input/global_input_blocker.h"
#include "screens/widgets/text_os_font_enforcer.h"

namespace tarnwick {

void RegisterScreenTypes(TypeRegistry& types) {
    types.Add<AnimatorControllerAnimationAdapter, TweenGroupAnimationAdapter, LoopTweenGroup, PlayTweenGroupOnStart>();
    types.Add<ChangePlaylist, GlobalInputBlockerView, TextOSFontEnforcer>();
}

}  // namespace tarnwick
