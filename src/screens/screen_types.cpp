#include "screens/screen_types.h"

#include "engine/reflect/type_registry.h"
#include "screens/age_gate/age_gate_screen.h"
#include "screens/animation/tween_behaviours.h"
#include "screens/audio/sound_commands.h"
#include "screens/input/global_input_blocker.h"
#include "screens/landing/landing_menu.h"
#include "screens/landing/splash_screen.h"
#include "screens/loading/loading_labels.h"
#include "screens/loading/loading_screen.h"
#include "screens/widgets/button_behaviours.h"
#include "screens/widgets/camera_behaviours.h"
#include "screens/widgets/drag_redirect.h"
#include "screens/widgets/text_os_font_enforcer.h"
#include "screens/widgets/text_size_with_ratio.h"
#include "screens/widgets/timer_view.h"
#include "screens/widgets/ui_animations.h"
#include "screens/widgets/ui_blur.h"

namespace tarnwick {

void RegisterScreenTypes(TypeRegistry& types) {
    types.Add<AgeGateContextView, AgeGateView, LandingMenuContextView, LandingMenuView, SplashScreenView>();
    types.Add<AnimatorControllerAnimationAdapter, LoopTweenGroup, PlayTweenGroupOnStart, TweenGroupAnimationAdapter>();
    types.Add<FadeTransitionView, LoadingDots, LoadingLogo, LoadingScreenContextView, LoadingView, MainLoadingView,
              MaskTransitionView, ModalLoadingView, ScreenTransitionAnimationAdapter>();
    types.Add<ChangePlaylist, GlobalInputBlockerView>();
    types.Add<AssignCamera, ButtonHighlighter, CameraFiller, ContentOffsetButton, ExtendedToggle, TextOSFontEnforcer,
              TimerView, UIBlur, UIMask, UIRedirectDragEventsToScrollRectParent, UIScale, UITextSizeWithRatio,
              UITwirlRotation, UpdateRenderTexture>();
}

}  // namespace tarnwick
