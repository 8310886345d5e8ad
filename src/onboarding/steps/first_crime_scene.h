#pragma once

#include <vector>

#include "di/inject.h"
#include "onboarding/steps/crime_scene_coaching.h"
#include "onboarding/steps/step_helpers.h"

namespace tarnwick {

class ICaseModel;
struct AnalyticsGameStartedSignal;
struct PauseGameSignal;
struct ResumeGameSignal;
struct SceneReadySignal;
struct StartHOGSignal;
struct StartMainMenuSignal;
struct StartSceneReadyAnimationSignal;

/// The player's first hidden-object game, played inside the tutorial: find a named item, use a hint, zoom in on a
/// small item and out again, then find the rest freely.
class FirstCrimeSceneScript : public StepScriptOf<HOGSceneIntroductionState> {
public:
    using StepScriptOf::StepScriptOf;

    TutorialSteps Step() const override { return TutorialSteps::HOGSceneIntroduction; }
    void Enter() override;
    void OnRemove() override;

    /// Gives the economy bar its buttons back, as they were before the game's end held them.
    void ReleaseEconomyBar();

protected:
    void Progress(HOGSceneIntroductionState subStep) override;

private:
    // StartHOGScene
    Routine StartHOGScene();
    void LaunchFirstScene();
    void HideTimer();
    Routine FindYourFirstItem();
    void NewActivePickup();
    Routine GiveYouAHint();
    Routine Pinch();
    Routine FindAllItemLeft();

    Inject<SceneReadySignal> _sceneReadySignal{this};
    Inject<StartSceneReadyAnimationSignal> _startSceneReadyAnimationSignal{this};
    Inject<StartHOGSignal> _startHOGSignal{this};
    Inject<PauseGameSignal> _pauseGameSignal{this};
    Inject<ResumeGameSignal> _resumeGameSignal{this};
    Inject<StartMainMenuSignal> _startMainMenuSignal{this};
    Inject<AnalyticsGameStartedSignal> _analyticsGameStartedSignal{this};

    CrimeSceneCoaching _game{Mediator()};
    Ref<Pickup> _pickup;
    /// Off from the end of the coaching until the tablet is introduced.
    HeldEconomyBar _economyBar;
    /// The pinch was taught, not skipped: the game then stays paused until the closing dialog.
    bool _pinchPlayed = false;
};

}  // namespace tarnwick
