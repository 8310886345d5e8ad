/*
 * Animates one pooled mark as a score, a combo level or a miss. Each Display method calls Begin,
 * which shows its container and starts a routine as long as the whole animation, and then starts
 * all its tweens together, the outro ones with a delay. When the routine ends, the completion
 * signal makes the mediator dispatch the mark's object for release. Reset cancels the tweens and
 * hides the mark, so that it can be played again.
 */
#include "minigames/frame/feedback/input_feedback.h"

#include <fmt/format.h>

#include "engine/animation/tweens.h"
#include "engine/reflect/fields.h"
#include "engine/render/image.h"
#include "engine/text/text.h"
#include "minigames/frame/play_signals.h"

namespace tarnwick {

/// The seconds for which a mark comes, stays and goes.
struct GameSceneInputFeedbackView::Timing {
    float intro;
    float hold;
    float outro;

    static void In(const TweenHandle& tween) { tween.WithEase(EaseType::easeOutQuint); }
    // The delay counts from the start of the display, as all tweens are started together: a miss
    // waits 0.2 + 0.2 seconds and then fades for 0.5.
    void Out(const TweenHandle& tween) const { tween.WithEase(EaseType::easeInQuint).WithDelay(intro + hold); }

    /// Grows and fades in, then shrinks and fades out.
    void Pop(Graphic& graphic, float startScale, float fullScale) const {
        // A reused mark still has the alpha and scale of its last play, so both are set first.
        graphic.SetAlpha(0);
        graphic.GetTransform().scale = {startScale, startScale};
        In(Tweens::Scale(graphic.Object(), {fullScale, fullScale}, intro));
        In(Tweens::Alpha(graphic.Object(), 1, intro));
        Out(Tweens::Scale(graphic.Object(), {0.5F, 0.5F}, outro));
        Out(Tweens::Alpha(graphic.Object(), 0, outro));
    }
};

namespace {

/// The last entry also serves the levels beyond the list.
template <class T>
const T& ForLevel(const std::vector<T>& list, int level, int firstLevel) {
    // With four entries from level 2, level 3 gives index 1, and level 7 gives 5, held to 3. A
    // level below firstLevel wraps to a huge index and also gets the last entry; an empty list
    // makes at() throw.
    return list.at(std::min(static_cast<std::size_t>(level - firstLevel), list.size() - 1));
}

}  // namespace

void GameSceneInputFeedbackView::Describe(Fields& fields) {
    MediatedView::Describe(fields);
    fields.Add("multiplierContainer", multiplierContainer);
    fields.Add("scoreContainer", scoreContainer);
    fields.Add("invalidTouchContainer", invalidTouchContainer);
    fields.Add("invalidTouchImage", invalidTouchImage);
    fields.Add("scoreLabel", scoreLabel);
    fields.Add("multiplierImage", multiplierImage);
    fields.Add("multiplierGlow", multiplierGlow);
    fields.Add("multiplierSprites", multiplierSprites);
    fields.Add("multiplierFontSizes", multiplierFontSizes);
    fields.Add("multiplierYPosition", multiplierYPosition);
}

void GameSceneInputFeedbackView::DisplayInvalidTouch() {
    constexpr Timing kTiming{.intro = 0.2F, .hold = 0.2F, .outro = 0.5F};
    Begin(invalidTouchContainer, kTiming);
    kTiming.Pop(*invalidTouchImage, 0, 1);
}

void GameSceneInputFeedbackView::DisplayScore(int points, int level) {
    constexpr Timing kTiming{.intro = 0.3F, .hold = 0.5F, .outro = 0.7F};
    Begin(scoreContainer, kTiming);
    scoreLabel->SetText(fmt::format("+{}", points));
    scoreLabel->Style.Size = static_cast<float>(ForLevel(multiplierFontSizes, level, 1));
    kTiming.Pop(*scoreLabel, 0.5F, 1.1F);
}

void GameSceneInputFeedbackView::DisplayMultiplier(int level) {
    constexpr Timing kTiming{.intro = 0.4F, .hold = 0.2F, .outro = 0.7F};
    constexpr float kGlowDelay = 0.2F;
    constexpr float kGlowTime = 0.3F;
    Begin(multiplierContainer, kTiming);
    multiplierImage->SetSprite(ForLevel(multiplierSprites, level, 2));
    // The last outro left this at 0, and no tween here brings it back.
    multiplierImage->SetAlpha(1);
    multiplierContainer->transform.anchoredPosition = {};
    Timing::In(Tweens::MoveAnchored(multiplierContainer, {0, multiplierYPosition}, kTiming.intro));

    const auto glow = multiplierGlow->Object();
    multiplierGlow->SetAlpha(0);
    glow->transform.scale = {0.5F, 0.5F};
    Timing::In(Tweens::Scale(glow, {1, 1}, kGlowTime).WithDelay(kGlowDelay));
    Tweens::Alpha(glow, 1, kGlowTime).WithEase(EaseType::easeOutCubic).WithDelay(kGlowDelay);

    // The glow is full at 0.2 + 0.3 = 0.5 seconds, before this fade starts at 0.6, so its two
    // alpha tweens do not overlap.
    kTiming.Out(Tweens::Alpha(glow, 0, kTiming.outro));
    kTiming.Out(Tweens::Alpha(multiplierImage->Object(), 0, kTiming.outro));
}

void GameSceneInputFeedbackView::Reset() {
    for (const Ref<Graphic>& graphic : GetComponentsInChildren<Graphic>()) {
        Tweens::Cancel(graphic->Object());
    }
    // The rise runs on the container itself, which the loop reaches only if it has a Graphic.
    Tweens::Cancel(multiplierContainer);
    SetActive(false);
}

void GameSceneInputFeedbackView::Begin(const Ref<SceneObject>& container, const Timing& timing) {
    for (const Ref<SceneObject>& each : {multiplierContainer, scoreContainer, invalidTouchContainer}) {
        each->SetActive(each == container);
    }
    // The wait ends with the last outro tween: 0.9 seconds for a miss, 1.5 for a score and 1.3 for
    // a multiplier.
    StartRoutine(CompleteAfter(timing.intro + timing.hold + timing.outro));
}

Routine GameSceneInputFeedbackView::CompleteAfter(float seconds) {
    co_await Seconds(seconds);
    animationCompleteSignal.Dispatch();
}

void GameSceneInputFeedbackMediator::OnRegister() {
    // Stays subscribed, because a mark completes once for each time it is played through.
    _view->animationCompleteSignal.Add(this, [this] { _releasePooledInputFeedbackSignal->Dispatch(Object()); });
}

}  // namespace tarnwick
