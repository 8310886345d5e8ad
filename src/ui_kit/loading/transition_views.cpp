/*
 * Plays the fades of the loading screens, the mask's through an animation adapter and the plain
 * view's through a pair of tween groups. In both, "in" uncovers the screen and "out" covers it.
 * The mask therefore shows its cover before it fades out, and hides it only when the fade in has
 * ended.
 */
#include "ui_kit/loading/transition_views.h"

#include "core/tween/tween_group.h"
#include "engine/animation/animator.h"
#include "engine/log.h"
#include "engine/reflect/fields.h"
#include "engine/render/image.h"
#include "engine/text/text.h"
#include "ui_kit/widgets/camera_behaviours.h"

namespace tarnwick {

void MaskTransitionView::Describe(Fields& fields) {
    fields.Add("fadeInKey", fadeInKey);
    fields.Add("fadeOutKey", fadeOutKey);
    fields.Add("image", image).Optional();
    fields.Add("content", content);
    fields.Add("tip", tip);
    fields.Add("tipText", tipText);
    fields.Add("maskUpdateRenderTexture", maskUpdateRenderTexture).Optional();
}

void MaskTransitionView::FadeIn(bool instant) {
    Animate(fadeInKey, instant).Finally(this, [this] {
        ShowCover(false);
        fadeCompleted.Dispatch();
    });
}

void MaskTransitionView::FadeOut(bool instant) {
    ShowCover(true);
    Animate(fadeOutKey, instant).Finally(this, [this] { fadeCompleted.Dispatch(); });
}

void MaskTransitionView::OnCreated() {
    if (!image) {
        image = GetComponent<Image>();
    }
}

// Needs an adapter on the same object. An error ends in the log here, so the callers' `Finally`
// steps are all that follows a failed fade.
Promise<> MaskTransitionView::Animate(const std::string& key, bool instant) {
    const auto adapter = GetComponent<IAnimationAdapter>();
    // An instant request does not wait its turn, and the adapter would refuse it.
    if (adapter->IsAnimating()) {
        adapter->ForceEnd(true);
    }
    return (instant ? adapter->Apply(key) : adapter->Play(key)).Fail([](const Error& error) {
        Log::Error("The screen transition failed: {}", MessageOf(error));
    });
}

// The object itself stays active, and with it the adapter that has to play the next fade.
void MaskTransitionView::ShowCover(bool shown) {
    image->SetEnabled(shown);
    if (maskUpdateRenderTexture) {
        maskUpdateRenderTexture->SetEnabled(shown);
    }
    content->SetActive(shown);
}

void FadeTransitionView::Describe(Fields& fields) {
    fields.Add("fadeInTweenGroup", fadeInTweenGroup).Optional();
    fields.Add("fadeOutTweenGroup", fadeOutTweenGroup).Optional();
    fields.Method("OnFadeInCompleted", this, &FadeTransitionView::OnFadeInCompleted);
    fields.Method("OnFadeOutCompleted", this, &FadeTransitionView::OnFadeOutCompleted);
}

void FadeTransitionView::OnCreated() {
    for (const Ref<TweenGroup>& group : Node().GetComponents<TweenGroup>()) {
        // A group set in the template wins over a found one, and among groups of the same name the
        // first is taken.
        if (!fadeInTweenGroup && group->Name == "FadeIn") {
            fadeInTweenGroup = group;
        } else if (!fadeOutTweenGroup && group->Name == "FadeOut") {
            fadeOutTweenGroup = group;
        }
    }
}

void FadeTransitionView::Fade(const Ref<TweenGroup>& group, const Ref<TweenGroup>& opposite, bool instant) {
    // No tween runs in this case, so a caller can't count on a completion.
    if (!group || !Node().IsActiveSelf()) {
        return;
    }
    // Stopped first, so that the two fades do not pull against each other.
    if (opposite) {
        opposite->CancelAll(false);
    }
    if (instant) {
        group->EndTween();
    } else {
        group->PlayGroup();
    }
}

void ScreenTransitionAnimationAdapter::Describe(Fields& fields) {
    AnimatorControllerAnimationAdapter::Describe(fields);
    fields.Add("controller", _controller);
}

}  // namespace tarnwick
