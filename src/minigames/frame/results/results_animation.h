#pragma once

#include <vector>

#include "frame/views/mediated_view.h"
#include "minigames/frame/hud/particle_trails.h"

namespace tarnwick {

class Animator;
class GameResultsElementBase;
class IGameResultsModel;
struct AchievementScoreSignal;

enum class GameResultsVFXEvent { SceneClearedVFX };
TARNWICK_ENUM(GameResultsVFXEvent, SceneClearedVFX);

/// The particle emitter on its object, for the screens' animations to start and stop.
class GameResultsVFXView : public Component {
public:
    GameResultsVFXEvent Event = GameResultsVFXEvent::SceneClearedVFX;

    void Describe(Fields& fields) override;
    void Play() const;
    void Stop() const;
};

/// One of the two screens of the results. Its animator must raise the event of each element below it exactly once.
class GameResultsAnimationView : public MediatedView {
public:
    /// 0 for the scores and 1 for the rewards.
    int Id = 0;
    /// When all elements have completed, or at the end of the frame of a skip.
    Signal<> AnimationsCompletedSignal;

    void Describe(Fields& fields) override;
    void Init() override;

    /// Fills the elements, and plays the screen from its start.
    void Show(const IGameResultsModel& results);
    void TriggerAnimation(GameResultsAnimationEvent event);
    void SkipAnimations();

private:
    std::string StateName() const;
    void OnElementCompleted(bool resumesAnimator);
    Routine CompleteAtEndOfFrame();

    Inject<AchievementScoreSignal> _achievementScoreSignal{this};
    Ref<Animator> _animator;
    std::vector<Ref<SceneObject>> _objectsToDisableWhenSkipping;
    std::vector<Ref<GameResultsElementBase>> _elements;
    std::size_t _completedElements = 0;
    bool _animationsCompleted = false;
};

}  // namespace tarnwick
