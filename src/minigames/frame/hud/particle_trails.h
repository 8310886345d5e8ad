#pragma once

#include <string>
#include <vector>

#include "engine/reflect/enum_names.h"
#include "frame/views/mediated_view.h"

namespace tarnwick {

class Template;

/// The moments of the results screen, each of which shows one of its values.
enum class GameResultsAnimationEvent {
    Score,
    HintsBonus,
    TimeBonus,
    FinalScore,
    Stars,
    Coins,
    Xp,
    PointsToNextStar,
    Start
};
TARNWICK_ENUM(GameResultsAnimationEvent, Score, HintsBonus, TimeBonus, FinalScore, Stars, Coins, Xp, PointsToNextStar,
              Start);

/// Asks for a stream of particles towards one value of the results.
struct ParticleTrailData {
    std::string Id;
    GameResultsAnimationEvent AnimationType = GameResultsAnimationEvent::Score;
    /// In world space.
    Vec2 TargetPosition;
};

/// Plays one trail in its life. The first tween of its particle's group moves that particle's local position.
class ParticleTrailContainerView : public MediatedView {
public:
    GameResultsAnimationEvent AnimationType = GameResultsAnimationEvent::Score;
    /// Seconds between two particles.
    float AnimationDelay = 0.5F;
    /// Seconds of one particle's flight.
    float AnimationSpeed = 1;
    int AnimationParticlesAmount = 10;
    std::shared_ptr<Template> ParticlesPrefab;

    /// With the trail's id, for each particle that arrives.
    Signal<std::string> AnimationCompletedSignal;

    void Describe(Fields& fields) override;
    /// Makes the particles.
    void Init() override;

    bool IsBusy() const { return _id.has_value(); }
    bool IsPlayingAnimationId(const std::string& id) const { return _id == id; }
    void PlayAnimation(const ParticleTrailData& data, Vec2 startPosition);
    void StopAnimation();

private:
    Routine SendParticles(Vec2 localStart);
    void Send(const Ref<SceneObject>& particle, Vec2 localStart);

    std::optional<std::string> _id;
};

/// Hands each trail to the idle containers of its event.
class ParticleTrailsView : public MediatedView {
public:
    std::vector<Ref<ParticleTrailContainerView>> AnimationContainerViews;

    void Describe(Fields& fields) override;
    void PlayTrail(const ParticleTrailData& data) const;
    void StopTrail(const std::string& id) const;

protected:
    // Side by side: where each event's trail starts. A subclass describes them.
    std::vector<GameResultsAnimationEvent> _events;
    std::vector<Ref<SceneObject>> _origins;

private:
    Vec2 OriginOf(GameResultsAnimationEvent event) const;
};

}  // namespace tarnwick
