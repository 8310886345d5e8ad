#pragma once

#include "di/mediator.h"
#include "engine/animation/ease.h"
#include "frame/views/mediated_view.h"

namespace tarnwick {

class Button;
class CanvasGroup;
class ICaseModel;
class IForensicsClueModel;
class Image;
class Text;
struct AddEmptyBackButtonListenerSignal;
struct DisableGlobalInputBlockingSignal;
struct EnableGlobalInputBlockingSignal;
struct ForensicScannerCompleteSignal;
struct ForensicScannerStartSignal;
struct RemoveEmptyBackButtonListenerSignal;

/// The panel that examines a clue without a game: a bar sweeps over its picture, and back over the completed one.
class ForensicScannerView : public MediatedView {
public:
    Ref<SceneObject> contentTransform;
    Ref<SceneObject> scanBarTransform;
    Ref<Image> windowGlow;
    Ref<Image> barGlow;
    Ref<Image> barShadow;
    Ref<Button> startButton;
    Ref<Text> statusLabel;
    std::vector<Ref<Image>> dotImages;
    Ref<Image> clueImage;
    Ref<CanvasGroup> canvasGroup;
    Ref<SceneObject> barParticles;
    /// Seconds for each of the two sweeps.
    float animationTime = 1;
    /// Seconds from the end of the scan to the closing of the panel.
    float delayAfterCurrencyAnim = 0.5F;
    EaseType easeInType = EaseType::easeInQuad;
    EaseType easeOutType = EaseType::easeOutQuad;

    void Describe(Fields& fields) override;
    void Init() override;
    void Show(std::shared_ptr<IForensicsClueModel> clue);
    void Hide();
    void StartAnimation(const Action& onComplete);
    const std::shared_ptr<IForensicsClueModel>& Clue() const { return _clue; }

private:
    enum class ScanState { Idle, Scanning, Complete };

    void Enter(ScanState state);
    /// `reach` is 0 with the bar at rest and 1 at the far side.
    void SetReach(float reach);
    void Sweep(float from, float to, EaseType ease, const Action& onComplete);
    void SweepBack(const Action& onComplete);
    void UpdateDots();
    void LightDots(std::size_t count);
    void PulseClue();

    std::shared_ptr<IForensicsClueModel> _clue;
    float _dotsTime = 0;
    std::size_t _dotIndex = 0;
};

/// Opens the scanner, also on a scan that was left unfinished, and reports its end.
class ForensicScannerMediator : public Mediator {
public:
    void OnRegister() override;
    void OnRemove() override { HoldBackButton(false); }

private:
    void ResumeActiveClue();
    void OnScannerStart(const std::shared_ptr<IForensicsClueModel>& clue);
    void OnClickStart();
    void OnScanComplete() { StartRoutine(CloseAfterDelay()); }
    Routine CloseAfterDelay();
    /// Saving is suspended during an examination, so the case must not be left in the middle of one.
    void HoldBackButton(bool hold);

    InjectView<ForensicScannerView> _view{this};
    Inject<IExtendedLocalizationManager> _localizationManager{this};
    Inject<ForensicScannerStartSignal> _forensicScannerStartSignal{this};
    Inject<ForensicScannerCompleteSignal> _forensicScannerCompleteSignal{this};
    Inject<ICaseModel> _caseModel{this};
    Inject<EnableGlobalInputBlockingSignal> _enableGlobalInputBlockingSignal{this};
    Inject<DisableGlobalInputBlockingSignal> _disableGlobalInputBlockingSignal{this};
    Inject<AddEmptyBackButtonListenerSignal> _addEmptyBackButtonListenerSignal{this};
    Inject<RemoveEmptyBackButtonListenerSignal> _removeEmptyBackButtonListenerSignal{this};
    bool _holdsBackButton = false;
};

}  // namespace tarnwick
