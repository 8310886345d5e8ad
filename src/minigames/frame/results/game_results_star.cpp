#include "minigames/frame/results/game_results_star.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/animation/tweens.h"
#include "engine/reflect/fields.h"
#include "engine/render/image.h"
#include "engine/text/text.h"
#include "ui_kit/audio/sound_event_names.h"

namespace tarnwick {

namespace {

/// The percentage of a star that the points fall short of, however close they come.
constexpr long kHighestShortOfAStar = 99;

}  // namespace

void GameResultsStar::Describe(Fields& fields) {
    fields.Add("WhiteFillImage", WhiteFillImage);
    fields.Add("PartialFillImage", PartialFillImage);
    fields.Add("FullFillImage", FullFillImage);
    fields.Add("FillText", FillText).Optional();
    fields.Add("NewText", NewText).Optional();
}

void GameResultsStar::SetFill(float fill) {
    Tweens::Cancel(Object());
    _sound.Stop();
    const bool isFull = fill >= 1;
    for (const Ref<Image>& image : {WhiteFillImage, PartialFillImage, FullFillImage}) {
        image->SetFillAmount(fill);
        image->SetActive(isFull == (image == FullFillImage));
    }
}

Routine GameResultsStar::AnimateFill(StarAnimationState pass, float fill, float seconds) {
    const bool isPrefill = pass == StarAnimationState::Prefill;
    const Ref<Image> image = isPrefill ? WhiteFillImage : PartialFillImage;
    _hasAnimated = true;
    _sound = Audio::Get().PlaySound(SoundEventNames::StarsCounter);
    // Rounded as it runs, the count would read 100% on its way to a star that it ends short of.
    const long highest = fill < 1 ? kHighestShortOfAStar : 100;
    const auto show = [this, image, isPrefill, highest](float step) {
        image->SetFillAmount(step);
        if (isPrefill) {
            ShowPercentage(std::min(std::lround(step * 100), highest));
        }
    };
    const TweenHandle tween = Tweens::Value(Object(), image->FillAmount(), fill, seconds, {this, show});
    co_await Until([tween] { return !tween.IsRunning(); });
    _sound.Stop();
    if (!isPrefill) {
        SetFill(fill);
    }
}

void GameResultsStar::SetText(float fill, const std::string& newStarText) const {
    if (!_hasAnimated) {
        return;
    }
    if (fill < 1) {
        // Rounding must not make a star look empty or full.
        ShowPercentage(std::clamp(std::lround(fill * 100), 1L, kHighestShortOfAStar));
    } else {
        FillText->SetActive(false);
        NewText->SetText(newStarText);
        NewText->SetActive(true);
    }
}

void GameResultsStar::ShowPercentage(long percentage) const {
    FillText->SetText(fmt::format("{0}%", percentage));
    FillText->SetActive(true);
}

}  // namespace tarnwick
