/*
 * Runs the scan of a clue that has no game of its own. The mediator opens the panel on a start
 * signal or for a clue still active, and a click on the start button blocks input and sets off the
 * view's animation. The bar sweeps out and back, with each sweep started by the end of the one
 * before, and the view then calls back to the mediator. After a short delay the mediator closes
 * the panel, gives input back and reports the clue.
 */
#include "minigames/forensic_games/forensic_scanner.h"

#include "case/model/case_model_interface.h"
#include "engine/animation/tweens.h"
#include "engine/engine.h"
#include "engine/reflect/fields.h"
#include "engine/render/canvas_group.h"
#include "engine/render/image.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "localization/localization_manager_interfaces.h"
#include "minigames/frame/forensic/forensic_signals.h"
#include "ui_kit/input/input_signals.h"

namespace tarnwick {
namespace {

/// A value with the bar at rest, and with the bar at the far side.
template <class T>
struct Span {
    T start;
    T end;

    T At(float reach) const { return Lerp(start, end, reach); }
};

// Each span is read at the same reach, so the parts move together: at 0.5 the bar stands at 445 +
// (1150 - 445) / 2 = 797.5.
constexpr Span<float> kBarPosition{445, 1150};
constexpr Span<Vec2> kWindowGlowSize{{50, 770}, {1100, 770}};
constexpr Span<Vec2> kBarGlowScale{{1, 0.9F}, {1, 1.05F}};
constexpr Span<Color> kBarGlowColor{{1, 1, 1, 0.1F}, {1, 1, 1, 1}};
constexpr Span<Color> kBarShadowColor{{0.24F, 0.63F, 0.65F, 0.1F}, {0.24F, 0.63F, 0.65F, 0.5F}};
constexpr Color kWindowColor{1, 1, 1, 0.2F};
constexpr Color kDotColor{0, 0.95F, 1, 1};
constexpr float kDotFadeSeconds = 0.15F;
constexpr Vec2 kClueImageScaleMax{1.1F, 1.1F};
constexpr Vec2 kHiddenScale{0.5F, 0.5F};
constexpr float kTransitionDuration = 0.3F;

}  // namespace

void ForensicScannerView::Describe(Fields& fields) {
    MediatedView::Describe(fields);
    fields.Add("contentTransform", contentTransform);
    fields.Add("scanBarTransform", scanBarTransform);
    fields.Add("windowGlow", windowGlow);
    fields.Add("barGlow", barGlow);
    fields.Add("barShadow", barShadow);
    fields.Add("startButton", startButton);
    fields.Add("statusLabel", statusLabel);
    fields.Add("dotImages", dotImages);
    fields.Add("clueImage", clueImage);
    fields.Add("canvasGroup", canvasGroup);
    fields.Add("barParticles", barParticles);
    fields.Add("animationTime", animationTime);
    fields.Add("delayAfterCurrencyAnim", delayAfterCurrencyAnim);
    fields.Add("easeInType", easeInType);
    fields.Add("easeOutType", easeOutType);
}

void ForensicScannerView::Init() {
    SetActive(false);
    MediatedView::Init();
}

void ForensicScannerView::Show(std::shared_ptr<IForensicsClueModel> clue) {
    _clue = std::move(clue);
    SetActive(true);
    clueImage->SetSprite(_clue->VO().Sprite.CachedAsset());
    Enter(ScanState::Idle);

    // A panel reopened while it is still closing would otherwise be switched off by the completion
    // that `Hide` hangs on this scale tween.
    Tweens::Cancel(contentTransform);
    contentTransform->transform.scale = kHiddenScale;
    canvasGroup->Alpha = 0;
    Tweens::Alpha(canvasGroup->Object(), 1, kTransitionDuration).WithEase(EaseType::easeInQuad);
    Tweens::Scale(contentTransform, {1, 1}, kTransitionDuration).WithEase(EaseType::easeInQuad);
}

void ForensicScannerView::Hide() {
    Tweens::Alpha(canvasGroup->Object(), 0, kTransitionDuration).WithEase(EaseType::easeOutQuad);
    // The object is switched off only at the end of the shrinking, as the tweens would otherwise
    // run on a hidden panel.
    Tweens::Scale(contentTransform, kHiddenScale, kTransitionDuration)
        .WithEase(EaseType::easeOutQuad)
        .OnComplete({this, [this] { SetActive(false); }});
}

// Sets all that depends on the state alone, while `SetReach` sets what depends on the bar. The
// window glow stays on after the scan, but the bar's glow, shadow and particles do not.
void ForensicScannerView::Enter(ScanState state) {
    const bool isIdle = state == ScanState::Idle;
    const bool isScanning = state == ScanState::Scanning;
    statusLabel->SetText(LocalizationManager->GetString(isIdle       ? "ID_EXAMINE_SCANNING_READY"
                                                        : isScanning ? "ID_EXAMINE_SCANNING_NOELLIPSIS"
                                                                     : "ID_EXAMINE_SCANNING_EXAMINED"));
    startButton->Interactable = isIdle;
    barParticles->SetActive(isScanning);
    barGlow->SetActive(isScanning);
    barShadow->SetActive(isScanning);
    windowGlow->SetActive(!isIdle);
    LightDots(0);
}

void ForensicScannerView::StartAnimation(const Action& onComplete) {
    Enter(ScanState::Scanning);
    SetReach(0);
    // The colour is set before the tween, so the glow rises from an alpha of 0.2 to 1 on the way
    // out. `SweepBack` brings it down to 0.2 again.
    windowGlow->SetColor(kWindowColor);
    Tweens::Alpha(windowGlow->Object(), 1, animationTime).WithEase(EaseType::easeOutQuad);
    Sweep(0, 1, easeInType, {this, [this, onComplete] { SweepBack(onComplete); }});
}

void ForensicScannerView::SweepBack(const Action& onComplete) {
    // The picture changes while the bar is at the far side, so the way back passes over the
    // completed one. If that sprite is not cached, the first picture stays.
    if (const auto completed = _clue->VO().CompletedSprite.CachedAsset()) {
        clueImage->SetSprite(completed);
    }
    Tweens::Alpha(windowGlow->Object(), kWindowColor.a, animationTime).WithEase(EaseType::easeInQuad);
    // The state changes before `onComplete` runs, so the caller finds the panel already showing
    // the finished scan.
    const auto finish = [this, onComplete] {
        Enter(ScanState::Complete);
        PulseClue();
        onComplete();
    };
    Sweep(1, 0, easeOutType, {this, finish});
}

void ForensicScannerView::Sweep(float from, float to, EaseType ease, const Action& onComplete) {
    _dotsTime = 0;
    _dotIndex = 1;
    Tweens::Value(scanBarTransform, from, to, animationTime, {this, &ForensicScannerView::SetReach})
        .WithEase(ease)
        .OnUpdate({this, &ForensicScannerView::UpdateDots})
        .OnComplete(onComplete);
}

void ForensicScannerView::SetReach(float reach) {
    scanBarTransform->transform.anchoredPosition.x = kBarPosition.At(reach);
    windowGlow->GetTransform().sizeDelta = kWindowGlowSize.At(reach);
    barShadow->SetColor(kBarShadowColor.At(reach));
    barGlow->SetColor(kBarGlowColor.At(reach));
    barGlow->GetTransform().scale = kBarGlowScale.At(reach);
}

// The dots light up one by one and then all go out. With three dots there are four steps, so a
// sweep of 1 second gives each about 0.25 seconds: `_dotIndex` goes 1, 2, 3, 0. The extra step is
// the one with no dot lit, and it also keeps `steps` above zero when there are no dots.
void ForensicScannerView::UpdateDots() {
    const std::size_t steps = dotImages.size() + 1;
    _dotsTime += Engine::Time().delta;
    if (_dotsTime >= animationTime / static_cast<float>(steps)) {
        _dotsTime = 0;
        _dotIndex = (_dotIndex + 1) % steps;
    }
    LightDots(_dotIndex);
}

void ForensicScannerView::LightDots(std::size_t count) {
    for (std::size_t index = 0; index < dotImages.size(); ++index) {
        Image& dot = *dotImages[index];
        // This runs at every update of the sweep, so a dot fades in only when it goes from off to
        // on. Otherwise the fade would start over each time and the dot would stay dim.
        if (index < count && !dot.Node().IsActiveSelf()) {
            dot.SetColor(kDotColor.WithAlpha(0));
            Tweens::Tint(dot.Object(), kDotColor, kDotFadeSeconds);
        }
        dot.SetActive(index < count);
    }
}

void ForensicScannerView::PulseClue() {
    // The pulse marks the change of picture, so it is left out when there was no completed sprite
    // to change to.
    if (_clue->VO().CompletedSprite.IsAssetCached()) {
        const Ref<SceneObject> picture = clueImage->Object();
        // The lambda holds its own copy of the reference, because it runs after this method has
        // returned.
        Tweens::Scale(picture, kClueImageScaleMax, 0.2F).WithEase(EaseType::easeInExpo).OnComplete([picture] {
            Tweens::Scale(picture, {1, 1}, 0.3F).WithEase(EaseType::easeOutExpo);
        });
    }
}

// The order matters: the view needs the localization manager for its status text as soon as it is
// shown, and `Init` switches the panel off. Resuming therefore comes last, or the panel just
// opened would be hidden again.
void ForensicScannerMediator::OnRegister() {
    _view->LocalizationManager = _localizationManager.Shared();
    _view->Init();
    _forensicScannerStartSignal->Add(this, &ForensicScannerMediator::OnScannerStart);
    _view->startButton->OnClick.Add(this, &ForensicScannerMediator::OnClickStart);
    ResumeActiveClue();
}

void ForensicScannerMediator::ResumeActiveClue() {
    const auto clues = _caseModel->GetForensicsClueModels();
    const auto active =
        std::ranges::find_if(clues, [](const auto& clue) { return clue->StateValue() == CaseComponentState::Active; });
    // An active clue with a game of its own is left alone. For the others the case model is told
    // which clue is being examined, as no start signal has come for it here.
    if (active != clues.end() && (*active)->VO().MinigameMode == MinigameModeType::None) {
        _caseModel->ForensicsClueBeingAnalyzed = *active;
        OnScannerStart(*active);
    }
}

void ForensicScannerMediator::OnScannerStart(const std::shared_ptr<IForensicsClueModel>& clue) {
    HoldBackButton(true);
    _view->Show(clue);
}

void ForensicScannerMediator::OnClickStart() {
    // Input stays blocked from the click until `CloseAfterDelay` has closed the panel, so the scan
    // cannot be started twice.
    _enableGlobalInputBlockingSignal->Dispatch();
    _view->StartAnimation({this, &ForensicScannerMediator::OnScanComplete});
}

// The back button and input are given back before the completion signal, so its listeners do not
// run under this panel's locks. The view keeps its clue after `Hide`, which lets it be reported
// last.
Routine ForensicScannerMediator::CloseAfterDelay() {
    co_await Seconds(_view->delayAfterCurrencyAnim);
    _view->Hide();
    HoldBackButton(false);
    _disableGlobalInputBlockingSignal->Dispatch();
    _forensicScannerCompleteSignal->Dispatch(_view->Clue());
}

void ForensicScannerMediator::HoldBackButton(bool hold) {
    // The signals go out only when the hold changes, which keeps them in pairs. When `OnRemove`
    // follows a finished scan, the hold is already false and nothing is sent; when it cuts a scan
    // short, the listener is still removed.
    if (std::exchange(_holdsBackButton, hold) == hold) {
        return;
    }
    if (hold) {
        _addEmptyBackButtonListenerSignal->Dispatch();
    } else {
        _removeEmptyBackButtonListenerSignal->Dispatch();
    }
}

}  // namespace tarnwick
