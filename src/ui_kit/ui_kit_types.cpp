/*
 * Lists the types of the UI kit for the type registry, area by area: scrolling and tweens,
 * animation, loading, sound and input, then the widgets. Each call passes only types and no
 * values, and no result is read back, so the function keeps no state.
 */
#include "ui_kit/ui_kit_types.h"

#include "core/tween/tween_group.h"
#include "engine/reflect/type_registry.h"
#include "ui_kit/animation/tween_behaviours.h"
#include "ui_kit/audio/sound_commands.h"
#include "ui_kit/custom_scroll_rect.h"
#include "ui_kit/input/global_input_blocker.h"
#include "ui_kit/loading/loading_labels.h"
#include "ui_kit/loading/loading_screen.h"
#include "ui_kit/widgets/button_behaviours.h"
#include "ui_kit/widgets/button_skin.h"
#include "ui_kit/widgets/camera_behaviours.h"
#include "ui_kit/widgets/drag_redirect.h"
#include "ui_kit/widgets/drag_to_control_tween.h"
#include "ui_kit/widgets/gesture_recognizers.h"
#include "ui_kit/widgets/hints_arrow_animation.h"
#include "ui_kit/widgets/hold_and_drag.h"
#include "ui_kit/widgets/list_effects.h"
#include "ui_kit/widgets/selection_list.h"
#include "ui_kit/widgets/snap_scroll_list.h"
#include "ui_kit/widgets/task_button.h"
#include "ui_kit/widgets/text_os_font_enforcer.h"
#include "ui_kit/widgets/text_size_with_ratio.h"
#include "ui_kit/widgets/timer_view.h"
#include "ui_kit/widgets/ui_animations.h"
#include "ui_kit/widgets/ui_blur.h"
#include "ui_kit/widgets/url_image.h"

namespace tarnwick {

// The types are template arguments, so a new one needs its header included above and its name in
// one of these lists. A misspelt name stops the build, but a forgotten one does not.
void RegisterUiKitTypes(TypeRegistry& types) {
    types.Add<CustomScrollRect, TweenData, TweenGroup>();
    // These adapt or drive the tween groups added above. LoopTweenGroup is also attached from
    // code, by ButtonHighlighter.
    types.Add<AnimatorControllerAnimationAdapter, LoopTweenGroup, PlayTweenGroupOnStart, TweenGroupAnimationAdapter>();
    types.Add<FadeTransitionView, LoadingDots, LoadingLogo, LoadingView, MainLoadingView, MaskTransitionView,
              ModalLoadingView, ScreenTransitionAnimationAdapter>();
    types.Add<ChangePlaylist, GlobalInputBlockerView>();
    types.Add<AssignCamera, ButtonHighlighter, CameraFiller, ContentOffsetButton, ExtendedToggle, TextOSFontEnforcer,
              TimerView, UIBlur, UIMask, UIRedirectDragEventsToScrollRectParent, UIScale, UITextSizeWithRatio,
              UITwirlRotation, UpdateRenderTexture>();
    types.Add<URLImage>();
    types.Add<HintsArrowAnimation>();
    // ButtonSkin is an asset and not a component: the registry takes both. ButtonSkinner is the
    // component that refers to it.
    types.Add<ButtonSkin, ButtonSkinner, TaskButtonView>();
    types.Add<UIDragToControlTween, UIDragToControlTweenSwitch, UIHoldRecognizer, UITapRecognizer>();
    types.Add<UIDragFollowInput, UIDropZone, UIHoldAndDrag, UIReorderableListWithSeparator, UIScrollOnHover,
              UISwapPositionOnDragHover>();
    types
        .Add<UIAccordion, UIAccordionElement, UIDelayElementOnScroll, UIEnableImageWithAlpha, UIListDynamicSeparator>();
    types.Add<UIForwardScrollRectDrag, UIListForwardDragEventToElements, UIOnElementCentered, UISelectionList,
              UISelectionListItem, UISnapableComponent, UISnapScrollList>();
}

}  // namespace tarnwick
