#pragma once

#include <deque>
#include <string>

#include "ui_kit/flow/cutscene_service_interface.h"

namespace tarnwick {

class ICaseComponentModel;
class ICaseModel;
struct DialogCompletedSignal;
struct HideDialogViewCompletedSignal;
struct LaunchCutSceneSignal;
struct LaunchDialogSignal;

/// Moves each cutscene from `Available` to `Active` when it launches it, and to `Completed` when its dialog ends.
class CutsceneService : public ICutsceneService, public Injectable {
public:
    bool IsCutscenePlaying() const override { return _isCutscenePlaying; }
    Signal<>& CurrentCutsceneCompleted() override { return _currentCutsceneCompleted; }
    void Enable() override;
    void Disable() override { _isEnabled = false; }
    void RequestCutscene(const std::shared_ptr<ICutsceneModel>& cutsceneModel) override;
    int GetCutsceneCount() const override { return static_cast<int>(_cutscenesToShow.size()); }
    void Reset() override;

private:
    void PlayNextCutscene();
    void OnDialogCompleted(const std::string& scriptId);
    void OnOverlayHidden();

    Inject<LaunchDialogSignal> _launchDialogSignal{this};
    Inject<LaunchCutSceneSignal> _launchCutSceneSignal{this};
    Inject<DialogCompletedSignal> _dialogCompletedSignal{this};
    Inject<HideDialogViewCompletedSignal> _hideDialogViewCompletedSignal{this};

    Signal<> _currentCutsceneCompleted;
    std::deque<std::shared_ptr<ICutsceneModel>> _cutscenesToShow;
    std::shared_ptr<ICutsceneModel> _currentCutscene;
    bool _isEnabled = false;
    bool _isCutscenePlaying = false;
    /// Hiding the overlay resets it, which would wreck a dialog that had begun to prepare.
    bool _isAwaitingHiddenOverlay = false;
};

/// Requests a clue's result cutscene when it becomes available.
class IClueCutsceneService {
public:
    virtual ~IClueCutsceneService() = default;

    /// Replaces an earlier case.
    virtual void StartMonitoring(std::shared_ptr<ICaseModel> caseModel) = 0;
    virtual void StopMonitoring() = 0;
};

/// Listens to the nested changes of one case.
class ClueCutsceneService : public IClueCutsceneService, public Injectable {
public:
    void StartMonitoring(std::shared_ptr<ICaseModel> caseModel) override;
    void StopMonitoring() override;

private:
    void OnNestedStateChanged(const std::shared_ptr<ICaseComponentModel>& parent,
                              const std::shared_ptr<ICaseComponentModel>& child, bool wasUnknown);

    Inject<ICutsceneService> _cutsceneService{this};
    std::shared_ptr<ICaseModel> _caseModel;
};

}  // namespace tarnwick
