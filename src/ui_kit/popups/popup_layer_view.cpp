/*
 * Runs the layer's animations and decides when its popups take taps. A wait for pictures and an
 * animation are both tracked as one playing promise, which the mediator looks at before it changes
 * the popups. Animations asked for while another plays are chained behind it. Each promise is
 * resolved even when its animation fails or the wait runs out, so whatever hangs on it still goes
 * on.
 */
#include "engine/animation/tweens.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/reflect/fields.h"
#include "engine/render/canvas_group.h"
#include "engine/render/image.h"
#include "engine/render/renderer.h"
#include "ui_kit/animation/animation_adapter.h"
#include "ui_kit/popups/popup_layer.h"

namespace tarnwick {
namespace {

/// How long a popup may wait for its pictures, which it then shows all the same.
constexpr double kMostSecondsForPictures = 1;

}  // namespace

void PopupManagerView::Describe(Fields& fields) {
    MediatedView::Describe(fields);
    fields.Add("shownPopupsContainer", shownPopupsContainer);
    fields.Add("preloadedPopupsContainer", preloadedPopupsContainer);
    fields.Add("inputBlocker", inputBlocker);
    fields.Add("InputBlockerAnimationDuration", InputBlockerAnimationDuration);
    fields.Add("InputBlockerVisibleAlpha", InputBlockerVisibleAlpha);
    fields.Add("ForemostSortingOrder", ForemostSortingOrder);
    fields.Add("popupAnimationKey", _popupAnimationKey);
    fields.Add("popupNoInputBlockerAnimationKey", _popupNoInputBlockerAnimationKey);
    fields.Add("popdownAnimationKey", _popdownAnimationKey);
    fields.Add("popupDownNoInputBlockerAnimationKey", _popupDownNoInputBlockerAnimationKey);
    fields.Add("resetUpAnimationKey", _resetUpAnimationKey);
}

Promise<> PopupManagerView::DecodePicturesOf(const Ref<SceneObject>& popup) {
    if (!Engine::Get<Renderer>().DecodeAheadFor(*popup)) {
        return Promise<>::Resolved();
    }
    Promise<> decoded;
    // Takes the place of any playing promise and does not queue behind it as PlayAnimation does,
    // so no animation may be playing here; Render makes sure of that.
    SetPlayingPromise(decoded);
    StartRoutine(WaitForPictures(popup, decoded));
    return decoded;
}

// Takes its arguments by value, because a coroutine can outlive the references its caller passed.
Routine PopupManagerView::WaitForPictures(Ref<SceneObject> popup, Promise<> decoded) {
    const double start = Engine::Time().realTime;
    // With a start at 12.0 the wait gives up in the first frame from 13.0 on; it ends earlier if
    // the popup is gone or nothing is left to decode.
    do {
        co_await NextFrame();
    } while (popup && Engine::Get<Renderer>().DecodeAheadFor(*popup) &&
             Engine::Time().realTime - start < kMostSecondsForPictures);
    // Cleared before the promise resolves, so that whoever continues from it finds nothing
    // playing. An animation asked for meanwhile has its own promise here, which stays.
    if (_playingPromise == decoded) {
        SetPlayingPromise(std::nullopt);
    }
    decoded.Resolve();
}

Promise<> PopupManagerView::PlayInAnimation(bool animateInputBlocker) {
    if (animateInputBlocker) {
        FadeInputBlocker(0, InputBlockerVisibleAlpha);
    }
    return PlayAnimation(animateInputBlocker ? _popupAnimationKey : _popupNoInputBlockerAnimationKey);
}

Promise<> PopupManagerView::PlayOutAnimation(bool animateInputBlocker) {
    if (animateInputBlocker) {
        FadeInputBlocker(InputBlockerVisibleAlpha, 0);
    }
    return PlayAnimation(animateInputBlocker ? _popdownAnimationKey : _popupDownNoInputBlockerAnimationKey);
}

Promise<> PopupManagerView::PlayAnimation(const std::string& key) {
    // If B and C are asked for while A plays, B waits for A and C for B. The playing promise is
    // C's from then on, so the layer counts as moving until C has ended.
    const Promise<> previous = _playingPromise.value_or(Promise<>::Resolved());
    Promise<> ended;
    SetPlayingPromise(ended);
    previous.Then(this, [this, key, ended] { StartAnimation(key, ended); });
    return ended;
}

void PopupManagerView::StartAnimation(const std::string& key, const Promise<>& ended) {
    GetComponent<IAnimationAdapter>()
        ->Play(key)
        .Fail([](const Error& error) { Log::Error("A popup animation failed: {}", MessageOf(error)); })
        .Finally(this, [this, ended] {
            if (_playingPromise == ended) {
                SetPlayingPromise(std::nullopt);
            }
            ended.Resolve();
        });
}

void PopupManagerView::SetPlayingPromise(std::optional<Promise<>> promise) {
    _playingPromise = std::move(promise);
    // Any flow may lift the global block early, and a popup that is tapped while it moves could not close.
    shownPopupsContainer->GetComponent<CanvasGroup>()->BlocksRaycasts = !_playingPromise;
}

void PopupManagerView::FadeInputBlocker(float from, float to) {
    const auto image = inputBlocker->GetComponent<Image>();
    Tweens::Cancel(inputBlocker);
    Tweens::Value(inputBlocker, from, to, InputBlockerAnimationDuration,
                  [image](float alpha) { image->SetColor(image->GetColor().WithAlpha(alpha)); });
}

}  // namespace tarnwick
