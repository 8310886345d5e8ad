#pragma once

#include "engine/scene/component.h"
#include "minigames/forensic_games/dusting/base_fsm.h"

namespace tarnwick {

class ParticleEmitter;

enum class PointerState { Idle, PointerDown, PointerUp, PointerMove };
TARNWICK_ENUM(PointerState, Idle, PointerDown, PointerUp, PointerMove);

/// The stages of one touch.
class CleaningFSM : public BaseFSM<PointerState> {
public:
    CleaningFSM();
};

/// The puffs of dust and the sound that follow a rubbing finger. They have no effect on the game.
class CleaningVFX : public Component {
public:
    Ref<ParticleEmitter> CleaningParticleSystem;

    void Describe(Fields& fields) override;

private:
    void OnUpdate() override;
    void OnDisabled() override;
    /// Moves the effect under the first finger, and answers whether that is somewhere new.
    bool FollowFinger();
    void StopEffect();

    CleaningFSM _fsm;
    std::optional<Vec2> _previousWorldPosition;
};

}  // namespace tarnwick
